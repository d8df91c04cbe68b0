/*
 * Asks a connected instrument who it is and what its serial number is. Identify_Instrument wraps
 * the exchange in the progress dialog and messages, while Wait_Identify_Reply does the asking and
 * may repeat it once at a higher speed. Get_Serial_Number is a separate exchange on a port that is
 * already open. They share the global port handle and Capture_State, through which an abort
 * overrides other results.
 */
#include "Identification.h"

#include "APIDeclares.h"
#include "BigEndianFields.h"
#include "CaptureState.h"
#include "IdentityReply.h"
#include "LinkCommand.h"
#include "MessageBox.h"
#include "PortTransport.h"
#include "ProgramSettings.h"
#include "ProgressDialogAccess.h"
#include "ReplyWait.h"
#include "ShellState.h"
#include "frmInProgress.h"

double Identify_Retry_Stage = 0;

namespace {

constexpr qint32 IdentifyLimitMs = 75000;
constexpr qint32 SerialLimitMs = 7000;
constexpr int ErrorStyle = ui::vbCritical | ui::vbMsgBoxSetForeground;

// Without a dialog this does nothing, and the identification goes on unseen.
void showProgress(qint16 purpose)
{
    frmInProgress* progress = App_Main::InProgress();
    if (progress == nullptr) {
        return;
    }
    progress->set_Title(purpose == 1 ? QStringLiteral("Plot Capture") : QStringLiteral("Plot Upload"));
    progress->set_Label(QStringLiteral("Attempting communication with Handheld Product..."));
    progress->set_prog_bar_range(0, 100);
    progress->set_prog_bar_value(0);
    progress->show();
}

void showGettingInformation()
{
    if (frmInProgress* progress = App_Main::InProgress()) {
        progress->set_Label(QStringLiteral("Getting Handheld Product Information..."));
        progress->set_prog_bar_value(100);
    }
}

} // namespace

namespace KorvCapture {

LinkResult Identify_Instrument(
    CommControl& comm, QString& family, QString& model, QString& firmware, qint16 purpose)
{
    if (Comm_Port == 0) {
        ui::MsgBox(QStringLiteral("You must first select a COM port from the settings menu."), ErrorStyle,
            MsgBox_Title);
        return LINK_ERROR;
    }
    const qint64 start = APIDeclares::GetTickCount();
    showProgress(purpose);
    QByteArray reply;
    const LinkResult waited = SerialComm::Wait_Identify_Reply(comm, IdentifyLimitMs, reply);
    // An exchange shorter than 4 s is stretched by 2 s, whatever its result. An answer after 1 s
    // therefore returns after about 5 s, counting the second pause below.
    if (APIDeclares::GetTickCount() - start < 4000) {
        APIDeclares::Wait_ms(2000);
    }
    // Tested before the general failure, so an abort brings up no message box.
    if (Capture_State == CAPTURE_ABORT) {
        return LINK_ABORTED;
    }
    // A port error ends here too and reaches the caller as LINK_TIMEOUT.
    if (waited != LINK_OK) {
        ui::MsgBox(QStringLiteral("Could not access the Unit.  Verify that it is connected to COM%1.")
                       .arg(Comm_Port),
            ErrorStyle, MsgBox_Title);
        return LINK_TIMEOUT;
    }
    showGettingInformation();
    APIDeclares::Wait_ms(2000);
    // The three texts are written only on success; after a failure the caller's old values remain.
    family = Bytes2_To_Text(reply);
    model = identityModel(reply);
    firmware = identityFirmware(reply);
    App_Main::HideInProgress();
    return LINK_OK;
}

// Bytes 00 13 (hex) give "19". The size test keeps a short input apart from a real FF FF, which
// gives "65535".
QString Bytes2_To_Text(QByteArrayView bytes)
{
    return bytes.size() < 2 ? QString() : QString::number(qint64(SerialComm::Bytes2_To_Unsigned(bytes)));
}

} // namespace KorvCapture

namespace SerialComm {

LinkResult Wait_Identify_Reply(CommControl& comm, qint32 timeout_ms, QByteArray& reply)
{
    // The lambda looks up Comm_Handle at each call, so the second ask writes through the handle in
    // place after Open_Port.
    const IdentityRequest request {[] {
                                       const char identify = char(CMD_IDENTIFY);
                                       return Send_Bytes(Comm_Handle, QByteArrayView(&identify, 1)) == 1;
                                   },
        timeout_ms, Capture_Abort_Requested};
    IdentityAnswer answer = askIdentity(comm, request, reply);
    const bool unanswered = answer == IdentityAnswer::TimedOut || answer == IdentityAnswer::Aborted;
    // Bytes that form no identification, or a port error, do not lead to a retry. The stage
    // changes before the port is reopened, so a nested call could not start another one.
    if (Identify_Retry_Stage == 0 && unanswered && comm.inBufferCount() < IdentityReplyBytes) {
        Identify_Retry_Stage = 1.0;
        Open_Port(comm, Comm_Port, 115200, -1);
        Identify_Retry_Stage = 2.0;
        answer = askIdentity(comm, request, reply);
    }
    // Capture_State decides here, so even a complete answer is dropped once an abort is recorded.
    if (Capture_State == CAPTURE_ABORT) {
        return LINK_ABORTED;
    }
    switch (answer) {
    case IdentityAnswer::Received:
        return LINK_OK;
    case IdentityAnswer::PortError:
        return LINK_ERROR;
    default:
        // What came instead of an identification (the tail of an answer given up on, say) is
        // refused as no answer is.
        return LINK_TIMEOUT;
    }
}

LinkResult Get_Serial_Number(CommControl& comm, quint32& serial)
{
    if (Comm_Handle == nullptr) {
        return LINK_ERROR;
    }
    // As for the identification, an abort ends only the drain: DD is written all the same, and
    // the wait after it reports the abort.
    if (drainUntilQuiet(comm, SerialLimitMs, Capture_Abort_Requested) == DrainEnd::StillComing) {
        return LINK_TIMEOUT;
    }
    Comm_Handle->writeByte(char(CMD_GET_SERIAL_NUMBER));
    const WaitEnd end = waitForReply(
        comm, {ReplyCount::AtLeast, 4, SerialLimitMs, Capture_Abort_Requested}, APIDeclares::GetTickCount());
    if (end == WaitEnd::Aborted) {
        Capture_State = CAPTURE_ABORT;
        return LINK_ABORTED;
    }
    // Bytes 00 01 86 A0 (hex) give 100000. The double in between holds any 32-bit value exactly.
    if (end == WaitEnd::CountReached) {
        serial = quint32(Bytes4_To_Unsigned(comm.input()));
        return LINK_OK;
    }
    const QByteArray waiting = comm.input();
    // Checked only after the wait for four bytes has failed, so a four-byte serial number that
    // begins with EE is still read as a number.
    if (!waiting.isEmpty() && quint8(waiting[0]) == 0xEE) {
        serial = 0;
        return LINK_OK;
    }
    return LINK_TIMEOUT;
}

} // namespace SerialComm
