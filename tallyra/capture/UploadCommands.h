#pragma once

class frmMain;

namespace KorvCapture {

// "&Upload Current Plot" and the main window's hidden "SEND" button both start the upload.
void Connect_Upload_Commands(frmMain& main);

} // namespace KorvCapture
