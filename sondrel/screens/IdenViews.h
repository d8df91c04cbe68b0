#pragma once

#include "IdenGraph.h"

// The steps of the iDEN screen that belong to its ACPR, power-versus-time and demodulation
// views; the screen calls them in its order, for one view alone or for the tiles.
namespace sondrel {

class PlotCore;

enum class IdenPresentation
{
    Single,
    Tiles
};

// ACPR: the label left of the single view's table; the table's dividers and ratio cells for the
// span (none for a span the instrument does not measure); the tiles' frame, drawn before the
// sub-channel table, and their label, dividers and cells, drawn after it.
void DrawIdenAcprLabel(PlotCore& Core, picturebox::PictureBoxModel& Holder);
void DrawIdenAcprTable(PlotCore& Core, picturebox::PictureBoxModel& Holder);
void DrawIdenAcprTileFrame(picturebox::PictureBoxModel& Holder);
void DrawIdenAcprTileCells(PlotCore& Core, picturebox::PictureBoxModel& Holder);
void DrawIdenAcprGrid(PlotCore& Core, picturebox::PictureBoxModel& Box, const AxisRange& Range);
void DrawIdenAcprTrace(PlotCore& Core, picturebox::PictureBoxModel& Box);

// Power versus time: the single view's readout labels, then its values in blue; the time labels
// under the graph; its grid and its trace.
void DrawIdenPowerTimeLabels(PlotCore& Core, picturebox::PictureBoxModel& Holder);
void DrawIdenPowerTimeValues(PlotCore& Core, picturebox::PictureBoxModel& Holder);
void DrawIdenTimeLabels(PlotCore& Core, picturebox::PictureBoxModel& Holder, IdenPresentation Presentation);
void DrawIdenPowerTimeGrid(PlotCore& Core, picturebox::PictureBoxModel& Box, const AxisRange& Range);
void DrawIdenPowerTimeTrace(PlotCore& Core, picturebox::PictureBoxModel& Box);

// Demodulation: the single view's colour legend, readout labels and values; the constellation
// with its range, scale and grid on the box.
void DrawIdenDemodLegend(PlotCore& Core, picturebox::PictureBoxModel& Holder);
void DrawIdenDemodLabels(PlotCore& Core, picturebox::PictureBoxModel& Holder);
void DrawIdenDemodValues(PlotCore& Core, picturebox::PictureBoxModel& Holder);
void DrawIdenConstellation(PlotCore& Core, picturebox::PictureBoxModel& Box, IdenPresentation Presentation);

} // namespace sondrel
