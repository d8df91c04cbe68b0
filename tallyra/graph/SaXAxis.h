#pragma once

struct GraphComposition;
struct GraphTraceStore;
namespace chart {
class ChartControl;
}

// The x axis of a spectrum-type graph over its own sweep and every overlay, its rounding, the
// margins of a reversed range, the x and y grid spacings and the composition's XSpan. A
// zero-span sweep leaves axis and grid as the chart had them.
void Compose_Spectrum_X_Axis(
    chart::ChartControl& chart, const GraphTraceStore& store, GraphComposition& pass);
