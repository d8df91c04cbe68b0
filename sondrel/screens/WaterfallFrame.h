#pragma once

#include "PictureBoxModel.h"
#include "PlotState.h"

#include <QtGlobal>

#include <optional>

// What the spectrogram's screens and its pointer readout draw alike: the trace number whose
// levels they read, a sweep's level trace in the strip, and the readout of one point.
namespace sondrel {

class PlotCore;

// A trace number of the level store (0 to 5); any other number has no data to draw or read.
std::optional<int> SpectroSlot(int Number);

// Sweep's 401 levels in yellow in the strip under the rows, raw level r at y = -r / 10.
void DrawSweepTrace(picturebox::PictureBoxModel& Box, const SpectroLevels& Levels, int Slot, int Sweep);

// The level, time stamp, frequency and sweep number of point Point (1 to 401) of Sweep into the
// readout area; the point's frequency is Start + (Point - 1) x span / 400.
void DrawSpectroReadout(PlotCore& Core, int Slot, int Sweep, int Point);

} // namespace sondrel
