/*
 * Opens a .dat file by reading it into the public trace store and then copying the store into a
 * new window. The mode of header 0 picks the window: Smith chart, power meter through a registered
 * maker, or graph for the rest. Because the store is shared, it must be reset before the read and
 * copied before another file is read into it.
 */
#include "DatOpenRoad.h"

#include "DatConditions.h"
#include "DatReader.h"
#include "LegacyDatReader.h"
#include "TraceStore.h"

#include <App_Main.h>
#include <WaitCursor.h>
#include <WindowPools.h>
#include <algorithm>
#include <frmMain.h>

namespace File_IO {

namespace {

constexpr qint16 MeasMode_SmithChart = 3;

PowerMeterDatWindowMaker powerMeterDatWindowMaker;

TraceWindow* newChartWindow(WindowKind kind, const QString& path)
{
    return newFileWindow(kind, path, 0);
}

void showWindow(TraceWindow* window)
{
    window->Display_Graph_Now(0);
    if (frmMain* main = App_Main::MainWindow())
        main->showChild(window);
    else
        window->show();
}

OpenOutcome openSmithWindow(const QString& path)
{
    TraceWindow* window = newChartWindow(WindowKind::NewPESmith, path);
    if (!window)
        return OpenOutcome::Failed;
    // Only the first trace reaches the window: a Save must not silently drop the others, so the
    // file name is kept only when the file held that trace alone.
    Public_Trace_Header[0].FileName = Public_Trace_Header[0].TraceCount <= 1 ? path : QString();
    window->Copy_Trace_Header_From_Public(0, 0);
    window->Copy_Trace_Data_From_Public(0, 0);
    showWindow(window);
    return OpenOutcome::Opened;
}

OpenOutcome openGraphWindow(const QString& path)
{
    TraceWindow* window = newChartWindow(WindowKind::NewPEGraph, path);
    if (!window)
        return OpenOutcome::Failed;
    Public_Trace_Header[0].FileName = path;
    // The count comes from the store, so it is held within the slots that exist; a count of 0 or
    // less opens a graph window without traces.
    const qint16 traces = std::clamp<qint16>(Public_Trace_Header[0].TraceCount, 0, TraceSlots);
    for (qint16 i = 0; i < traces; ++i) {
        window->Copy_Trace_Header_From_Public(i, i);
        window->Copy_Trace_Data_From_Public(i, i);
    }
    showWindow(window);
    return OpenOutcome::Opened;
}

} // namespace

TraceWindow* newFileWindow(WindowKind kind, const QString& path, qint16 modified)
{
    WindowPool& pool = App_Main::Pool(kind);
    const qint16 slot = App_Main::AllocateWindowSlot(kind);
    const QString tag = QString::number(slot);
    TraceWindow* window = pool.Forms(slot);
    // The slot was taken before the window was known to exist, so it has to be given back here or
    // it would stay occupied.
    if (!window) {
        pool.releaseSlot(tag);
        return nullptr;
    }
    window->Tag = tag;
    window->setWindowTitle(path);
    pool.States(slot)->Modified = modified;
    return window;
}

void discardFileWindow(WindowKind kind, TraceWindow* window)
{
    // The slot goes first because its tag is read from the window, which is gone after the delete.
    App_Main::Pool(kind).releaseSlot(window->Tag);
    delete window;
}

void SetPowerMeterDatWindowMaker(PowerMeterDatWindowMaker maker)
{
    powerMeterDatWindowMaker = std::move(maker);
}

OpenOutcome openDatFileIntoWindow(const QString& path)
{
    // Fields that a file version does not carry keep their stored values, so without the reset
    // header 0 could show values of the file opened before.
    App_Main::ResetPublicHeader();
    qint16 rc = Read_Dat_File(path);
    // Result 2 means a version below 2, which the current reader leaves to the legacy one. Any
    // final result other than 1 ends as Failed.
    if (rc == 2)
        rc = Read_Old_Dat_File(path);
    if (rc != 1)
        return OpenOutcome::Failed;
    const WaitCursor waiting;
    switch (Public_Trace_Header[0].MeasMode) {
    case MeasMode_SmithChart:
        return openSmithWindow(path);
    case conditions::PowerMeterMode:
        // The maker is tested first because calling an empty std::function throws.
        return powerMeterDatWindowMaker && powerMeterDatWindowMaker(path) ? OpenOutcome::Opened
                                                                          : OpenOutcome::Failed;
    default:
        return openGraphWindow(path);
    }
}

} // namespace File_IO
