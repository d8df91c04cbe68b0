#pragma once

#include "PictureBoxModel.h"
#include "PlotState.h"
#include "ValueRange.h"

#include <array>

// The graph that the VNA and SPA analyser screens share: the axis range from the zoom
// or slot 0, the box's scale, the curves of the six slots, the dotted ten-by-ten grid over them
// and the markers.
namespace sondrel {

class PlotCore;

// The range a graph shows: the zoom rectangle while zoomed in (widened to the smallest zoom),
// else slot 0's extents across and the fixed Y range or, when automatic or unusable, slot 0's;
// a range of no height is opened to two units around its value.
AxisRange ChooseGraphRange(const PlotCore& Core);

// Straight segments through the points of every slot of two points or more, slot n in
// Colours[n]; a segment with an end that is not a finite number is left out.
void DrawSlotCurves(
    const PlotState& State, picturebox::PictureBoxModel& Box, const std::array<qint32, SlotCount>& Colours);

// Dotted lines across the box at From, From + (To - From) / 10, ... while not above To.
void DrawGridRows(float From, float To, qint32 Colour, picturebox::PictureBoxModel& Box);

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
