#pragma once

#include <functional>

class frmMain;
class TraceWindow;

// The Tools, Settings, Help and Window menu commands beside the trace-file and capture roads:
// the two conversions, the list editors, the preferences dialog, help, the maker's web pages,
// the about box and the arrangement of the child windows.
void connectToolsHelpWindowCommands(frmMain& main);

namespace toolscommands {

// The dialog step of Distance-to-fault, supplied by the distance-to-fault code: shows its dialog
// modally for the main window's active window. Unset, the command ends after its checks.
extern std::function<void(frmMain&)> mnuToolsDTF_ShowDialog;
// The conversion steps of Convert to Smith Chart, supplied by the Smith window's code: opens the
// accepted window's own trace in a new Smith window. Unset, the command ends after its check.
extern std::function<void(TraceWindow& source)> mnuToolsSmith_Convert;

void mnuToolsDTF_Click(frmMain& main);
void mnuToolsSmith_Click(frmMain& main);
// Shows the preferences dialog, on the tab when it is given (1..5), else on the last one shown.
void showPreferences(frmMain& main, int tab = 0);
void mnuHelpContents_Click(frmMain& main);

} // namespace toolscommands
