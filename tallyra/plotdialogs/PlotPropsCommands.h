#pragma once

class frmMain;

// The main window's entries that open "Plot Properties": the five dialog entries of the chart
// popup and View > Plot Properties (with the toolbar button that runs it).
namespace plotpropscommands {

void Connect_PlotProps_Commands(frmMain& main);

} // namespace plotpropscommands
