#pragma once

#include <QString>

// Program-wide values that a graph composition leaves for the toolbar, the mouse readout and
// the text export.

// The position texts of the last trace composed.
extern QString GPS_Latitude_Text;
extern QString GPS_Longitude_Text;
// Non-zero while the single limit line is drawn, and the value it is drawn at.
extern qint16 Limit_Line_Shown;
extern double Displayed_Limit_Value;

// Markers and readouts: the unit text of the last limit value shown in linear units.
extern QString Limit_Linear_Unit;

// Setting lines and the spectrum margin: values one composition leaves for the next, for the
// marker placement and the mouse readout.
// The x span of the spectrum trace last composed; 0 for a zero-span sweep.
extern double Marker_Readout_Ref;
// The trigger-type and minimum-sweep-time texts of the last trigger line.
extern QString Trigger_Type_Text;
extern QString Min_Sweep_Text;
// The video trigger level of the last trigger line, in the trace's amplitude unit.
extern double Video_Trigger_Level;
// The carrier-to-interference and level texts of the last C/I lines.
extern QString CI_NB_Text;
extern QString CI_BB_Text;
extern QString CI_WB_Text;
extern QString I_NB_Text;
extern QString I_BB_Text;
extern QString Carrier_Text;
// The input-impedance text; the spectrum decoder sets it too.
extern QString Impedance_Text;
// dB added to a level in dBm to show it in the trace's amplitude unit.
extern double Amplitude_Unit_Offset;
// "ON" once a trace with the channel-power measurement was composed.
extern QString Chan_Pwr_Text;
// "dB/m" or "dB/ft": the unit of the last distance-to-fault loss shown.
extern QString Dtf_Loss_Unit;
// The reference level shown last in the spectrum margin.
extern double Marker_Value_Scratch;

// Composition: values the data step, the axes and the end of every composition leave for the
// markers, the setting lines, the mouse readout and the next composition.
// Extremes of the window's own trace (slot 0) as the chart holds them: value, point, x value.
extern double Trace_Max_Value;
extern qint16 Trace_Max_Point;
extern double Trace_Max_Freq;
extern double Trace_Min_Value;
extern qint16 Trace_Min_Point;
extern double Trace_Min_Freq;
// The trace date of the footer in the user's order, and the stored date it came from (at
// most 15 characters each, trailing blanks removed).
extern QString Footer_Date_Text;
extern QString Footer_Date_Source;
// The x span of the graph last composed (0 for a zero-span sweep and on the cable path).
extern double Graph_X_Span;
// 1.0 while a window redraws after an overlay drop; the last step of that redraw clears it.
extern double Overlay_Drop_Flag;
// Source and target AmplitudeUnit of the last amplitude conversion through volts.
extern double Units_Conv_From;
extern double Units_Conv_To;
