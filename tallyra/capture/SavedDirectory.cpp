/*
 * Reads the list of saved traces from the instrument into a table of entries. Both entry points
 * expect the request for their first reply to have been sent already. readBlock() collects a whole
 * reply, and a parser then cuts it into fixed-size records and fills the slots, polling for an
 * abort between them. The variant with auto-saves reads that block first and sends the directory
 * request itself. The progress window is shared by these steps and is reset for each block.
 */
#include "SavedDirectory.h"

#include "CaptureDates.h"

#include <QCoreApplication>

#include <APIDeclares.h>
#include <BigEndianFields.h>
#include <CaptureState.h>
#include <ProgressDialogAccess.h>
#include <ReplyWait.h>
#include <RequestSenders.h>
#include <frmInProgress.h>
#include <functional>
#include <optional>

namespace {

constexpr int EntryBytes = 41;
constexpr int CountBytes = 2;
constexpr int AutoSaveReplyBytes = 101;
constexpr int AutoSaveRecordBytes = 20;
constexpr int LargestCount = 32767;
constexpr qint64 FirstWaitMs = 4000;
constexpr qint64 RestWaitMs = 20000;
constexpr int StartPauseMs = 500;
constexpr int DirectorySettleMs = 1000;

void showProgress()
{
    if (frmInProgress* progress = App_Main::InProgress()) {
        progress->set_Title(QStringLiteral("Plot Capture"));
        progress->set_Label(QStringLiteral("Getting Saved Plot Info from Handheld Product... "));
        progress->set_prog_bar_range(0, 100);
        progress->set_prog_bar_value(0);
        progress->show();
    }
}

void setProgressRange(int maximum)
{
    if (frmInProgress* progress = App_Main::InProgress()) {
        progress->set_prog_bar_range(0, maximum);
    }
}

void setProgressValue(int value)
{
    if (frmInProgress* progress = App_Main::InProgress()) {
        progress->set_prog_bar_value(value);
    }
}

// Bytes first to last (1-based) of a record as trimmed text.
QString textField(QByteArrayView record, int first, int last)
{
    // Turns the 1-based, inclusive positions into an offset and a length: 4 to 13 means offset 3,
    // 10 bytes. The record must reach as far as last.
    return APIDeclares::To_Unicode(record.sliced(first - 1, last - first + 1));
}

QString defaultNameOf(const QDate& date)
{
    return QStringLiteral("S") + date.toString(QStringLiteral("yyyyMMdd"));
}

struct Block
{
    LinkResult result = LINK_FAILED;
    QByteArray reply;
};

// One directory block: the first bytes, then the rest of the size that they announce
// (nullopt: a size that cannot be), the settle and the last take.
Block readBlock(CommControl& comm, const std::function<std::optional<int>(const QByteArray&)>& expectedSize)
{
    showProgress();
    // Two bytes are enough to go on, because a plain directory starts with its entry count and the
    // full size follows from that.
    const WaitEnd first = waitForReply(comm,
        {ReplyCount::AtLeast, CountBytes, FirstWaitMs, Capture_Abort_Requested}, APIDeclares::GetTickCount());
    if (first == WaitEnd::Aborted) {
        return {LINK_ABORTED, {}};
    }
    if (first == WaitEnd::TimedOut) {
        return {LINK_TIMEOUT, {}};
    }
    Block block;
    block.reply = comm.input();
    const std::optional<int> expected = expectedSize(block.reply);
    if (!expected) {
        App_Main::HideInProgress();
        return {LINK_FAILED, {}};
    }
    WaitEnd rest = WaitEnd::CountReached;
    // Waits only for the missing bytes, under the longer limit. If the first take already holds
    // the expected size, this wait is skipped.
    if (block.reply.size() < *expected) {
        rest = waitForReply(comm,
            {ReplyCount::AtLeast, *expected - int(block.reply.size()), RestWaitMs, Capture_Abort_Requested},
            APIDeclares::GetTickCount());
    }
    // Lets trailing bytes arrive before the last take, so that the callers' length checks see them
    // too.
    APIDeclares::Wait_ms(DirectorySettleMs);
    block.reply += comm.input();
    if (rest == WaitEnd::Aborted || Capture_Abort_Requested()) {
        App_Main::HideInProgress();
        block.result = LINK_ABORTED;
    } else {
        block.result = rest == WaitEnd::TimedOut ? LINK_TIMEOUT : LINK_OK;
    }
    return block;
}

// Reads the same two bytes as plainExpectedSize(), which has already refused counts over 32767, so
// the narrowing cannot overflow.
qint16 countOf(const QByteArray& reply)
{
    return qint16(SerialComm::Bytes2_To_Unsigned(reply));
}

// The size follows from the count: 3 entries need 41 x 3 + 2 = 125 bytes, and an empty directory
// needs 2. The count is capped at the table's limit, so a longer directory is not waited for in
// full.
std::optional<int> plainExpectedSize(const QByteArray& reply)
{
    const float count = SerialComm::Bytes2_To_Unsigned(reply);
    if (count > LargestCount) {
        return std::nullopt;
    }
    return EntryBytes * qMin(int(count), MaxDirectoryEntries) + CountBytes;
}

// An entry holds the trace number in bytes 1 and 2, the mode in byte 3, then date, time and title.
// Bytes 22 to 25 are not read.
void parsePlainEntry(QByteArrayView entry, Saved_Trace_Entry& slot)
{
    slot.Date_Text = textField(entry, 4, 13);
    slot.Time_Text = textField(entry, 14, 21);
    slot.Date_Value = KorvCapture::Capture_Date_Value(slot.Date_Text, slot.Time_Text);
    slot.Listed = 0;
    // With an unreadable date the slot keeps the default name it had before.
    if (slot.Date_Value.isValid()) {
        slot.Default_Name = defaultNameOf(slot.Date_Value.date());
    }
    slot.Title = textField(entry, 26, 41);
    slot.Mode = qint16(quint8(entry[2]));
    const float number = SerialComm::Bytes2_To_Unsigned(entry);
    if (number <= LargestCount) {
        slot.Trace_Number = qint16(number);
    }
}

// Reads the plain directory once its request has been sent; the number of entries in plain.
LinkResult readPlainDirectory(CommControl& comm, SavedTraceTable& entries, qint16& plain)
{
    const Block block = readBlock(comm, plainExpectedSize);
    if (block.result != LINK_OK) {
        return block.result;
    }
    const qint16 count = qMin(countOf(block.reply), qint16(MaxDirectoryEntries));
    const int expected = EntryBytes * count + CountBytes;
    // The reply is measured in 16-bit units against the expected bytes, so a longer directory
    // passes and is read as its first 400 entries.
    if (block.reply.size() / 2 - 1 > expected) {
        return LINK_SHORT;
    }
    setProgressRange(count);
    for (int k = 1; k <= count; ++k) {
        // Lets the window handle events, so that a cancel made during the loop can be seen by the
        // next check.
        QCoreApplication::processEvents();
        if (Capture_Abort_Requested()) {
            App_Main::HideInProgress();
            return LINK_ABORTED;
        }
        // Entries are counted from 1 and the table is filled from slot 1: entry 2 starts at byte 2
        // + 41 = 43.
        const qsizetype at = CountBytes + qsizetype(EntryBytes) * (k - 1);
        parsePlainEntry(QByteArrayView(block.reply).sliced(at, EntryBytes), entries[size_t(k)]);
        setProgressValue(k);
    }
    plain = count;
    return LINK_OK;
}

// The five auto-save records into slots 500 to 504; the number of filled slots.
std::optional<qint16> parseAutoSaveSlots(const QByteArray& reply, SavedTraceTable& entries)
{
    setProgressRange(AutoSaveSlotCount);
    qint16 filled = 0;
    for (int k = 1; k <= AutoSaveSlotCount; ++k) {
        QCoreApplication::processEvents();
        if (Capture_Abort_Requested()) {
            App_Main::HideInProgress();
            return std::nullopt;
        }
        // Five records of 20 bytes take up 100 of the 101 reply bytes; the last byte is not
        // parsed.
        const QByteArrayView record
            = QByteArrayView(reply).sliced(AutoSaveRecordBytes * (k - 1), AutoSaveRecordBytes);
        Saved_Trace_Entry& slot = entries[size_t(FirstAutoSaveSlot + k - 1)];
        slot.Date_Text = textField(record, 4, 12);
        slot.Time_Text = textField(record, 13, 20);
        slot.Date_Value = KorvCapture::Capture_Date_Value(slot.Date_Text, slot.Time_Text);
        slot.Listed = 0;
        // A time that starts with "--" marks an unused auto-save. Its date and time are stored,
        // but name, title and mode stay as they were and it is not counted. A used one with an
        // invalid date is named after the zero date.
        if (!slot.Time_Text.startsWith(QStringLiteral("--"))) {
            slot.Default_Name = defaultNameOf(
                slot.Date_Value.isValid() ? slot.Date_Value.date() : KorvCapture::Zero_Capture_Date());
            slot.Title = QStringLiteral("Auto Save %1").arg(k - 1);
            slot.Mode = AutoSaveSpectrogramMode;
            ++filled;
        }
        setProgressValue(k);
    }
    return filled;
}

} // namespace

namespace KorvCapture {

// Leaves count untouched unless the whole directory was read, though entries may already be partly
// filled after an abort.
LinkResult Read_Directory(CommControl& comm, SavedTraceTable& entries, qint16& count)
{
    APIDeclares::Wait_ms(StartPauseMs);
    qint16 plain = 0;
    const LinkResult result = readPlainDirectory(comm, entries, plain);
    if (result == LINK_OK) {
        count = plain;
        App_Main::HideInProgress();
    }
    return result;
}

LinkResult Read_Directory_With_AutoSave(CommControl& comm, SavedTraceTable& entries, qint16& count)
{
    const Block block
        = readBlock(comm, [](const QByteArray&) { return std::optional<int>(AutoSaveReplyBytes); });
    if (block.result != LINK_OK) {
        return block.result;
    }
    // One byte beyond the expected 101 is accepted; from 103 on the reply is refused.
    if (block.reply.size() - 1 > AutoSaveReplyBytes) {
        return LINK_SHORT;
    }
    const std::optional<qint16> filled = parseAutoSaveSlots(block.reply, entries);
    if (!filled) {
        return LINK_ABORTED;
    }
    // Set before the second request, so a directory that then fails still leaves the number of
    // auto-saves in count. On success it becomes the sum, for example 12 + 3 = 15. That is a
    // number of entries and not a last index, as the auto-saves sit in slots of their own.
    count = *filled;
    SerialComm::Request_Directory(comm);
    qint16 plain = 0;
    const LinkResult result = readPlainDirectory(comm, entries, plain);
    if (result == LINK_OK) {
        count = qint16(plain + *filled);
        App_Main::HideInProgress();
    }
    return result;
}

} // namespace KorvCapture
