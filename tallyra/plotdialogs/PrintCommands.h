#pragma once

class frmMain;

namespace printcommands {

// Connects File > Print and View > Plot Information (the toolbar buttons and the chart popup
// run the same menu commands).
void Connect_Print_Commands(frmMain& main);

} // namespace printcommands
