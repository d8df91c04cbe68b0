#pragma once

#include <QtGlobal>

#include <functional>

class frmNewPEGraph;
class TraceWindow;

namespace App_Main {

// Makes the graph pool's windows frmNewPEGraph windows; called once at start-up.
void RegisterGraphWindow();

// The one way a graph window is opened (capture, file open, database, distance-to-fault):
// takes a slot, copies elements 0 .. traceCount - 1 of the public store into its slots (at
// least one, at most ten), captions it with the trace's designator when it has one, draws it
// with drawOption and shows it as the active child of the main window.
frmNewPEGraph* ShowNewGraphWindow(int traceCount, qint16 drawOption = 1);

// Runs onActivate whenever the window becomes the active child of the main window (nothing
// without a main window).
void ConnectFormActivate(TraceWindow* window, std::function<void()> onActivate);

} // namespace App_Main
