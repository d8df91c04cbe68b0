#pragma once

struct GraphComposition;
struct GraphTraceStore;
namespace chart {
class ChartControl;
}

// The names of two to four traces in the right margin, each in its subset's colour, on twenty
// text-only line annotations spread over the chart's y range; any other count gets nothing.
void Compose_Overlay_Legend(chart::ChartControl& chart, const GraphTraceStore& store, GraphComposition& pass);
