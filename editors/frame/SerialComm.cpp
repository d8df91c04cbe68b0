/*
 * Talks to the instrument over a serial port that belongs to the caller, which must outlive this
 * object. Commands and records all pass through write, which sets the pace and holds back the
 * abort question; the answers are then collected by polling the input buffer. Bytes left from an
 * earlier exchange would count as an answer, so most requests empty the input before they send.
 * Send_Record and Wait_Acknowledgement do not, and are to be called one right after the other, as
 * Send_Acknowledged does.
 */
#include "SerialComm.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <APIDeclares.h>
#include <Clock.h>
#include <ComDevice.h>
#include <IdentityReply.h>
#include <MessageBox.h>
#include <ReplyWait.h>
#include <algorithm>
#include <frmInProgress.h>
#include <utility>

namespace editorframe {

namespace {

// The longest that Close_Port waits for an instrument that does not answer.
constexpr qint32 CloseExitLimitMs = 500;
// An answer of one byte stands alone for this long: some twenty byte times at 9600 baud, and
// longer than a USB adapter holds back what it has received.
constexpr qint64 AcknowledgementSettleMs = 20;

void pumpEvents()
{
    QCoreApplication::processEvents();
}

} // namespace

SerialComm::SerialComm(CommControl& comm, PortStyle style)
    : comm_(comm)
    , style_(style)
{
}

bool SerialComm::Open_Port(qint16 port_no, bool report_failure)
{
    if (port_no == 0)
        return false;
    comm_.setCommPort(port_no);
    pumpEvents();
    bool opened = comm_.setSettings(QStringLiteral("9600,N,8,1"));
    pumpEvents();
    // The port is opened only after its settings were accepted; either failure ends in the same
    // message.
    if (opened) {
        opened = comm_.open();
        pumpEvents();
    }
    if (!opened) {
        if (report_failure)
            ui::MsgBox(QStringLiteral("Could not open COM%1.").arg(port_no),
                ui::vbOKOnly | style_.openFailureStyle, QStringLiteral("Communications Error"));
        return false;
    }
    comm_.input();
    return true;
}

IdentifyStatus SerialComm::Wait_Identify_Reply(qint32 timeout_ms, QByteArray& reply)
{
    reply.clear();
    if (!comm_.isOpen())
        return IdentifyStatus::PortError;
    // askIdentity sends through this lambda, so the command keeps the port style's pace.
    const IdentityRequest request {
        [this] { return Send_Bytes(QByteArrayView(&CMD_IDENTIFY, 1)); }, timeout_ms};
    switch (askIdentity(comm_, request, reply)) {
    case IdentityAnswer::Received:
        return IdentifyStatus::Received;
    case IdentityAnswer::PortError:
        return IdentifyStatus::PortError;
    default:
        // Bytes that are no identification are taken for no answer.
        return IdentifyStatus::TimedOut;
    }
}

ExitAnswer SerialComm::Send_Exit_Remote(qint32 timeout_ms)
{
    // Emptying the buffers first keeps an old byte from being counted as the answer below.
    if (!Clear_Buffers() || !Send_Bytes(QByteArrayView(&CMD_EXIT_REMOTE, 1)))
        return ExitAnswer::PortError;
    const qint64 start = APIDeclares::GetTickCount();
    if (waitForReply(comm_, {ReplyCount::AtLeast, 1, timeout_ms}, start) != WaitEnd::CountReached)
        return ExitAnswer::TimedOut;
    const QByteArray answer = comm_.input();
    // Only the last byte counts: 06 FF is EchoedExit, FF 06 is OtherByte.
    return answer.endsWith(CMD_EXIT_REMOTE) ? ExitAnswer::EchoedExit : ExitAnswer::OtherByte;
}

void SerialComm::Close_Port()
{
    Send_Exit_Remote(CloseExitLimitMs);
    comm_.close();
}

void SerialComm::Close_If_Open()
{
    if (comm_.isOpen())
        Close_Port();
}

void SerialComm::Leave_Remote(qint32 timeout_ms)
{
    if (!comm_.isOpen())
        return;
    // Close_Port sends the exit command again with its own limit, so a silent instrument costs
    // timeout_ms plus 500 ms.
    Send_Exit_Remote(timeout_ms);
    Close_Port();
}

bool SerialComm::Clear_Buffers()
{
    // Two separate calls, since a single && would leave the output buffer full when clearing the
    // input fails.
    const bool input = comm_.clearInBuffer();
    const bool output = comm_.clearOutBuffer();
    return input && output;
}

void SerialComm::setProgress(frmInProgress* progress)
{
    progress_ = progress;
}

pacedwrite::Outcome SerialComm::write(QList<pacedwrite::Stretch> stretches)
{
    serial::SerialPort* port = comm_.handle();
    if (!port)
        return {};
    // Replaces whatever byte pause the caller put in a stretch, so one port keeps one pace.
    for (pacedwrite::Stretch& stretch : stretches)
        stretch.bytePauseMs = style_.bytePauseMs;
    // The bytes of one write are one command or record: a question between two of them would cut
    // it, and the instrument takes what follows a pause as new commands.
    const AbortQuestionHold whole(progress_.data());
    return pacedwrite::write(*port, stretches);
}

bool SerialComm::Send_Bytes(QByteArrayView data)
{
    return Send_Stretches({{.bytes = data.toByteArray()}});
}

bool SerialComm::Send_Stretches(QList<pacedwrite::Stretch> stretches)
{
    return write(std::move(stretches)).written;
}

std::optional<QByteArray> SerialComm::Request_Reply(QByteArrayView request, int length, qint64 limit_ms)
{
    pumpEvents();
    comm_.input();
    Send_Bytes(request);
    const qint64 start = APIDeclares::GetTickCount();
    if (waitForReply(comm_, {ReplyCount::AtLeast, length, limit_ms}, start) != WaitEnd::CountReached)
        return std::nullopt;
    // The wait also ends with too many bytes: with length 4 and 5 waiting the reply is refused,
    // and the bytes stay in the buffer until something reads or clears it.
    if (comm_.inBufferCount() != length)
        return std::nullopt;
    return comm_.input();
}

bool SerialComm::Send_Acknowledged(const QList<QByteArray>& pieces, qint64 limit_ms)
{
    pumpEvents();
    comm_.input();
    // One record for all the pieces, so that they go out in a single write and only the very last
    // byte looks for an early answer.
    QList<pacedwrite::Stretch> record;
    for (const QByteArray& piece : pieces)
        record.append({.bytes = piece});
    return Send_Record(record) && Wait_Acknowledgement(limit_ms);
}

bool SerialComm::Send_Record(QList<pacedwrite::Stretch> stretches)
{
    // The instrument cannot have answered the record before its last byte: look just before it.
    const auto last = std::find_if(stretches.crbegin(), stretches.crend(),
        [](const pacedwrite::Stretch& stretch) { return !stretch.bytes.isEmpty(); });
    // With no bytes in any stretch there is nothing to split, and the list goes out as it came.
    if (last != stretches.crend()) {
        // base() of a reverse iterator points one past the element found, hence the - 1: for
        // stretches of 3, 2 and 0 bytes it gives index 1.
        const qsizetype at = std::distance(stretches.cbegin(), last.base()) - 1;
        pacedwrite::Stretch& record = stretches[at];
        // Ten bytes with a pause of 50 ms become nine with none and one that carries the pause and
        // the ends. Left on the first part, the pause would fall inside the record, before its
        // last byte.
        pacedwrite::Stretch lastByte {.bytes = record.bytes.last(1),
            .pauseAfterMs = std::exchange(record.pauseAfterMs, 0),
            .looksForEarlyAnswer = true,
            .ends = std::exchange(record.ends, {})};
        record.bytes.chop(1);
        // The insert may move the list's elements, so the reference record must not be used after
        // it.
        stretches.insert(at + 1, std::move(lastByte));
    }
    const pacedwrite::Outcome outcome = write(std::move(stretches));
    return outcome.written && !outcome.answeredEarly;
}

bool SerialComm::Wait_Acknowledgement(qint64 limit_ms)
{
    const qint64 start = APIDeclares::GetTickCount();
    if (waitForReply(comm_, {ReplyCount::AtLeast, 1, limit_ms}, start) != WaitEnd::CountReached)
        return false;
    // The result is not needed: a second byte merely ends the wait early, and the comparison below
    // then fails because the input is longer than one byte.
    waitForReply(comm_, {ReplyCount::MoreThan, 1, AcknowledgementSettleMs}, APIDeclares::GetTickCount());
    return comm_.input() == QByteArrayView(&ACKNOWLEDGED, 1);
}

std::optional<QByteArray> SerialComm::Read_List_Block(
    const std::function<std::optional<qsizetype>(const QByteArray& head)>& wholeLength, qint64 quiet_ms)
{
    QByteArray reply;
    qint64 lastByteMs = APIDeclares::GetTickCount();
    for (;;) {
        const qint64 now = APIDeclares::GetTickCount();
        if (comm_.inBufferCount() > 0) {
            reply += comm_.input();
            lastByteMs = now;
        }
        // Asked again on each poll with everything read so far, since the bytes that announce the
        // length may arrive in pieces.
        const std::optional<qsizetype> whole = wholeLength(reply);
        // Bytes beyond the announced length are returned too, not cut off.
        if (whole && reply.size() >= *whole)
            return reply;
        // Each arrival restarts this limit, so a long list may take any time in total as long as
        // its gaps stay within quiet_ms.
        if (now - lastByteMs > quiet_ms)
            return std::nullopt;
        timing::clock().waitMs(1);
    }
}

bool SerialComm::Port_Exists(qint16 port)
{
    CommControl probe;
    probe.setCommPort(port);
    if (probe.open()) {
        // Closed at once, so that the probe does not keep the port from the caller.
        probe.close();
        return true;
    }
    // A port held by another program or refusing its settings still exists.
    return QFileInfo::exists(serial::comDevicePath(port));
}

} // namespace editorframe
