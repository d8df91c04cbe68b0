/*
 * Runs one capture of stored plots from opening the port to closing it. Capture_Plots opens the
 * instrument, keeps its identity in a StoredCaptureRun and takes one of two roads: a directory
 * listed in a dialog, or plot numbers. Each road passes the run to its download loop and returns a
 * CaptureStep, which end() turns into a normal, aborted or error ending. The CaptureWindowState
 * goes along so that the wait pointer is lifted while the user chooses. Capture_State is busy from
 * before the opening until an ending or a port failure sets it idle.
 */
#include "StoredPlotCapture.h"

#include "CaptureDatabase.h"
#include "CaptureFamilies.h"
#include "CaptureGlobals.h"
#include "DownloadTreeFill.h"
#include "FrmDownloadDialogKV6.h"
#include "PlotNumberLoop.h"
#include "SavedDirectory.h"
#include "StoredCaptureRun.h"
#include "StoredTraceLoop.h"
#include "frmCapTrace.h"

#include <QApplication>

#include <APIDeclares.h>
#include <App_Main.h>
#include <BigEndianFields.h>
#include <CaTraceLayout.h>
#include <CaptureState.h>
#include <LegacyTraceLayout.h>
#include <MessageBox.h>
#include <OperationSteps.h>
#include <PortTransport.h>
#include <ProgressDialogAccess.h>
#include <RequestSenders.h>
#include <RequestValues.h>
#include <ShellState.h>
#include <frmInProgress.h>
#include <frmMain.h>

namespace {

constexpr int FamilyWithOptions = 13;
constexpr char QueryAutoSaveSupport = char(0xD9);
constexpr int AutoSaveQueryPauseMs = 4000;
constexpr qint16 CaTraceMode = 0;
constexpr qint16 TransmissionTraceMode = 32;

// The main window's part in a capture: its menus and its pointer.
class CaptureWindowState
{
public:
    // Needs a matching finish() on every way out, because no destructor gives the menus back; the
    // three endings and reportPortFailure each call it.
    void start()
    {
        if (frmMain* main = App_Main::MainWindow()) {
            main->disable_pulldown_menus();
        }
        busyPointer();
    }

    void busyPointer()
    {
        // Qt stacks override cursors, so a second push would need a second restore; the flag keeps
        // at most one of ours on the stack.
        if (!busy_) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            busy_ = true;
        }
    }

    void normalPointer()
    {
        // May be called twice: endWithError lifts the pointer before its message box, and finish()
        // then finds nothing left to restore.
        if (busy_) {
            QApplication::restoreOverrideCursor();
            busy_ = false;
        }
    }

    void finish()
    {
        normalPointer();
        if (frmMain* main = App_Main::MainWindow()) {
            main->enable_pulldown_menus();
        }
    }

private:
    bool busy_ = false;
};

void showAborting()
{
    if (frmInProgress* progress = App_Main::InProgress()) {
        progress->set_Title(QStringLiteral("Trace Capture"));
        progress->set_Label(QStringLiteral("Aborting process, please wait."));
        progress->set_prog_bar_value(0);
        progress->show();
    }
}

// The completion box only for a run that wrote every file: after a file that was not written
// it would report a failure as success.
void reportSaving(const StoredCaptureRun& run)
{
    if (run.filesNotWritten == 0) {
        ui::MsgBox(QStringLiteral("Saving Process Completed!"), ui::vbOKOnly, MsgBox_Title);
        return;
    }
    ui::MsgBox(QStringLiteral("%1 of %2 files could not be saved.\rPlease check the folder and the free "
                              "space on its disk.")
                   .arg(run.filesNotWritten)
                   .arg(run.filesToWrite),
        ui::vbExclamation, MsgBox_Title);
}

void endNormally(StoredCaptureRun& run, CaptureWindowState& window, bool completed)
{
    // The destination is read at the end of the run, since the download dialog may have changed
    // it; screen and database runs get no box.
    if (completed && run.destination() == CaptureDestination::DatFiles) {
        reportSaving(run);
    }
    // After a failed last link step on the plot-number road only the port is closed; the other
    // normal ends go through Close_Operation, which is told whether the speed was switched.
    if (run.road.selection == StoredTraceSelection::PlotNumbers && run.lastLinkResult != LINK_OK) {
        SerialComm::Close_Port(Comm_Control);
    } else {
        Close_Operation(Comm_Control, OperationEnding::CaptureNormal, run.speedSwitched);
    }
    Capture_State = CAPTURE_IDLE;
    window.finish();
    run.setStatus(QString());
}

void endAborted(StoredCaptureRun& run, CaptureWindowState& window)
{
    // The notice goes up before Close_Operation and is hidden after it, so the user sees it while
    // the operation is being closed.
    showAborting();
    Close_Operation(Comm_Control, OperationEnding::AbortOrError, run.speedSwitched);
    Capture_State = CAPTURE_IDLE;
    App_Main::HideInProgress();
    run.setStatus(QString());
    window.finish();
    // With App_Closing at -1 the main window is closed as the very last step, when the operation
    // has ended and the state is idle.
    if (App_Closing == -1) {
        if (frmMain* main = App_Main::MainWindow()) {
            main->close();
        }
    }
}

void endWithError(StoredCaptureRun& run, CaptureWindowState& window)
{
    showAborting();
    Close_Operation(Comm_Control, OperationEnding::AbortOrError, run.speedSwitched);
    App_Main::HideInProgress();
    // The box below waits for the user, so the pointer is restored first; the state stays busy and
    // the menus stay off until it is dismissed.
    window.normalPointer();
    ui::MsgBox(QStringLiteral("Error in serial communication.\rPlot capture ended."),
        ui::vbExclamation | ui::vbMsgBoxSetForeground, MsgBox_Title);
    Capture_State = CAPTURE_IDLE;
    window.finish();
    // Drops the .dat choice that destination() reads, so that it does not outlast the failed run.
    Save_Selected_As_Dat = 0.0;
}

void end(StoredCaptureRun& run, CaptureWindowState& window, CaptureStep step)
{
    switch (step) {
    // Once a road has returned there is nothing left to continue with, so these two steps end like
    // NormalEnd.
    case CaptureStep::Continue:
    case CaptureStep::NotDelivered:
    case CaptureStep::NormalEnd:
        endNormally(run, window, true);
        break;
    case CaptureStep::QuietEnd:
        endNormally(run, window, false);
        break;
    case CaptureStep::AbortEnd:
        endAborted(run, window);
        break;
    case CaptureStep::ErrorEnd:
        endWithError(run, window);
        break;
    }
}

// A step's outcome: an abort request wins over its result.
CaptureStep checked(LinkResult result)
{
    // Tested first, so a read that timed out while an abort is pending ends as AbortEnd and shows
    // no communication error.
    if (Capture_Abort_Requested()) {
        return CaptureStep::AbortEnd;
    }
    return result == LINK_OK ? CaptureStep::Continue : CaptureStep::ErrorEnd;
}

bool listsAutoSaves(quint16 value)
{
    // The bounds are inclusive: 601, 1000, 1101, 1300 and 65535 give false, while 0, 600, 1001 to
    // 1100 and 1301 give true.
    const bool ordinary
        = (value >= 601 && value <= 1000) || (value >= 1101 && value <= 1300) || value == 65535;
    return !ordinary;
}

// The D9 query: whether the instrument's directory has auto-save slots.
bool askAutoSaveList(const StoredCaptureRun& run)
{
    // Other instruments are never sent the query, which also spares them its four-second pause.
    if (!KorvCapture::May_Keep_AutoSaves(run.family, run.firmware)) {
        return false;
    }
    SerialComm::Send_Bytes(Comm_Handle, QByteArrayView(&QueryAutoSaveSupport, 1));
    // A fixed pause, not a wait for a given length: the reply is whatever the port has received by
    // then.
    APIDeclares::Wait_ms(AutoSaveQueryPauseMs);
    const QByteArray reply = Comm_Control.input();
    // The value follows the first two bytes. The qMin keeps sliced() in range for a short reply:
    // one byte gives an offset of 1 and an empty view.
    return listsAutoSaves(quint16(
        SerialComm::Bytes2_To_Unsigned(QByteArrayView(reply).sliced(qMin<qsizetype>(2, reply.size())))));
}

CaptureStep readAndList(StoredCaptureRun& run, FrmDownloadDialogKV6& dialog, bool autoSaves)
{
    SavedTraceTable& entries = *run.entries;
    // The same flag must choose the request, the reader and the dialog filler, because each reader
    // expects the reply to its own request.
    CaptureStep step = checked(autoSaves ? SerialComm::Request_AutoSave_Directory(Comm_Control)
                                         : SerialComm::Request_Directory(Comm_Control));
    if (step != CaptureStep::Continue) {
        return step;
    }
    step = checked(autoSaves ? KorvCapture::Read_Directory_With_AutoSave(Comm_Control, entries, run.count)
                             : KorvCapture::Read_Directory(Comm_Control, entries, run.count));
    if (step != CaptureStep::Continue) {
        return step;
    }
    return checked(autoSaves ? KorvCapture::Fill_Download_Dialog_All(
                       dialog, entries, run.count, run.model, run.firmware, run.serial)
                             : KorvCapture::Fill_Download_Dialog(
                                 dialog, entries, run.count, run.model, run.firmware, run.serial));
}

CaptureStep directoryRoad(StoredCaptureRun& run, CaptureWindowState& window)
{
    const bool autoSaves = askAutoSaveList(run);
    // The query returns only yes or no, so an abort during its pause has to be picked up here.
    if (Capture_Abort_Requested()) {
        return CaptureStep::AbortEnd;
    }
    FrmDownloadDialogKV6 dialog(App_Main::MainWindow());
    if (const CaptureStep listed = readAndList(run, dialog, autoSaves); listed != CaptureStep::Continue) {
        return listed;
    }
    // Slots are numbered from 1 and element 0 stays unused: a count of 12 gives 13 elements.
    run.selection.assign(size_t(run.count) + 1, 0);
    window.normalPointer();
    const LinkResult chosen = dialog.Trace_Select_KV6(run.selection, run.count);
    // Also catches an abort requested while the dialog was open.
    if (const CaptureStep step = checked(chosen); step != CaptureStep::Continue) {
        return step;
    }
    window.busyPointer();
    // Both layouts are set once for the whole loop, whose decoders read them from these globals;
    // the spectrum layout is set anew for each trace.
    KorvCapture::Set_CA_Layout(run.family, CA_Layout, CaTraceMode, run.firmware);
    KorvCapture::Set_CA_Layout(run.family, TG_Layout, TransmissionTraceMode, run.firmware);
    // A chosen trace is marked -1. With none, the quiet end is needed: no file would have failed,
    // so a .dat run would otherwise report a completed saving.
    if (std::find(run.selection.begin(), run.selection.end(), -1) == run.selection.end()) {
        ui::MsgBox(QStringLiteral(" No traces selected!"), ui::vbInformation, MsgBox_Title);
        return CaptureStep::QuietEnd;
    }
    return KorvCapture::Run_Stored_Trace_Loop(run);
}

CaptureStep plotNumberRoad(StoredCaptureRun& run, CaptureWindowState& window)
{
    // The plot number itself is the index, hence one element more than the highest number.
    run.selection.assign(KorvCapture::HighestPlotNumber + 1, 0);
    KorvCapture::Set_Legacy_Layout(run.familyText, Legacy_Layout);
    Legacy_Layout.Family = run.family;
    Legacy_Layout.Model = run.model;
    Legacy_Layout.Firmware = run.firmware;
    window.normalPointer();
    frmCapTrace dialog(App_Main::MainWindow());
    // The choice comes back through run.selection alone; unlike the directory road, this one
    // enters its loop without checking it first.
    dialog.DisplaySelectPlot(run.model, run.firmware, run.serial, run.selection);
    window.busyPointer();
    return KorvCapture::Run_Plot_Number_Loop(run);
}

// Ends a run whose port did not open: there is no operation to close, so only the state and the
// window are put back.
void reportPortFailure(CaptureWindowState& window)
{
    ui::MsgBox(QStringLiteral("Plot Capture cannot continue.\rPlease check your COM port settings."),
        ui::vbCritical | ui::vbMsgBoxSetForeground, MsgBox_Title);
    Capture_State = CAPTURE_IDLE;
    window.finish();
}

// Keeps what the opening learnt of the instrument; Continue when the capture can go on.
CaptureStep noteInstrument(StoredCaptureRun& run, const OpenedInstrument& opened)
{
    // Noted before the result is judged, because the endings need it to close the operation even
    // when the opening failed.
    run.speedSwitched = opened.speedSwitched;
    Instrument_Firmware = opened.firmware;
    // An empty family leaves the global text as it was, while the run takes the empty text and
    // family 0, as toInt() gives for text that is no number.
    if (!opened.family.isEmpty()) {
        Instrument_Family_Text = opened.family;
    }
    run.familyText = opened.family;
    run.family = qint16(opened.family.toInt());
    if (run.family == FamilyWithOptions) {
        Option_10B_Present
            = Options_Reply.contains(QStringLiteral("10B")) ? QStringLiteral("Yes") : QStringLiteral("No");
    }
    run.model = opened.model;
    run.firmware = opened.firmware;
    run.serial = opened.serial;
    run.road = opened.road;
    return checked(opened.result);
}

} // namespace

namespace KorvCapture {

qint16 Capture_Plots(qint16& to_database, const QString& db_key)
{
    to_database = to_database == 1 ? 1 : 0;
    // Without a key the traces meant for the database could go nowhere; the screen is not
    // where the user asked for them.
    CaptureDatabaseClient* database = KorvCapture::Capture_Database();
    // Returns before the state, the menus or the port are touched, so nothing has to be undone.
    if (to_database == 1 && (db_key.isEmpty() || !database)) {
        if (database) {
            database->Report_Not_Written(db_key);
        }
        return 0;
    }
    StoredCaptureRun run;
    Spectrogram_Flag = 0.0;
    run.toDatabase = to_database == 1;
    run.dbKey = db_key;

    CaptureWindowState window;
    Capture_State = CAPTURE_BUSY;
    window.start();
    if (frmInProgress* progress = App_Main::InProgress()) {
        progress->set_Title(QStringLiteral("Plot Capture"));
    }
    const OpenedInstrument opened = Open_Operation(Comm_Control, OperationPurpose::Capture);
    // Checked ahead of the opening's result: with no open port the user is pointed to the port
    // settings, not told of a communication error.
    if (!Comm_Control.isOpen()) {
        reportPortFailure(window);
        return 0;
    }
    CaptureStep step = noteInstrument(run, opened);
    if (step == CaptureStep::Continue) {
        step = run.road.selection == StoredTraceSelection::DirectoryDialog ? directoryRoad(run, window)
                                                                           : plotNumberRoad(run, window);
    }
    // A later load must not open as a spectrogram.
    Spectrogram_Flag = 0.0;
    // Reached on every path once the port is open, a failed identification included, so the port,
    // state and menus are always given back.
    end(run, window, step);
    return 0;
}

} // namespace KorvCapture
