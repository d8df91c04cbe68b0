#pragma once

#include <QtGlobal>

// Program-wide values of the Smith chart windows.

// The point of largest and smallest reflection magnitude of the last Smith composition: r, x,
// point index and magnitude.
extern double Smith_Max_R;
extern double Smith_Max_X;
extern qint16 Smith_Max_Point;
extern double Smith_Max_Rho;
extern double Smith_Min_R;
extern double Smith_Min_X;
extern qint16 Smith_Min_Point;
extern double Smith_Min_Rho;

// 1 once a drag has passed over any Smith chart; never reset.
extern qint16 Smith_Drag_Over_Flag;
