#pragma once

#include <QtGlobal>

#include <functional>

struct GraphTraceStore;

namespace chart {
class ChartControl;
}

// The marker pass of a frequency/distance window: markers M1 to M6 of its own trace (slot 0)
// placed on data points (or moved to the trace's peak or valley on request), read out in the
// trace's display unit, drawn as blue labelled vertical lines with one legend line each, then
// the reference lines; last the marker points go to the public current trace.
namespace MarkerPass {

// Told the number of each marker whose on flag is 0, so its peak and valley items lose their
// check mark.
using MarkerOffHook = std::function<void(int marker)>;

// dontDrawNow -1 leaves out the chart's redraw action. False, without the redraw action and
// the copy to the public store, at a read outside the store, a division by NumPoints - 1 = 0,
// a negative bandwidth product of a noise marker or a conversion without a finite value.
// Marker_Button_Clicked is 0 afterwards in every case.
bool LoadPEMarkers(
    chart::ChartControl& chart, GraphTraceStore& store, qint16 dontDrawNow, const MarkerOffHook& markerOff);

} // namespace MarkerPass
