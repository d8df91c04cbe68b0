#pragma once

#include <QtGlobal>

// The start-up settings of the main program, read once by App_Main::LoadSettings. Until then
// they hold the values an empty store gives. A value changed while the program runs keeps its
// new value until the program ends, whether or not it is stored.
extern qint16 Splash_Screen;
extern qint16 Comm_Port;
extern qint16 Date_Format;
extern qint16 Line_Width;
extern qint16 Default_Scaling;
extern qint16 Clipboard_Format;
extern qint16 Unsaved_Prompt;
extern qint16 DTF_Win_Method;
extern qint16 DTF_Distance_Unit;
extern qint32 Transfer_Baud;
extern qint16 DTF_Use_Prop_Velocity;
extern qint16 Right_Mouse_Func;
// Right_Mouse_Func's value for markers, limit line and zoom.
inline constexpr qint16 Right_Mouse_Marker_Limit_Zoom = 1;
extern qint16 Footer_Cal_Status;
extern qint16 Footer_BiasTee_Status;
extern qint16 Footer_Model_Status;
extern qint16 Footer_TimeDate_Status;
extern qint16 Footer_PropVel_Status;
extern qint16 Footer_ACPR_Status;
extern qint16 Footer_Subtitle_Status;
extern qint16 Footer_Overlay_Status;
extern qint16 Footer_Impedance_Status;

namespace App_Main {

// Reads the start-up settings into the globals above and switches the sub-title footer item
// of public trace 0 on. A stored value that is not a number of the key's type reads as the
// key's default; the range corrections apply afterwards.
void LoadSettings();

// Transfer speed in bit/s for the stored index of "Comm_transfer_baud%": 1 19200, 2 38400,
// 3 56000, 4 115200, anything else 9600.
qint32 transferBaudForIndex(qint16 index);

} // namespace App_Main
