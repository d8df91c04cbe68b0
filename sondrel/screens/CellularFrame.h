#pragma once

#include "PictureBoxModel.h"

#include <QString>

// The parts that the cellular demodulator screens draw alike around their graph.
namespace sondrel {

class PlotCore;

// "<Kind>-" and the shown trace name at Y 4, size 10, centred over the graph box.
void DrawCellularTitle(PlotCore& Core, picturebox::PictureBoxModel& Holder,
    const picturebox::PictureBoxModel& Graph, const QString& Kind);

// The readout area under the graph: a light-yellow band from Y 360 with three columns and two
// rows of cells.
void DrawReadoutArea(picturebox::PictureBoxModel& Holder);

} // namespace sondrel
