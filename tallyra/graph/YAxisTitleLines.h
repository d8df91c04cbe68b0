#pragma once

struct TraceHeader;

namespace chart {
class ChartControl;
}

// The sub title, the axis labels and the subset line types of a frequency/distance chart, and
// the blanking of the first setting lines under the graph by model, footer options and
// tracking-generator kind. An empty YUnits of the window's trace takes its MeasUnit.
void Compose_YAxis_Title_And_Model_Lines(chart::ChartControl& chart, TraceHeader& own);
