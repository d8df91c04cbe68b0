#pragma once

// The screen of the channel scanner's trace (kind 57) and its parameter panel.
namespace sondrel {

class PlotCore;

// Bars of the scanned levels with a band of their values as text, then the panel; the slot 0
// points and the zoom rectangle take what was drawn.
void DrawCSScreen(PlotCore& Core);
void DrawCSPanel(PlotCore& Core);

} // namespace sondrel
