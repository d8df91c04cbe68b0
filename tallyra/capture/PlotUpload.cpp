/*
 * Sends the plot of the active window to the connected instrument. Traces of an ordinary window
 * are copied to the public store and checked before the port is opened, while a window with its
 * own control supplies a finished record later. upload() then opens the link, checks that the
 * instrument takes the trace and runs the matching record builder. Its result is an Ending, which
 * end() turns into the closing steps and the message for the user. Capture_State, the menus and
 * the wait pointer change when upload() starts, so the endings have to put them back.
 */
#include "PlotUpload.h"

#include "CaUploadRecord.h"
#include "UploadExtRecord.h"
#include "UploadPreparedRecord.h"
#include "UploadRssiRecord.h"

#include <QGuiApplication>

#include <App_Main.h>
#include <CaptureState.h>
#include <DatConditions.h>
#include <FirmwareVersion.h>
#include <InstrumentFamily.h>
#include <MessageBox.h>
#include <OperationSteps.h>
#include <PortTransport.h>
#include <ProgressDialogAccess.h>
#include <RequestSenders.h>
#include <ShellState.h>
#include <SpeedSwitch.h>
#include <StatusPanels.h>
#include <TraceStore.h>
#include <TraceWindow.h>
#include <frmInProgress.h>
#include <frmMain.h>

namespace KorvCapture {

namespace {

constexpr qint16 ModeSpectrum = 9;
constexpr int WarningStyle = ui::vbExclamation | ui::vbMsgBoxSetForeground;

// The windows that host the trace-view control hand over a record of their own.
bool isControlWindow(qint16 kind)
{
    // Relies on the numeric order of the constants: any kind numbered between these two counts as
    // a control window.
    return kind >= GCT_GSM && kind <= GCT_EVDO;
}

// The measurement modes that have an upload record for their family and point count.
bool uploadableTrace(const TraceHeader& trace)
{
    // Spectrum and RSSI traces pass on their mode alone; for the other listed modes
    // CA_Record_Defined has the last word.
    switch (trace.MeasMode) {
    case ModeSpectrum:
    case File_IO::conditions::RssiMode:
        return true;
    case 0:
    case 1:
    case 6:
    case 7:
    case 66:
        return CA_Record_Defined(trace);
    default:
        return false;
    }
}

// The RSSI record goes to families 22 and 23, and to 17 for a trace from firmware 2.18.
bool takesRssiRecord(int family, const TraceHeader& trace)
{
    if (family == 22 || family == 23) {
        return true;
    }
    return family == 17 && firmware::leadingNumber(trace.FirmwareVersion.text()) >= 2.18;
}

// How an upload can finish. upload() and build() only return one of these and leave the closing to
// end(), so a new value needs its own case there.
enum class Ending
{
    Normal,
    NotAcknowledged, // said already; the transfer still ends as a normal one does
    OpenFailed,
    Aborted,
    Error,
    RefusedModel,
    RefusedUnsupported,
    RefusedMode,
};

// Used twice: before the port is opened, for a trace mode without a record, and afterwards, for a
// control window that delivers an empty record.
const QString ModeRefusal = QStringLiteral("Plot Upload does not support this display mode, \r\n"
                                           "please try other display modes.");

class PlotUpload
{
public:
    explicit PlotUpload(frmMain& main)
        : main_(main)
    {
    }

    void run()
    {
        TraceWindow* window = main_.ActiveForm();
        if (window == nullptr) {
            return;
        }
        const bool control = isControlWindow(window->get_graph_control_type());
        if (!control) {
            // Slot 0 is copied ahead of the rest because its header holds the mode and the
            // TraceCount used below.
            if (!copyToPublic(*window, 0)) {
                end(Ending::Error);
                return;
            }
            // At this point neither the port, the menus nor Capture_State has been touched, so a
            // refusal needs only its message and no ending.
            if (!uploadableTrace(Public_Trace_Header[0])) {
                ui::MsgBox(ModeRefusal, WarningStyle, MsgBox_Title);
                return;
            }
            // Bounded by TraceSlots as well as by the count, so a larger TraceCount cannot lead
            // past the store. With a count of 3, slots 1 and 2 are copied.
            for (qint16 slot = 1; slot < Public_Trace_Header[0].TraceCount && slot < TraceSlots; ++slot) {
                if (!copyToPublic(*window, slot)) {
                    end(Ending::Error);
                    return;
                }
            }
        }
        end(upload(*window, control));
    }

private:
    static bool copyToPublic(TraceWindow& window, qint16 slot)
    {
        return window.Copy_Trace_Header_To_Public(slot, slot) && window.Copy_Trace_Data_To_Public(slot, slot);
    }

    Ending upload(TraceWindow& window, bool control)
    {
        // Cleared for this run, because endNormally() reads it to choose the closing message.
        Upload_Error_Flag = 0;
        Capture_State = CAPTURE_BUSY;
        main_.disable_pulldown_menus();
        setBusyPointer(true);
        if (frmInProgress* progress = App_Main::InProgress()) {
            progress->set_Title(QStringLiteral("Plot Upload"));
        }
        const OpenedInstrument opened = Open_Operation(Comm_Control, OperationPurpose::Upload);
        if (opened.result == LINK_ABORTED) {
            return Ending::Aborted;
        }
        // Whether the port is open separates the two failures: a closed port leads to the hint
        // about COM port settings, an open one to the communication error.
        if (opened.result != LINK_OK) {
            return Comm_Control.isOpen() ? Ending::Error : Ending::OpenFailed;
        }
        const int family = opened.family.toInt();
        const TraceHeader& trace = Public_Trace_Header[0];
        switch (opened.road.upload) {
        case UploadDecision::RefusedUnsupported:
            return Ending::RefusedUnsupported;
        case UploadDecision::RefusedModelMismatch:
            return Ending::RefusedModel;
        case UploadDecision::AcceptedUnlessTraceFamily24:
        case UploadDecision::Accepted:
            // Even an accepted instrument can refuse this trace because of the family it came
            // from. Only whether the returned text is empty matters here; the user sees the
            // wording in end().
            if (!uploadRefusal(opened.road.upload, trace.InstrumentFamily).isEmpty()) {
                return Ending::RefusedModel;
            }
            break;
        }
        // Once a builder runs the upload goes to its end: a stop request is no longer asked.
        const AbortQuestionHold builderRuns(App_Main::InProgress(), RecordsAfter::None);
        // The hold above is a local object, so it lasts until this call has returned.
        return build(window, control, family);
    }

    static Ending build(TraceWindow& window, bool control, int family)
    {
        const TraceHeader& trace = Public_Trace_Header[0];
        if (control) {
            QByteArray record;
            // Checked before the window is asked for its record, so none is built for an
            // instrument that will not get it.
            if (family != 23) {
                return Ending::RefusedModel;
            }
            // False means that building failed and ends as an error, unlike the empty record
            // below, which ends as a refusal.
            if (!window.GetUpLoadTrace(record)) {
                return Ending::Error;
            }
            // A trace whose control builds no upload record: nothing to send.
            if (record.isEmpty()) {
                return Ending::RefusedMode;
            }
            return endingOf(Upload_Prepared_Record(Comm_Control, record));
        }
        if (trace.MeasMode == File_IO::conditions::RssiMode) {
            if (!takesRssiRecord(family, trace)) {
                return Ending::RefusedModel;
            }
            return endingOf(Upload_RSSI_Record(Comm_Control, qint16(family)));
        }
        // Spectrum traces and the modes that passed CA_Record_Defined share this builder.
        return endingOf(Upload_Ext_Record(Comm_Control, qint16(family)));
    }

    static Ending endingOf(RecordUploadResult result)
    {
        switch (result) {
        case RecordUploadResult::Failed:
            return Ending::Error;
        case RecordUploadResult::NotAcknowledged:
            return Ending::NotAcknowledged;
        case RecordUploadResult::Done:
            break;
        }
        return Ending::Normal;
    }

    void end(Ending ending)
    {
        switch (ending) {
        case Ending::Normal:
            endNormally(true);
            return;
        case Ending::NotAcknowledged:
            endNormally(false);
            return;
        case Ending::OpenFailed:
            // The port is not open in this case, so there is no link to close before the message.
            ui::MsgBox(QStringLiteral("Plot Upload cannot continue.\rPlease check your COM port settings."),
                ui::vbCritical | ui::vbMsgBoxSetForeground, MsgBox_Title);
            Capture_State = CAPTURE_IDLE;
            setBusyPointer(false);
            main_.enable_pulldown_menus();
            return;
        case Ending::Aborted:
            endWithMessage(QStringLiteral("Plot Upload"), QStringLiteral("Plot Upload interrupted."));
            return;
        case Ending::RefusedModel:
            endWithMessage(QStringLiteral("Plot Upload "),
                QStringLiteral("Target Model doesn't match with Current Trace"));
            return;
        case Ending::RefusedMode:
            endWithMessage(QStringLiteral("Plot Upload"), ModeRefusal);
            return;
        case Ending::RefusedUnsupported:
            endWithMessage(QStringLiteral("Plot Upload"),
                QStringLiteral("Sorry, this Handheld Product does not support Plot Upload."));
            return;
        case Ending::Error:
            showAborting(QStringLiteral("Plot Upload"));
            // The link is closed before the message box appears, so the instrument does not wait
            // for the user's answer. Capture_State stays busy until the box has been dismissed.
            Close_Operation(Comm_Control, OperationEnding::AbortOrError, false);
            App_Main::HideInProgress();
            setBusyPointer(false);
            ui::MsgBox(QStringLiteral("Error in serial communication.\rPlot Upload ended."), WarningStyle,
                MsgBox_Title);
            Capture_State = CAPTURE_IDLE;
            main_.enable_pulldown_menus();
            return;
        }
    }

    // An upload the instrument did not accept has had its one message: it never ends "Completed".
    void endNormally(bool acknowledged)
    {
        // Has to come before Close_Port, since it still talks to the instrument. The initial line
        // settings return only when the result is 1.
        const bool ended = SerialComm::Send_End_Transfer(Comm_Control, 0) == 1;
        if (ended) {
            Comm_Control.setSettings(InitialLineSettings);
        }
        SerialComm::Close_Port(Comm_Control);
        Capture_State = CAPTURE_IDLE;
        main_.enable_pulldown_menus();
        clearStatus();
        setBusyPointer(false);
        App_Main::HideInProgress();
        // Even an acknowledged transfer can have raised Upload_Error_Flag, and then the error text
        // replaces "Completed".
        if (ended && acknowledged) {
            ui::MsgBox(Upload_Error_Flag == 1 ? QStringLiteral("Plot Upload Communication Error...")
                                              : QStringLiteral("Plot Upload Completed."),
                ui::vbOKOnly);
        }
        // A close asked for when nothing was left to send goes on once the ending is told.
        if (App_Closing == -1) {
            main_.close();
        }
    }

    // The refusals and the abort: the instrument is let go, then the program's close goes on
    // when the user asked for it meanwhile, else the reason is shown.
    void endWithMessage(const QString& title, const QString& message)
    {
        showAborting(title);
        Close_Operation(Comm_Control, OperationEnding::AbortOrError, false);
        // Set before close() below, so code that runs during the close already finds the capture
        // idle.
        Capture_State = CAPTURE_IDLE;
        App_Main::HideInProgress();
        if (App_Closing == -1) {
            main_.close();
            // A Qt window can turn a close request down and stay open, so the state, menus, status
            // text and pointer are restored here all the same. The reason for the ending is not
            // shown on this path.
            Capture_State = CAPTURE_IDLE;
            main_.enable_pulldown_menus();
            clearStatus();
            setBusyPointer(false);
            return;
        }
        clearStatus();
        setBusyPointer(false);
        ui::MsgBox(message, WarningStyle, MsgBox_Title);
        Capture_State = CAPTURE_IDLE;
        main_.enable_pulldown_menus();
    }

    // Called ahead of Close_Operation, so the request to wait is on screen while the link is being
    // closed. Without a progress window it does nothing.
    static void showAborting(const QString& title)
    {
        frmInProgress* progress = App_Main::InProgress();
        if (progress == nullptr) {
            return;
        }
        progress->set_Title(title);
        progress->set_Label(QStringLiteral("Aborting process, please wait."));
        progress->set_prog_bar_value(0);
        progress->show();
    }

    static void clearStatus()
    {
        if (Status_Message_Panel) {
            Status_Message_Panel->clear();
        }
    }

    // Qt stacks override cursors, so each one set needs exactly one restore. The flag sees to that
    // when calls repeat: after a failed copy in run(), the error ending asks for the normal
    // pointer although no wait pointer was set, and nothing happens.
    void setBusyPointer(bool busy)
    {
        if (busy && !busyPointer_) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        } else if (!busy && busyPointer_) {
            QGuiApplication::restoreOverrideCursor();
        }
        busyPointer_ = busy;
    }

    frmMain& main_;
    bool busyPointer_ = false;
};

} // namespace

void Upload_Current_Plot()
{
    // Without a main window there is nothing to upload from, and the call returns silently.
    if (frmMain* main = App_Main::MainWindow()) {
        PlotUpload(*main).run();
    }
}

} // namespace KorvCapture
