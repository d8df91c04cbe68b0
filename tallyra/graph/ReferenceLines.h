#pragma once

struct TraceHeader;

namespace chart {
class ChartControl;
}

// The reference lines of a spectrum trace: the adjacent-channel edges (vertical lines 26 to 31),
// the channel-power band (32, 33), the trigger position (82) and the video trigger level
// (horizontal line 10). The marker pass draws them from the edges stored in the header; the
// end of a full redraw recomputes the edges first and then clears the one-composition values.
namespace ReferenceLines {

// In the order ACPR, trigger, video trigger, band; the trigger line's hide test uses
// Marker_Readout_Ref, and a trigger line the chart reports at 0 moves to -25.
void drawAfterMarkers(chart::ChartControl& chart, const TraceHeader& own);
// Trigger (hidden for RSSI traces too, and by Graph_X_Span), video trigger, band and, unless
// the redraw follows an overlay drop or the model is "VK5093", the ACPR edges; then the
// one-composition values are cleared and the annotations switched on.
void drawAtRedrawEnd(chart::ChartControl& chart, TraceHeader& own);

} // namespace ReferenceLines
