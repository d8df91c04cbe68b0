#pragma once

#include <DatOpenRoad.h>
#include <OpenTraceFile.h>
#include <PlotHostFactory.h>
#include <WindowPools.h>

// The control windows registered as the program registers them at start-up, for the life of a
// test fixture; afterwards their pools make no windows and the file opener opens none into them.
class ScopedPlotHostWindows
{
public:
    ScopedPlotHostWindows() { App_Main::RegisterPlotHostWindows(); }
    ~ScopedPlotHostWindows()
    {
        File_IO::SetTextTraceWindowMaker({});
        File_IO::SetPowerMeterDatWindowMaker({});
        for (WindowKind kind : AllWindowKinds) {
            if (kind != WindowKind::NewPEGraph && kind != WindowKind::NewPESmith)
                App_Main::RegisterWindowFactory(kind, {});
        }
    }
    ScopedPlotHostWindows(const ScopedPlotHostWindows&) = delete;
    ScopedPlotHostWindows& operator=(const ScopedPlotHostWindows&) = delete;
};
