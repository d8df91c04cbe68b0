#pragma once

#include "PictureBoxModel.h"
#include "PlotState.h"

#include <QtGlobal>

#include <optional>

// What the spectrogram's screens and its pointer readout draw alike: the trace number whose
// levels they read and a sweep's level trace in the strip.
namespace sondrel {

class PlotCore;

// A trace number of the level store (0 to 5); any other number has no data to draw or read.
std::optional<int> SpectroSlot(int Number);

// Sweep's levels in yellow in the strip under the rows, raw level r at y = -r / 10; the trace
// leaves out the points that never arrived.
void DrawSweepTrace(picturebox::PictureBoxModel& Box, const SpectroLevels& Levels, int Slot, int Sweep);

} // namespace sondrel
