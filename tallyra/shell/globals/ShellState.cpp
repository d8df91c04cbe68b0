/*
 * Defines the life-cycle globals as they stand before start-up begins.
 */
#include "ShellState.h"

qint16 App_Closing = 0;
qint16 Splash_Showing = 0;
QString MsgBox_Title;
qint32 Initial_Baud = 9600;
double Msgbox_Result = 0;
