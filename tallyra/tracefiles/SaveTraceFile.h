#pragma once

#include <QString>
#include <QtGlobal>

namespace File_IO {

// Saves the active trace window; saveAs is -1 for Save As, 0 for Save. Graph and Smith windows
// are written as a .dat file: 1 saved (the window then shows the path and is unmodified), 2 no
// file name chosen, 4 the file's text could not be built, 0 nothing saved (no trace window, a
// window of another kind, or the file could not be written). The windows of the trace-view
// control save its text trace file through the control, which asks for the name itself: 1
// saved, 0 not. Only 1 changes the window.
qint16 Save_Trace_File(qint16 saveAs);

} // namespace File_IO
