#include "GraphGlobals.h"

QString GPS_Latitude_Text;
QString GPS_Longitude_Text;
qint16 Limit_Line_Shown = 0;
double Displayed_Limit_Value = 0;
