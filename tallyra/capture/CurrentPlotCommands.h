#pragma once

class frmMain;

namespace KorvCapture {

// Connects "Capture Current Plot to Screen" (F2) of the main window to the capture.
void Connect_Current_Commands(frmMain& main);

} // namespace KorvCapture
