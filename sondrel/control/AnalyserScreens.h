#pragma once

// The screens of the VNA and SPA analyser traces. Each redraws everything from the
// control's state and keeps nothing of its own.
namespace sondrel {

class PlotCore;

void DrawVNAScreen(PlotCore& Core);
void DrawSPAScreen(PlotCore& Core);

} // namespace sondrel
