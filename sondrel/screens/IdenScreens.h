#pragma once

// The screen of the iDEN tester's traces (kind 147) and its parameter panel. The screen redraws
// everything from the record and keeps nothing of its own.
namespace sondrel {

class PlotCore;

// One view chosen by the record, or all four as tiles beside the panel after a full
// demodulation; then asks the host for the width that presentation needs.
void DrawiDENScreen(PlotCore& Core);
void DrawiDENPanel(PlotCore& Core);

} // namespace sondrel
