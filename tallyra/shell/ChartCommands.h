#pragma once

class frmMain;
class TraceWindow;

// The chart windows' marker and display commands: Tools > Marker to Peak and Marker to
// Valley, and the popup menu the chart windows show on a right click.
void connectChartCommands(frmMain& main);

namespace chartcommands {

enum class Search
{
    Peak,
    Valley
};

// The peak or valley item of marker 1..6.
void markerSearch_Click(frmMain& main, int marker, Search kind);
// Enables the popup's five dialog entries by the active window's measurement mode.
void mnuPopup1_Click(frmMain& main);
// Undo Zoom of the popup and the toolbar.
void mnuPopUp1UnZoom_Click(TraceWindow* active);

} // namespace chartcommands
