#pragma once

#include <TraceHeader.h>

struct GraphComposition;
struct GraphTraceStore;
namespace chart {
class ChartControl;
}

// The y-axis mode and limits every composition sets from the window's header: reflection
// units, manual limits (in the display unit for spectrum-type traces), the linear bottom.
void Compose_Y_Axis_Limits(chart::ChartControl& chart, const TraceHeader& own, GraphComposition& pass);

// Fixed limits with a tenth of the range as margin for a single automatically scaled trace.
void Compose_Single_Trace_Scale(chart::ChartControl& chart, const GraphTraceStore& store);

// The y-axis style for traces shown in volts; unless zoomed, the image and the y range.
void Compose_Volts_Style(
    chart::ChartControl& chart, const TraceHeader& own, bool zoomed, GraphComposition& pass);
