#pragma once

#include <QtGlobal>

class TraceWindow;
struct TraceHeader;

// The enabling rules that the main window's menus apply when they drop down. Inputs are which
// pools have an open window, the active window (nullptr when the active child is no trace
// window) and the public trace record.
namespace menurules {

struct OpenWindows
{
    bool graphOrSmith = false; // a frequency/distance or Smith window
    bool host = false; // a window that hosts the trace-view control
    bool any() const { return graphOrSmith || host; }
};

// From the window pools.
OpenWindows openWindows();

struct FileItems
{
    bool close = false, save = false, saveAs = false, exportItem = false, saveToDb = false, print = false;
};
FileItems fileItems(const OpenWindows& open);

struct EditItems
{
    bool undoPlotOverlay = false, copy = false;
};
EditItems editItems(const OpenWindows& open, TraceWindow* active, const TraceHeader& publicRecord);

struct ViewItems
{
    bool plotProperties = false, plotInfo = false;
};
ViewItems viewItems(const OpenWindows& open, TraceWindow* active, const TraceHeader& publicRecord);

// Upload Current Plot.
bool uploadEnabled(const OpenWindows& open, TraceWindow* active, const TraceHeader& publicRecord);

struct ToolsItems
{
    bool distanceToFault = false, smith = false, markerPeak = false, markerValley = false;
};
ToolsItems toolsItems(const OpenWindows& open, TraceWindow* active);

} // namespace menurules
