#pragma once

// The screens and parameter panels of the power-meter (kind 64), power-monitor (65) and
// high-accuracy power-meter (67) traces. Each redraws everything from the control's state.
namespace sondrel {

class PlotCore;

void DrawPMETScreen(PlotCore& Core);
void DrawPMONScreen(PlotCore& Core);
void DrawHIPMScreen(PlotCore& Core);
void DrawPMETPanel(PlotCore& Core);
void DrawPMONPanel(PlotCore& Core);
void DrawHIPMPanel(PlotCore& Core);

} // namespace sondrel
