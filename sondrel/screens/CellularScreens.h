#pragma once

// The screens and parameter panels of the CDMA, GSM and GPS-tester traces. Each redraws
// everything from the control's state and keeps nothing of its own.
namespace sondrel {

class PlotCore;

void DrawCDMAScreen(PlotCore& Core);
void DrawCDMAPanel(PlotCore& Core);
void DrawGSMScreen(PlotCore& Core);
// The slot view's power-versus-time mask, in the graph box's current scale.
void DrawGSMBurstMask(PlotCore& Core);
void DrawGPSTesterScreen(PlotCore& Core);
void DrawGPSTesterPanel(PlotCore& Core);

} // namespace sondrel
