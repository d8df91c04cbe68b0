/*
 * Holds the values that outlive one graph composition, for later readers such as the toolbar and
 * the text export; all start empty or 0.
 */
#include "GraphGlobals.h"

QString GPS_Latitude_Text;
QString GPS_Longitude_Text;
// At 0 the toolbar's box for a single limit shows the header's stored limit; otherwise it can show
// Displayed_Limit_Value.
qint16 Limit_Line_Shown = 0;
double Displayed_Limit_Value = 0;

// Markers and readouts.
QString Limit_Linear_Unit;

// Setting lines and the spectrum margin.
double Marker_Readout_Ref = 0;
QString Trigger_Type_Text;
QString Min_Sweep_Text;
double Video_Trigger_Level = 0;
QString CI_NB_Text;
QString CI_BB_Text;
QString CI_WB_Text;
QString I_NB_Text;
QString I_BB_Text;
QString Carrier_Text;
QString Impedance_Text;
double Amplitude_Unit_Offset = 0;
QString Chan_Pwr_Text;
QString Dtf_Loss_Unit;
double Marker_Value_Scratch = 0;

// Composition.
double Trace_Max_Value = 0;
qint16 Trace_Max_Point = 0;
double Trace_Max_Freq = 0;
double Trace_Min_Value = 0;
qint16 Trace_Min_Point = 0;
double Trace_Min_Freq = 0;
QString Footer_Date_Text;
QString Footer_Date_Source;
double Graph_X_Span = 0;
double Overlay_Drop_Flag = 0;
double Units_Conv_From = 0;
double Units_Conv_To = 0;
