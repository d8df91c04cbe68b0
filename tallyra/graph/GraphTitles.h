#pragma once

#include <TraceHeader.h>

namespace chart {
class ChartControl;
}

// The main title of the window's trace (named after the special sub-kind of a trace just
// captured), the "Current" sub-title of a current-plot capture, and the tower text ahead of
// the sub-title.
void Compose_Graph_Titles(chart::ChartControl& chart, TraceHeader& own);
