/*
 * Gives the Smith windows' shared values their storage, all starting at zero.
 */
#include "SmithGlobals.h"

double Smith_Max_R = 0;
double Smith_Max_X = 0;
qint16 Smith_Max_Point = 0;
double Smith_Max_Rho = 0;
double Smith_Min_R = 0;
double Smith_Min_X = 0;
qint16 Smith_Min_Point = 0;
double Smith_Min_Rho = 0;

qint16 Smith_Drag_Over_Flag = 0;
