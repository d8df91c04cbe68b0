#include "PlotHostFactory.h"

#include "PlotHostWindows.h"

#include <QFile>

#include <APIDeclares.h>
#include <App_Main.h>
#include <DatConditions.h>
#include <DatOpenRoad.h>
#include <FileNameHelpers.h>
#include <OpenTraceFile.h>
#include <TraceStore.h>
#include <frmMain.h>

namespace {

constexpr int PowerMeterOpenPauseMs = 300;

template<typename Window> void registerKind(WindowKind kind)
{
    App_Main::RegisterWindowFactory(kind, [] { return new Window; });
}

void show(TraceWindow* window)
{
    if (frmMain* main = App_Main::MainWindow())
        main->showChild(window);
    else
        window->show();
}

// A trace just opened from its file is neither new nor changed: closing it asks nothing.
TraceViewHost* newHost(WindowKind kind, const QString& path, TraceWindow*& window)
{
    window = File_IO::newFileWindow(kind, path, 0);
    return dynamic_cast<TraceViewHost*>(window);
}

bool openTextTraceWindow(const File_IO::TextTraceOpen& open)
{
    TraceWindow* window = nullptr;
    TraceViewHost* host = newHost(open.kind.window, open.path, window);
    if (!host) {
        if (window)
            File_IO::discardFileWindow(open.kind.window, window);
        return false;
    }
    // Named after the file first; the loader then gives it the name the file holds, the subtitle
    // the user gave the plot. A checksum that fails leaves the window open without a trace: the
    // loader says so itself.
    host->setTraceName(open.traceName);
    host->loadText(open.loader, open.text, open.path);
    // A file that names no trace (a spectrogram's holds no reference name) keeps the file's.
    if (host->TraceName().isEmpty())
        host->setTraceName(open.traceName);
    show(window);
    return true;
}

bool openPowerMeterDatWindow(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray raw = file.readAll();
    Public_Trace_Header[0].MeasMode = File_IO::conditions::PowerMeterMode;
    TraceWindow* window = nullptr;
    TraceViewHost* host = newHost(WindowKind::NewPowerMeter, path, window);
    if (!host) {
        if (window)
            File_IO::discardFileWindow(WindowKind::NewPowerMeter, window);
        return false;
    }
    host->setTraceName(File_IO::Get_File_Title(path));
    if (!host->LoadPowerMeterDat(raw)) {
        File_IO::discardFileWindow(WindowKind::NewPowerMeter, window);
        return false;
    }
    show(window);
    APIDeclares::Wait_ms(PowerMeterOpenPauseMs);
    return true;
}

} // namespace

namespace App_Main {

void RegisterPlotHostWindows()
{
    registerKind<frmE1T1Graph>(WindowKind::E1T1Graph);
    registerKind<frmNewPowerMeter>(WindowKind::NewPowerMeter);
    registerKind<frmSpectroGraph>(WindowKind::SpectroGraph);
    registerKind<frmCSGraph>(WindowKind::CSGraph);
    registerKind<frmNewPECDMA>(WindowKind::NewPECDMA);
    registerKind<frmEvDOGraph>(WindowKind::EvDOGraph);
    registerKind<frmGSMGraph>(WindowKind::GSMGraph);
    registerKind<frmiDenGPSGraph>(WindowKind::iDenGPSGraph);
    registerKind<frmiDenGraph>(WindowKind::iDenGraph);
    File_IO::SetTextTraceWindowMaker(openTextTraceWindow);
    File_IO::SetPowerMeterDatWindowMaker(openPowerMeterDatWindow);
}

} // namespace App_Main
