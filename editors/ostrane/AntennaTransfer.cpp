/*
 * Runs the query and the upload of antennas over the frame's serial port. Both hand their texts
 * and member functions to one shared sequence that opens the port, identifies the instrument, runs
 * the exchange and picks the completed, cancelled or failed ending. The identity is stored before
 * the exchange starts, since the requests and records take their layout from it. Cancelling
 * arrives through the frame's abort flag, which is read again after each blocking step, and
 * Freq_Range_Error tells the failed ending that the user already knows the reason.
 */
#include "AntennaTransfer.h"

#include "frmDocument.h"

#include <QCoreApplication>

#include <APIDeclares.h>
#include <Conversation.h>
#include <EditorFrame.h>
#include <MessageBox.h>
#include <NamesOnTheWire.h>
#include <Numbers.h>
#include <ReplyWait.h>
#include <SerialComm.h>
#include <WaitCursor.h>
#include <frmInProgress.h>

namespace ostrane {

namespace transfer {

constexpr qint32 IdentifyLimitMs = 10000;
constexpr qint32 ExitLimitMs = 10000;
constexpr qint64 ReplyLimitMs = 5000;
constexpr int CancelPauseMs = 2000;
const QString UploadTitle = QStringLiteral("Antenna Factors Upload");
const QString CountTitle = QStringLiteral("Antenna Upload");

} // namespace transfer

AntennaTransfer::AntennaTransfer(editorframe::EditorFrame& frame, frmDocument& document)
    : frame_(frame)
    , document_(document)
    , serial_(frame.serial())
    , progress_(frame.progress())
{
}

void AntennaTransfer::queryMessage(const QString& text) const
{
    ui::MsgBox(text, ui::vbOKOnly, frame_.profile().programTitle);
}

void AntennaTransfer::uploadMessage(const QString& text) const
{
    ui::MsgBox(text, ui::vbOKOnly | ui::vbExclamation | ui::vbMsgBoxSetForeground, transfer::UploadTitle);
}

void AntennaTransfer::refillGrid()
{
    document_.Fill_Antenna_Grid();
}

void AntennaTransfer::queryFailed()
{
    queryMessage(QStringLiteral("An Error occurred during antenna query!"));
}

// Stays silent when the upload was refused or declined with its own message, so that the user is
// not sent to check a cable that is not at fault.
void AntennaTransfer::uploadFailed()
{
    if (!Freq_Range_Error)
        uploadMessage(QStringLiteral("An Error occurred during antenna factors upload!\r\n"
                                     "Please check your cable connection and try again."));
}

void AntennaTransfer::Proc_Query()
{
    const bool completed = converse({QStringLiteral("Query Antenna Factors"),
        QStringLiteral("Querying Antenna Factors..."), QStringLiteral("Antenna query completed!"),
        QStringLiteral("Antenna query cancelled!"), &AntennaTransfer::queryMessage,
        &AntennaTransfer::Query_all_antenna, &AntennaTransfer::refillGrid, &AntennaTransfer::queryFailed});
    // By now converse has refilled the grid, so the selection is made on the new contents; a
    // cancelled or failed query leaves it alone.
    if (completed)
        document_.grid().cells().select(1, 1, 1, 1);
}

void AntennaTransfer::Proc_Upload()
{
    // An upload only reads the table, so it has no grid to refill and passes noEnding.
    converse({QStringLiteral("Uploading Antenna Factors"), QStringLiteral("Uploading Antenna Factors..."),
        QStringLiteral("Antenna Factors upload completed!"),
        QStringLiteral("Antenna Factors upload cancelled!"), &AntennaTransfer::uploadMessage,
        &AntennaTransfer::Upload_all_antenna, &AntennaTransfer::noEnding, &AntennaTransfer::uploadFailed});
}

bool AntennaTransfer::converse(const Conversation& conversation)
{
    // This has to stay a reference: the flag turns to -1 while the calls below are running, and a
    // copy would never show it. Both flags are reset here because a value left from the last
    // conversation would cancel this one or silence its failure message.
    qint16& abortFlag = frame_.Abort_Flag();
    abortFlag = 0;
    Freq_Range_Error = false;
    progress_.set_Title(conversation.caption);
    progress_.set_Label(QStringLiteral("Connecting to Handheld Product..."));
    progress_.set_prog_bar_range(0, 100);
    progress_.set_prog_bar_value(0);
    progress_.Set_on_top(-1);
    const WaitCursor busy;
    const auto say = [&](const QString& text) { (this->*conversation.say)(text); };
    // The port is closed at once and without the leave-remote step of the failed ending. The
    // progress window stays up during the pause and is gone before the message appears.
    const auto cancelled = [&] {
        serial_.Close_If_Open();
        APIDeclares::Wait_ms(transfer::CancelPauseMs);
        progress_.hide();
        (this->*conversation.after)();
        say(conversation.cancelled);
        return false;
    };
    // Leaving remote mode comes first and may take up to its 10000 ms limit. The grid is refreshed
    // before the message, so antennas read before a query failed are already visible.
    const auto failed = [&] {
        serial_.Leave_Remote(transfer::ExitLimitMs);
        progress_.hide();
        (this->*conversation.after)();
        (this->*conversation.failed)();
        return false;
    };
    const bool opened = serial_.Open_Port(frame_.commPort(), true);
    // Asked before the result of the opening, so that a cancel during that step is reported as a
    // cancel and not as a failure. The later steps keep the same order.
    if (abortFlag == -1)
        return cancelled();
    // A port that did not open ends the conversation before anything is asked.
    if (!opened)
        return failed();
    QByteArray identification;
    const editorframe::IdentifyStatus status
        = serial_.Wait_Identify_Reply(transfer::IdentifyLimitMs, identification);
    if (abortFlag == -1)
        return cancelled();
    // This ending has its own message and skips the after and failed steps: no exchange has run,
    // so the table is unchanged and the general error text would only add a second message.
    if (status == editorframe::IdentifyStatus::TimedOut) {
        progress_.Set_on_top(0);
        progress_.hide();
        say(QStringLiteral("Error establishing communication with Handheld Product!"));
        serial_.Close_If_Open();
        return false;
    }
    if (status != editorframe::IdentifyStatus::Received)
        return failed();
    // Must precede the exchange, which asks unit_ for the reply length and the record layout.
    unit_ = antennarecords::UnitIdentity::of(identification);
    progress_.set_Label(conversation.exchangeLabel);
    const qint16 result = (this->*conversation.exchange)();
    // An exchange stopped by the user also returns 0, so testing the result first would turn a
    // cancel into a failure.
    if (abortFlag == -1)
        return cancelled();
    if (result != -1)
        return failed();
    progress_.hide();
    // Goes out over the port and therefore comes before Close_Port.
    serial_.Send_Exit_Remote(transfer::ExitLimitMs);
    (this->*conversation.after)();
    serial_.Close_Port();
    say(conversation.completed);
    return true;
}

bool AntennaTransfer::waitForBytes(int count)
{
    // The start time is taken on each call, so the head and the rest of a reply each have their
    // own 5000 ms. Any end of the wait other than the full count gives false.
    return waitForReply(serial_.comm(), {ReplyCount::AtLeast, count, transfer::ReplyLimitMs},
               APIDeclares::GetTickCount())
        == WaitEnd::CountReached;
}

std::optional<QByteArray> AntennaTransfer::requestAntenna(int n)
{
    const bool extended = unit_.extendedLayout();
    // The result is dropped on purpose: bytes left from an earlier exchange would otherwise be
    // read as the start of this reply.
    serial_.comm().input();
    serial_.Send_Bytes(QByteArray(1, antennarecords::CMD_GET_ANTENNA) + char(n));
    if (!waitForBytes(antennarecords::headLength(extended)))
        return std::nullopt;
    // May hold more than the head, so the remainder is reckoned from what was actually taken. For
    // a 38-byte reply of which 25 bytes are in, the next wait is for 13; when all has arrived,
    // there is no second wait.
    QByteArray reply = serial_.comm().input();
    const int missing = antennarecords::replyLength(reply, extended) - int(reply.size());
    if (missing > 0) {
        if (!waitForBytes(missing))
            return std::nullopt;
        reply += serial_.comm().input();
    }
    return reply;
}

qint16 AntennaTransfer::Query_all_antenna()
{
    progress_.set_prog_bar_range(0, AntennaCount);
    progress_.set_prog_bar_value(0);
    // Asked only for its first byte, the number of antennas; the loop requests antenna 1 again
    // together with the others.
    const std::optional<QByteArray> first = requestAntenna(1);
    if (!first)
        return 0;
    int count = quint8(first->at(0));
    // A count of 4 reads four antennas, whereas 0 or 12 reads ten, as many as the table has
    // positions.
    if (count > AntennaCount || count == 0)
        count = AntennaCount;
    AntennaTable& table = document_.Local_Antenna_Header();
    for (int n = 1; n <= count; ++n) {
        const std::optional<QByteArray> reply = requestAntenna(n);
        if (!reply)
            return 0;
        const auto antenna = antennarecords::readReply(*reply, unit_.extendedLayout());
        if (!antenna)
            return 0;
        // Each antenna goes straight into the document's table, so a failure at antenna 5 leaves 1
        // to 4 as newly read.
        AntennaEntry& entry = table[size_t(n)];
        entry.Name = antenna->name;
        // The reply's points start at 0 and the table's at 1.
        for (size_t i = 0; i < antenna->points.size(); ++i) {
            entry.Frequency[i + 1] = antenna->points[i].first;
            entry.Factor[i + 1] = antenna->points[i].second;
        }
        Derive_Gains(entry);
        if (antenna->tooManyPoints)
            return 0;
        progress_.set_prog_bar_value(n);
    }
    return -1;
}

void AntennaTransfer::refuse(const antennarecords::RecordRefusal& refusal, int n)
{
    using antennarecords::RecordStop;
    // Each case gives its own message and sets Freq_Range_Error, which keeps uploadFailed quiet
    // afterwards. A new stop reason needs both.
    switch (refusal.stop) {
    case RecordStop::FrequencyRange:
        progress_.hide();
        ui::MsgBox(
            QStringLiteral(" Selected Antenna list doesn't match the frequency range of Handheld product"),
            ui::vbOKOnly | ui::vbCritical, QStringLiteral("Antenna Editor Erro Message"));
        Freq_Range_Error = true;
        break;
    case RecordStop::NegativeFactor:
        ui::MsgBox(QStringLiteral(
                       " Sorry, negative antenna factor is not supported in this Model/Firmware version."),
            ui::vbOKOnly | ui::vbInformation, frame_.profile().programTitle);
        // Refused before anything was sent: the cable connection is not to blame.
        Freq_Range_Error = true;
        break;
    case RecordStop::DoesNotFit:
        ui::MsgBox(QStringLiteral("Antenna %1, point %2: the value does not fit the instrument's record.")
                       .arg(n)
                       .arg(refusal.point),
            ui::vbOKOnly | ui::vbCritical, transfer::UploadTitle);
        Freq_Range_Error = true;
        break;
    }
}

// The gaps of all antennas are gathered into one question. Frequencies 30, 0, 50, 60 are reported
// as point 2 without a frequency and two set points after it.
bool AntennaTransfer::agreesToUncountedPoints(int count)
{
    const AntennaTable& table = document_.Local_Antenna_Header();
    QString gaps;
    for (int n = 1; n <= count; ++n) {
        const int uncounted = Uncounted_Points(table, n);
        if (uncounted == 0)
            continue;
        const int gap = Count_Points(table, n) + 1;
        const QString name = table[size_t(n)].Name.trimmed();
        gaps += QStringLiteral(
            "Antenna %1%2: point %3 has no frequency; the %4 set point%5 after it %6 not uploaded.\r\n")
                    .arg(n)
                    .arg(name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name))
                    .arg(gap)
                    .arg(uncounted)
                    .arg(uncounted == 1 ? QString() : QStringLiteral("s"))
                    .arg(uncounted == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    }
    if (gaps.isEmpty())
        return true;
    return editorframe::askOverProgress(progress_,
               gaps
                   + QStringLiteral(
                       "\r\nSort in Edit Factors moves the points without a frequency to the end.\r\n"
                       "Upload the antennas as they stand?"),
               ui::vbYesNo | ui::vbQuestion, transfer::CountTitle)
        == ui::vbYes;
}

// The position goes along with each name, numbered from 1 as the user sees it.
bool AntennaTransfer::agreesToNamesSent(int count)
{
    const AntennaTable& table = document_.Local_Antenna_Header();
    QList<editorframe::OutgoingName> names;
    for (int n = 1; n <= count; ++n)
        names.append({n, table[size_t(n)].Name});
    return editorframe::NamesOnTheWire(
        names, {antennarecords::NameBytes, QStringLiteral("antenna"), QStringLiteral("Name")})
        .told(transfer::CountTitle, &progress_);
}

qint16 AntennaTransfer::Upload_all_antenna()
{
    progress_.set_prog_bar_range(0, AntennaCount);
    progress_.set_prog_bar_value(0);
    // Needed only for its first byte, which says how many antennas the instrument holds.
    const std::optional<QByteArray> first = requestAntenna(1);
    if (!first)
        return 0;
    const int count = std::min<int>(quint8(first->at(0)), AntennaCount);
    // A notice with OK alone: its answer is not used and the upload goes on with the smaller
    // count.
    if (count < AntennaCount)
        editorframe::askOverProgress(progress_,
            QStringLiteral("Warning - Only the first ") + text::strText(count)
                + QStringLiteral(" Antenna will be uploaded!"),
            ui::vbOKOnly | ui::vbExclamation, transfer::CountTitle);
    // The names are asked about only once the gaps are agreed to, so declining the first question
    // ends the upload without a second.
    if (!agreesToUncountedPoints(count) || !agreesToNamesSent(count)) {
        // Nothing went out and the user knows why: no failure message follows.
        Freq_Range_Error = true;
        return 0;
    }
    // Every record is judged before the first goes out, so that a refusal leaves the
    // instrument's list as it was.
    QList<QByteArray> records;
    // A refusal at any antenna returns from here, while the records built so far exist only in
    // this list.
    for (int n = 1; n <= count; ++n) {
        const auto record = antennarecords::uploadRecord(document_.Local_Antenna_Header(), n, unit_);
        if (const auto* refusal = std::get_if<antennarecords::RecordRefusal>(&record)) {
            refuse(*refusal, n);
            return 0;
        }
        records.append(std::get<QByteArray>(record));
    }
    // From here the bar runs to the number actually sent, so it is full after the last record even
    // when that is fewer than ten.
    progress_.set_prog_bar_range(0, count);
    for (int n = 1; n <= count; ++n) {
        progress_.set_Label(QStringLiteral("Sending Antenna ") + text::strText(n) + QStringLiteral(" of ")
            + text::strText(count));
        const QByteArray command(1, antennarecords::CMD_PUT_ANTENNA);
        if (!editorframe::sendWholeRecord(frame_, {command, records[n - 1]}, transfer::ReplyLimitMs,
                recordsAfter(n, count)))
            return 0;
        progress_.set_prog_bar_value(n);
        // A cancel is noticed between records, after the current one has gone out. The 0 returned
        // does not show as a failure, because converse looks at the abort flag first.
        if (frame_.Abort_Flag() == -1)
            return 0;
    }
    return -1;
}

} // namespace ostrane
