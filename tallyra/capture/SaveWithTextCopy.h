#pragma once

namespace KorvCapture {

// Saves the active trace window as a trace file (Save As) and then offers a tab-separated text
// copy of a chart window's trace in the program's data folder.
void Save_Active_Trace_With_Text();

} // namespace KorvCapture
