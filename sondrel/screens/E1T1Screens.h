#pragma once

// The screen of the E1 (kind 112) and T1 (kind 96) tester traces, its voltage and VF views, and
// its parameter panel. Each redraws everything from the control's state.
namespace sondrel {

class PlotCore;

// The error histogram view, or the view that the record's display type names.
void DrawE1T1Screen(PlotCore& Core);
void DrawVppScreen(PlotCore& Core);
void DrawVFScreen(PlotCore& Core);
void DrawE1T1Panel(PlotCore& Core);
// The holder and both graph boxes draw into their persistent pictures, or stop doing so.
void SetE1T1Persistent(PlotCore& Core, bool On);

} // namespace sondrel
