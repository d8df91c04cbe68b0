/*
 * Defines the request flags at 0, so nothing is pending until a command sets one. The
 * seven-element arrays let a marker's number serve directly as its index.
 */
#include "RequestValues.h"

double Fresh_Trace_Flag = 0;
double Limit_Value_Source = 0;
double Redraw_Reset_Flag = 0;
double Marker_Button_Clicked = 0;
double Limit_Text_Entered = 0;

std::array<double, 7> Graph_Peak_Request {};
std::array<double, 7> Graph_Valley_Request {};
std::array<double, 7> Smith_Peak_Request {};
std::array<double, 7> Smith_Valley_Request {};

qint16 Smith_From_Conversion = 0;
qint16 DTF_Dialog_From_Menu = 0;

double Capture_To_Store = 0;
double Capture_To_Dat_Files = 0;
double Save_Selected_As_Dat = 0;
qint16 Current_Plot_Capture = 0;
