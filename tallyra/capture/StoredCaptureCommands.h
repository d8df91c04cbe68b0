#pragma once

class frmMain;

namespace KorvCapture {

// Connects "Capture &Plots to Screen" (the toolbar's capture button runs it too) and "Capture
// Plots to .dat files" of the main window to the stored-plot capture.
void Connect_Stored_Commands(frmMain& main);

} // namespace KorvCapture
