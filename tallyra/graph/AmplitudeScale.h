#pragma once

#include <TraceHeader.h>

struct GraphComposition;
namespace chart {
class ChartControl;
}

// The y-axis limits of a spectrum-type trace in its display unit: the stored dBm scale moved by
// the unit's offset (50 or 75 ohms, antenna factor) into the chart, or, for volts and watts,
// converted into the composition's ScaleTop and ScaleBottom. Ends at the first put the chart
// refuses or conversion that fails, and then answers false.
bool Service_SA_Data_Units(chart::ChartControl& chart, const TraceHeader& own, GraphComposition& pass);

// A VSWR value (meas_mode 1) below 1 becomes 1.
void Check_DataFormat_Limits(qint16 meas_mode, double& dataVal);
