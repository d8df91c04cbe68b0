#pragma once

#include "PictureBoxModel.h"

#include <QtGlobal>

// The spectrogram's screens (kind 87 downloaded, 89 loaded from a file), the readout that follows
// the pointer over its box, and its parameter panel.
namespace sondrel {

class PlotCore;
struct MarkerSet;

// Title, trace name, level legend, frequency range and the readout area with its captions; the
// control's first frame also reads out sweep 1, point 1.
void DrawSpectroFrame(PlotCore& Core);
// The 80 sweeps as coloured rows, sweep 1 in the strip under them, then the panel: the data of
// the trace number the name ends in (kind 87) or of TraceNum (kind 89).
void DrawSpectroScreen(PlotCore& Core);
void DrawSpectroTextScreen(PlotCore& Core);
// A pointer move over the box at (X, Y) in its scale: while armed, the strip shows the sweep
// under the pointer (over the rows) or the selected one with a cursor (in the strip), and the
// readout names the point; while held nothing changes.
void SpectroBox_MouseMoveReadout(
    PlotCore& Core, int Button, float X, float Y, picturebox::PictureBoxModel& Box, MarkerSet& Markers);
void DrawSpectroPanel(PlotCore& Core);

} // namespace sondrel
