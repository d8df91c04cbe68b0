/*
 * Runs one capture of the trace on the instrument's screen as a single conversation over the
 * serial port. converse opens the port at the initial speed, identifies the instrument and picks
 * one of two roads by family; the road requests, reads and decodes the trace and opens a window.
 * The steps return an Ending instead of cleaning up, and run passes it to finish. The roads share
 * lastResult_ and speedSwitched_ with the ending code, and the global layouts and capture values
 * with the decoders.
 */
#include "CurrentPlotCapture.h"

#include "CaptureGlobals.h"
#include "CaptureScreen.h"
#include "CurrentPlotModes.h"
#include "CurrentPlotRun.h"
#include "HeaderIdentity.h"
#include "PublicTraceDisplay.h"
#include "TraceDecoders.h"
#include "TraceReplies.h"
#include "frmCapTraceError.h"

#include <APIDeclares.h>
#include <CaptureState.h>
#include <MessageBox.h>
#include <ProgramSettings.h>
#include <ProgressDialogAccess.h>
#include <SerialComm.h>
#include <ShellState.h>
#include <TraceStore.h>
#include <cmath>
#include <exception>
#include <frmInProgress.h>

namespace KorvCapture {

namespace {

// The trace on the instrument's screen.
constexpr qint16 CurrentTraceNumber = 0;
// Retry counts at which the requests of a trace stop.
constexpr int CurrentRoadAttempts = 3;
constexpr int LegacyRoadAttempts = 10;

const QString WindowCaption = QStringLiteral("0Capture ");
// The capture-error lines of trace 0 on the two roads.
const QString CurrentRoadFailedLine = QStringLiteral("Capture Trace #0 Failed  ");
const QString LegacyRoadFailedLine = QStringLiteral("Capture Trace #0 Failed");

// A reader cut short by an abort, or an abort noticed once it returned.
bool readAborted(LinkResult read)
{
    return read == LINK_ABORTED || Capture_Abort_Requested();
}

QString retryText(int retry)
{
    return QStringLiteral("Retry %1 #%2").arg(retry).arg(CurrentTraceNumber);
}

// Prepares the layout where needed and runs the decoder of the action. The reply comes by value
// because the decoders receive it as a changeable reference, while the caller still needs its own
// bytes for the window.
DecodeOutcome decodeCurrentTrace(
    CurrentTraceAction action, int family, const QString& firmware, QByteArray reply)
{
    const auto familyCode = static_cast<qint16>(family);
    switch (action) {
    case CurrentTraceAction::DecodeCA:
        return Decode_CA_Trace(familyCode, reply, CA_Layout);
    case CurrentTraceAction::DecodeTransmission:
        return Decode_Transmission_Trace(familyCode, reply, TG_Layout);
    case CurrentTraceAction::DecodeSA:
        // SA_Layout serves both spectrum and RSSI traces, so it is filled again right before each
        // decode; currentRoad has already filled the CA and TG layouts.
        Set_SA_Layout(familyCode, SA_Layout, firmware);
        return Decode_SA_Trace(familyCode, reply, SA_Layout);
    case CurrentTraceAction::DecodeRSSI:
        Set_RSSI_Layout(SA_Layout);
        return Decode_RSSI_Trace(familyCode, reply, SA_Layout);
    case CurrentTraceAction::ControlKind:
    case CurrentTraceAction::Refused:
        break;
    }
    return DecodeOutcome::success();
}

void showWindow(QByteArray& payload)
{
    Display_Public_Trace(WindowCaption, 1, payload, QString());
}

} // namespace

void Capture_Current_Plot()
{
    CurrentPlotRun().run();
}

// finish also runs after a thrown std::exception, which counts as a communication error. Without
// it the menus would stay disabled and Capture_State busy.
void CurrentPlotRun::run()
{
    Ending ending = Ending::Error;
    try {
        ending = converse();
    } catch (const std::exception&) {
        ending = Ending::Error;
    }
    finish(ending);
}

CurrentPlotRun::Ending CurrentPlotRun::converse()
{
    Spectrogram_Flag = 0;
    speedSwitched_ = false;
    Capture_State = CAPTURE_BUSY;
    Set_Capture_Menus_Enabled(false);
    Set_Capture_Pointer(CapturePointer::Hourglass);
    if (frmInProgress* progress = App_Main::InProgress())
        progress->set_Title(QStringLiteral("Plot Capture"));

    const LinkResult opened = SerialComm::Open_Port(Comm_Control, Comm_Port, Initial_Baud, -1);
    // An abort is tested before the result, so a port that fails to open during an abort takes the
    // abort end and not the COM port message.
    if (Capture_Abort_Requested())
        return Ending::Abort;
    if (opened != LINK_OK)
        return Ending::PortNotOpened;

    const LinkResult identified = Identify_Instrument(Comm_Control, familyText_, model_, firmware_, 1);
    Instrument_Firmware = firmware_;
    if (readAborted(identified))
        return Ending::Abort;
    if (identified != LINK_OK)
        return Ending::Error;

    const LinkResult serial = SerialComm::Get_Serial_Number(Comm_Control, serial_);
    if (readAborted(serial))
        return Ending::Abort;
    if (serial != LINK_OK)
        return Ending::Error;

    // Text that is not a number gives 0, which is no current-road family and so takes the legacy
    // road.
    family_ = familyText_.toInt();
    return Takes_Current_Road(family_) ? currentRoad() : legacyRoad();
}

void CurrentPlotRun::requestTrace(CurrentTraceRequest request)
{
    switch (request) {
    case CurrentTraceRequest::Trace:
        lastResult_ = SerialComm::Request_Trace(Comm_Control, CurrentTraceNumber);
        break;
    case CurrentTraceRequest::Legacy:
        lastResult_ = SerialComm::Request_Trace_Legacy(Comm_Control, CurrentTraceNumber);
        break;
    case CurrentTraceRequest::LegacyB:
        lastResult_ = SerialComm::Request_Trace_Legacy_B(Comm_Control, CurrentTraceNumber);
        break;
    }
}

CurrentPlotRun::Ending CurrentPlotRun::currentRoad()
{
    const qint16 switched = SerialComm::Set_Baud_Rate(Comm_Control, Transfer_Baud);
    // The instrument may have switched even when the switch reported an error: every end sends
    // it back to 9600.
    speedSwitched_ = true;
    if (Capture_Abort_Requested())
        return Ending::Abort;
    if (switched != 1)
        return Ending::Error;
    Set_Capture_Pointer(CapturePointer::Hourglass);

    const auto familyCode = static_cast<qint16>(family_);
    // Both layouts are filled before the request, because the mode byte that chooses between their
    // decoders is known only once the reply has arrived.
    Set_CA_Layout(familyCode, CA_Layout, 0, firmware_);
    Set_CA_Layout(familyCode, TG_Layout, 32, firmware_);
    Capture_Trace_Number = CurrentTraceNumber;
    Capture_Trace_Number_2 = 0;
    Clear_Capture_Errors();
    Show_Capture_Status(QStringLiteral("Capturing Current Trace"));

    const CurrentTraceRequest request = Current_Road_Request(family_, firmware_);
    QByteArray reply;
    requestTrace(request);
    LinkResult read = Read_Trace_Reply(Comm_Control, reply);
    // With CurrentRoadAttempts at 3, failures 1 and 2 lead to another try and failure 3 ends the
    // capture with the error line.
    for (int retry = 1; read != LINK_OK; ++retry) {
        if (readAborted(read))
            return Ending::Abort;
        if (retry == CurrentRoadAttempts)
            return failedCapture(CurrentRoadFailedLine);
        Show_Capture_Status(retryText(retry));
        // The failed reply may still be coming: read after the next request, it would be taken
        // for its reply.
        if (!Drain_Abandoned_Reply(Comm_Control)) {
            // A failed drain uses up an attempt without sending a request: the timeout set here
            // brings the loop round to the next count.
            read = LINK_TIMEOUT;
            continue;
        }
        requestTrace(request);
        read = Read_Trace_Reply(Comm_Control, reply);
    }
    // The loop tests for an abort only after a failed read, so one raised during a good read is
    // caught here.
    if (Capture_Abort_Requested())
        return Ending::Abort;
    return deliverCurrentTrace(reply);
}

CurrentPlotRun::Ending CurrentPlotRun::deliverCurrentTrace(const QByteArray& reply)
{
    // ModeBytePosition counts from 1, so a reply of exactly that length still holds the mode byte,
    // at index ModeBytePosition - 1.
    if (reply.size() < ModeBytePosition)
        return Ending::Error;
    const CurrentModeByte modeByte = Adjust_Current_Mode_Byte(family_, quint8(reply[ModeBytePosition - 1]));
    // Set before the decode because the decoders read them. For a special kind with byte 112 they
    // become 112 and 1, while the handling table is given mode 0.
    Captured_Trace_Mode = modeByte.capturedTraceMode;
    Captured_Mode_Special = modeByte.modeSpecial;

    Reset_Carried_Header_Fields();
    const CurrentTraceHandling handling = Current_Trace_Handling(family_, firmware_, modeByte.mode);
    TraceHeader& header = Public_Trace_Header[0];
    switch (handling.action) {
    case CurrentTraceAction::Refused:
        ui::MsgBox(QStringLiteral(" This mode is not Supported "), ui::vbOKOnly, MsgBox_Title);
        return Ending::Normal;
    case CurrentTraceAction::ControlKind:
        header.MeasMode = handling.measMode;
        header.Model = model_.left(10);
        header.SerialNumber = serial_;
        break;
    default: {
        Capture_Mode_Tag = handling.modeTag;
        const DecodeOutcome decoded = decodeCurrentTrace(handling.action, family_, firmware_, reply);
        if (Capture_Abort_Requested())
            return Ending::Abort;
        if (!decoded)
            return Ending::Error;
        break;
    }
    }
    Set_Header_Identity(model_, firmware_, serial_);

    if (linkedTraceAwaited())
        return deliverLinkedPair();
    QByteArray payload = reply;
    showWindow(payload);
    return Ending::Normal;
}

// Tests the header just filled, so it must run after the decode and Set_Header_Identity. A linked
// number of 0 means no link; as a request, 0 would ask for the trace on the screen again.
bool CurrentPlotRun::linkedTraceAwaited() const
{
    const TraceHeader& header = Public_Trace_Header[0];
    const qint16 family = header.InstrumentFamily;
    const bool linksTraces = (header.FirmwareVersion.trimmed() > QStringLiteral("1.58") && family == 19)
        || family == 17 || family == 22 || family == 23 || family == 25 || family == 26;
    return linksTraces && header.CIMeasurement == 1.0 && header.LinkedTraceNumber != 0;
}

CurrentPlotRun::Ending CurrentPlotRun::deliverLinkedPair()
{
    // Tells the decoder that it is reading the linked trace. The early returns below leave it at
    // 1.0, and finish clears it.
    Linked_Trace_Capture = 1.0;
    SerialComm::Request_Trace(
        Comm_Control, static_cast<qint16>(std::trunc(Public_Trace_Header[0].LinkedTraceNumber)));
    QByteArray linked;
    const LinkResult read = Read_Trace_Reply(Comm_Control, linked);
    if (readAborted(read))
        return Ending::Abort;
    // Read failures other than an abort are not told apart: what counts is whether bytes came.
    // With none, the user gets a message and the capture ends normally.
    if (linked.isEmpty()) {
        ui::MsgBox(QStringLiteral("No valid trace found!"), ui::vbCritical,
            QStringLiteral("C/I trace Capture error"));
        return Ending::Normal;
    }

    const auto familyCode = static_cast<qint16>(family_);
    Set_SA_Layout(familyCode, SA_Layout, firmware_);
    Capture_Mode_Tag.clear();
    QByteArray decodedCopy = linked;
    const DecodeOutcome decoded = Decode_SA_Trace(familyCode, decodedCopy, SA_Layout);
    Linked_Trace_Capture = 0;
    if (Capture_Abort_Requested())
        return Ending::Abort;
    if (!decoded)
        return Ending::Error;
    showWindow(linked);
    return Ending::Normal;
}

CurrentPlotRun::Ending CurrentPlotRun::legacyRoad()
{
    // speedSwitched_ stays false on this road, so the port keeps its initial speed and normalEnd
    // goes by lastResult_ alone.
    Set_Legacy_Layout(familyText_, Legacy_Layout);
    Legacy_Layout.Family = static_cast<qint16>(family_);
    Legacy_Layout.Model = model_;
    Legacy_Layout.Firmware = firmware_;
    Set_Capture_Pointer(CapturePointer::Hourglass);
    Clear_Capture_Errors();
    Show_Capture_Status(QStringLiteral("Capturing #%1").arg(CurrentTraceNumber));

    const CurrentTraceRequest request = Legacy_Road_Request(family_);
    // At most ten requests are sent; a failed read leads to the next one unless it was an abort or
    // LINK_NO_TRACE.
    for (int retry = 1; retry <= LegacyRoadAttempts; ++retry) {
        // No reply is read together with what an earlier one left waiting.
        Comm_Control.clearInBuffer();
        requestTrace(request);
        Reset_Carried_Header_Fields();
        QByteArray buffer;
        const LinkResult read = Read_Trace_Reply_Bytes(Comm_Control, buffer);
        if (readAborted(read))
            return Ending::Abort;
        if (read == LINK_OK)
            return deliverLegacyTrace(buffer);
        // Having no trace is an answer, not a failure: no retry and no error line follow, only a
        // short wait and the normal end.
        if (read == LINK_NO_TRACE) {
            APIDeclares::Wait_ms(100);
            return Ending::Normal;
        }
        // Kept for normalEnd: when the last attempt fails too, lastResult_ is not LINK_OK and the
        // line settings are not applied again.
        lastResult_ = read;
        Show_Capture_Status(retryText(retry));
    }
    return failedCapture(LegacyRoadFailedLine);
}

CurrentPlotRun::Ending CurrentPlotRun::deliverLegacyTrace(const QByteArray& buffer)
{
    QByteArray decodedCopy = buffer;
    const DecodeOutcome decoded
        = Decode_Legacy_Trace(static_cast<qint16>(family_), decodedCopy, Legacy_Layout);
    lastResult_ = decoded ? LINK_OK : LINK_FAILED;
    if (Capture_Abort_Requested())
        return Ending::Abort;
    if (!decoded)
        return Ending::Error;
    // Family 1 gets a separate request for its markers. A failed marker read still lets the window
    // open, but lastResult_ then keeps normalEnd from applying the line settings.
    if (family_ == 1) {
        APIDeclares::Wait_ms(100);
        SerialComm::Request_Markers(Comm_Control, CurrentTraceNumber);
        lastResult_ = Read_Marker_Reply(Comm_Control);
    }
    Set_Header_Identity(model_, firmware_, serial_);
    QByteArray noPayload;
    showWindow(noPayload);
    return Ending::Normal;
}

CurrentPlotRun::Ending CurrentPlotRun::failedCapture(const QString& line)
{
    Append_Capture_Error(line);
    return Ending::Normal;
}

} // namespace KorvCapture
