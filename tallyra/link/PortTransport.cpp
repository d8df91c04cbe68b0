/*
 * Opens and closes the serial port and sends the outgoing bytes. Send_Bytes cuts its data into
 * stretches, Send_Stretches gives them the common pace, and the paced writer puts them on the
 * line. Open_Port sets Comm_Handle and Close_Port clears it, so sending through that handle works
 * only between the two.
 */
#include "PortTransport.h"

#include "APIDeclares.h"
#include "CaptureState.h"
#include "Identification.h"
#include "LinkCommand.h"
#include "MessageBox.h"
#include "PacedWriter.h"
#include "ProgressDialogAccess.h"
#include "ReplyWait.h"
#include "TraceStore.h"
#include "frmInProgress.h"

#include <QCoreApplication>

#include <array>

CommControl Comm_Control;
serial::SerialPort* Comm_Handle = nullptr;

namespace SerialComm {

namespace {

const QString CommunicationsError = QStringLiteral("Communications Error");
constexpr int WarningStyle = ui::vbExclamation | ui::vbMsgBoxSetForeground;
constexpr qint16 RssiMode = 59;

// Pending events run inside this call, so slots and timers can fire in the middle of an opening.
void pumpEvents()
{
    QCoreApplication::processEvents();
}

constexpr int BytePauseMs = 2;

// A long RSSI record moves the bar as it goes out: the byte numbers at which it does, from 1,
// and the bar's values there.
QList<pacedwrite::Stretch> withRssiProgress(QByteArrayView data)
{
    static constexpr std::array<std::pair<int, int>, 6> Marks {
        {{500, 30}, {800, 40}, {1200, 50}, {2000, 60}, {2500, 70}, {3000, 80}}};
    QList<pacedwrite::Stretch> stretches;
    qsizetype start = 0;
    // Ends the running stretch just before the 0-based offset and starts the next one there.
    const auto cutBefore = [&](qsizetype end) {
        stretches.append({.bytes = data.sliced(start, end - start).toByteArray()});
        start = end;
    };
    // For 900 bytes the list becomes 499 bytes, an empty stretch that sets the bar to 30, 300
    // bytes, an empty stretch that sets it to 40, and the last 101 bytes.
    if (App_Main::InProgress() != nullptr && Public_Trace_Header[0].MeasMode == RssiMode) {
        for (const auto& [mark, value] : Marks) {
            // The marks ascend, so the first one past the end stops the loop; exactly 500 bytes
            // still reach the first mark.
            if (mark > data.size())
                break;
            cutBefore(mark - 1);
            stretches.append({.begins = [barValue = value] {
                // The dialog is looked up again when the stretch begins, as it may have gone since
                // the list was built.
                if (frmInProgress* progress = App_Main::InProgress())
                    progress->set_prog_bar_value(barValue);
            }});
        }
    }
    // Without marks this one stretch holds all the data.
    cutBefore(data.size());
    return stretches;
}

bool openSteps(CommControl& comm, qint16 port_no)
{
    const bool retrying = Identify_Retry_Stage == 1.0;
    if (!retrying) {
        comm.setCommPort(port_no);
    }
    pumpEvents();
    if (!comm.setSettings(retrying ? QStringLiteral("115200,N,8,1") : QStringLiteral("9600,N,8,1"))) {
        return false;
    }
    pumpEvents();
    pumpEvents();
    const bool opened = comm.open();
    pumpEvents();
    return opened;
}

} // namespace

LinkResult Open_Port(CommControl& comm, qint16 port_no, qint32, qint16 show_errors)
{
    // Port 0 means none is chosen; this message appears whatever show_errors says.
    if (port_no == 0) {
        ui::MsgBox(QStringLiteral("Please first select a COM Port from\rthe Settings menu."), WarningStyle,
            CommunicationsError);
        return LINK_ERROR;
    }
    if (!openSteps(comm, port_no)) {
        if (show_errors == -1) {
            ui::MsgBox(
                QStringLiteral("Could not open COM%1.").arg(port_no), WarningStyle, CommunicationsError);
        }
        return LINK_ERROR;
    }
    // Bytes already waiting are dropped, so they cannot pass for the first reply.
    comm.input();
    Comm_Handle = comm.handle();
    return LINK_OK;
}

qint16 Close_Port(CommControl& comm)
{
    // The result is ignored: an instrument that does not answer must not keep the port open.
    Send_Exit_Remote(comm, 500);
    comm.close();
    Comm_Handle = nullptr;
    return 1;
}

qint16 Send_Exit_Remote(CommControl& comm, qint32 timeout_ms)
{
    if (Clear_Buffers(comm) != LINK_OK) {
        return LINK_ERROR;
    }
    const char exitRemote = char(CMD_EXIT_REMOTE);
    if (Send_Bytes(comm.handle(), QByteArrayView(&exitRemote, 1)) != 1) {
        return LINK_ERROR;
    }
    // The clock starts after the write, so sending does not use up the time allowed for the
    // answer.
    const qint64 start = APIDeclares::GetTickCount();
    switch (waitForReply(comm, {ReplyCount::AtLeast, 1, timeout_ms, Capture_Abort_Requested}, start)) {
    case WaitEnd::Aborted:
        return LINK_ABORTED;
    case WaitEnd::TimedOut:
        return 0;
    case WaitEnd::CountReached:
        break;
    }
    // The answer counts only as a sign of life; its content is discarded.
    comm.input();
    return 1;
}

LinkResult Clear_Buffers(CommControl& comm)
{
    return comm.clearInBuffer() && comm.clearOutBuffer() ? LINK_OK : LINK_ERROR;
}

qint16 Send_Bytes(serial::SerialPort* handle, QByteArrayView data)
{
    return Send_Stretches(handle, withRssiProgress(data));
}

qint16 Send_Stretches(serial::SerialPort* handle, QList<pacedwrite::Stretch> stretches)
{
    if (handle == nullptr) {
        return LINK_ERROR;
    }
    for (pacedwrite::Stretch& stretch : stretches) {
        stretch.bytePauseMs = BytePauseMs;
    }
    // The bytes of one write are one command or record: a question standing between two of
    // them would cut it, and the instrument takes what follows a pause as new commands.
    const AbortQuestionHold whole(App_Main::InProgress());
    return pacedwrite::write(*handle, stretches).written ? 1 : LINK_ERROR;
}

} // namespace SerialComm
