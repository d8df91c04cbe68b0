#pragma once

#include "PictureBoxModel.h"
#include "PlotState.h"

// The graph that the VNA and SPA analyser screens share: the axis range from the zoom
// or slot 0, the box's scale, the curves of the six slots, the dotted ten-by-ten grid over them
// and the markers.
namespace sondrel {

class PlotCore;

// The left edge, rounded, that centres the text over the graph box, measured in the holder's
// font; a text wider than the box starts left of it.
qint32 CentredOver(
    const picturebox::PictureBoxModel& Graph, const picturebox::PictureBoxModel& Holder, const QString& Text);

// Both boxes draw into their persistent pictures, cleared.
void StartAnalyserScreen(picturebox::PictureBoxModel& Holder, picturebox::PictureBoxModel& Graph);

// Draws the graph; then hides the parameter panel and switches both boxes back to drawing on the
// screen only, so that what the mouse draws later is temporary. With an empty X range the graph
// stays empty and nothing is switched.
void FinishAnalyserScreen(PlotCore& Core, picturebox::PictureBoxModel& Holder,
    picturebox::PictureBoxModel& Graph, MarkerSet& Markers);

} // namespace sondrel
