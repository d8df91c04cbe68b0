#pragma once

struct GraphTraceStore;
namespace chart {
class ChartControl;
}

// The x and y axes of a cable-and-antenna graph: the x range of its trace or of its overlays by
// mode and domain, the y range from the manual scale or from the data of every trace.
void Compose_Cable_Axes(chart::ChartControl& chart, const GraphTraceStore& store);
