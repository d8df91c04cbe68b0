#pragma once

#include <QtGlobal>

class frmNewPEGraph;

namespace App_Main {

// Makes the graph pool's windows frmNewPEGraph windows; called once at start-up.
void RegisterGraphWindow();

// The one way a graph window is opened (capture, file open, database, distance-to-fault):
// takes a slot, copies elements 0 .. traceCount - 1 of the public store into its slots (at
// least one, at most ten), captions it with the trace's designator when it has one, draws it
// with drawOption and shows it as the active child of the main window.
frmNewPEGraph* ShowNewGraphWindow(int traceCount, qint16 drawOption = 1);

} // namespace App_Main
