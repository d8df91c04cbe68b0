#pragma once

#include <QtGlobal>

#include <array>

// Program-wide requests that commands leave for the next redraw of a chart window or for the
// capture driver. The Doubles are flags holding 1.0 or 0 (Limit_Value_Source also 2.0).
extern double Fresh_Trace_Flag;
extern double Limit_Value_Source;
extern double Redraw_Reset_Flag;
extern double Marker_Button_Clicked;
extern double Limit_Text_Entered;

// One value per marker 1..6 (index 0 unused), holding 0 or the marker's own number.
extern std::array<double, 7> Graph_Peak_Request;
extern std::array<double, 7> Graph_Valley_Request;
extern std::array<double, 7> Smith_Peak_Request;
extern std::array<double, 7> Smith_Valley_Request;

extern qint16 Smith_From_Conversion;
extern qint16 DTF_Dialog_From_Menu;

extern double Capture_To_Store;
extern double Capture_To_Dat_Files;
extern double Save_Selected_As_Dat;
extern qint16 Current_Plot_Capture;
