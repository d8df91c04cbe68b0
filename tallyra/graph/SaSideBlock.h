#pragma once

struct GraphTraceStore;

namespace chart {
class ChartControl;
}

// The texts of the side block of a spectrum, tracking-generator or RSSI trace, on the
// horizontal-line annotations the composition has placed: the reference level and scale per
// division (or the linear reference level and unit), the offset and cable labels of the newer
// firmware, and one line per overlaid trace in its subset's colour. A firmware text that is
// not a number ends the block after the value lines.
void Compose_Spectrum_Side_Block(chart::ChartControl& chart, GraphTraceStore& store);
