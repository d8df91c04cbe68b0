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

void mnuToolsDTF_Click(frmMain& main);
void mnuToolsSmith_Click(frmMain& main);
// What Convert to Smith Chart does with a window it accepts (the Smith window's code supplies
// it); without it the command stops after its test.
using ConvertToSmithChartSteps = std::function<void(TraceWindow& source)>;
void setConvertToSmithChartSteps(ConvertToSmithChartSteps steps);
// Shows the preferences dialog, on the tab when it is given (1..5), else on the last one shown.
void showPreferences(frmMain& main, int tab = 0);
void mnuHelpContents_Click(frmMain& main);

} // namespace toolscommands
