#pragma once

#include "PictureBoxModel.h"
#include "PlotState.h"

// The graph that the network- and spectrum-analyser screens share: the axis range from the zoom
// or slot 0, the box's scale, the curves of the six slots, the dotted ten-by-ten grid over them
// and the markers.
namespace sondrel {

class PlotCore;

// Draws the graph on Box; false when the X range is empty and the box stays empty.
bool DrawAnalyserGraph(PlotCore& Core, picturebox::PictureBoxModel& Box, MarkerSet& Markers);

} // namespace sondrel
