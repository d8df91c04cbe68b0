/*
 * Runs the query and upload of the waveguide list, each as a conversation whose list step is
 * supplied here. Identification stores the model first, and the list step then chooses between the
 * block form and one exchange per entry. An upload settles how many rows go out and has their
 * values and names checked before it sends the first byte of the list. The header and count of the
 * block form are kept in globals shared by query and upload, so a block upload sends back the
 * header that the last block query read.
 */
#include "WaveguideTransfer.h"

#include "WaveguideGlobals.h"
#include "WaveguideRecords.h"

#include <APIDeclares.h>
#include <Codepage.h>
#include <Conversation.h>
#include <EditorFrame.h>
#include <FilledRows.h>
#include <MessageBox.h>
#include <NamesOnTheWire.h>
#include <Numbers.h>
#include <SerialComm.h>
#include <algorithm>
#include <frmInProgress.h>

namespace waveguide {

namespace {

constexpr qint64 ReplyLimitMs = 2000;
constexpr int BlockPauseMs = 15000;
constexpr qint64 AcknowledgementLimitMs = 5000;
constexpr int RecordPauseMs = 20;
constexpr int ListPauseMs = 200;
// The block upload looks for the first row without a name up to here.
constexpr int LastSearchedRow = 199;
constexpr double DefaultHeader = 100;

void programMessage(const QString& text)
{
    ui::MsgBox(text, ui::vbOKOnly, QStringLiteral("Waveguide"));
}

bool takeModel(const QByteArray& identification)
{
    // The model is the five bytes from index 2. It has to be stored before a list step runs,
    // because sendsBlock decides the form from it; the identification itself is never refused
    // here.
    Unit_Model = text::fromCp1252(identification.mid(2, 5));
    return true;
}

} // namespace

WaveguideTransfer::WaveguideTransfer(editorframe::EditorFrame& frame, WaveguideSheet& sheet)
    : frame_(frame)
    , sheet_(sheet)
    , serial_(frame.serial())
    , progress_(frame.progress())
{
}

bool WaveguideTransfer::aborted()
{
    return frame_.Abort_Flag() == -1;
}

void WaveguideTransfer::Proc_Query()
{
    editorframe::Conversation query;
    query.caption = QStringLiteral("Query WaveGuide");
    query.listLabel = QStringLiteral("Querying Waveguides...");
    query.completed = QStringLiteral("Waveguide query completed!");
    query.failed = QStringLiteral("An Error occurred during Waveguide query!");
    query.cancelled = QStringLiteral("Waveguide query cancelled!");
    query.say = programMessage;
    query.identified = takeModel;
    query.listStep = [this] {
        const qint16 listed = Query_all_cables();
        // Runs after a failed query too, since the rows read before the failure stay in the grid.
        sheet_.showTotal(QStringLiteral("Total: "));
        return listed;
    };
    editorframe::converse(frame_, query);
}

qint16 WaveguideTransfer::Query_all_cables()
{
    return sendsBlock(Unit_Model) ? queryBlock() : queryEntries();
}

qint16 WaveguideTransfer::queryEntries()
{
    progress_.set_prog_bar_range(0, sheet_.List_Total());
    progress_.set_prog_bar_value(0);
    grid::GridModel& cells = sheet_.cells();
    // Asks for all 175 entries, whatever List_Total says.
    for (int n = 1; n <= ListRows; ++n) {
        const QByteArray request = QByteArray(1, records::CMD_GET_WAVEGUIDE_LIST) + char(0x01) + char(n);
        const std::optional<QByteArray> reply
            = serial_.Request_Reply(request, records::EntryReplyLength, ReplyLimitMs);
        // A missing reply or an entry beyond the grid's last row ends the query as failed; the
        // rows written so far keep their new values.
        if (!reply || n > cells.rows() - 1)
            return 0;
        records::writeEntryReply(cells, n, *reply);
        progress_.set_prog_bar_value(n);
    }
    return -1;
}

qint16 WaveguideTransfer::queryBlock()
{
    progress_.set_prog_bar_range(0, 50);
    progress_.set_prog_bar_value(0);
    serial_.Send_Bytes(QByteArrayView(&records::CMD_GET_WAVEGUIDE_LIST, 1));
    progress_.set_prog_bar_range(10, int(Kept_List_Count));
    // The instrument gathers its list before it answers.
    APIDeclares::Wait_ms(BlockPauseMs);
    const std::optional<QByteArray> block = serial_.Read_List_Block(
        [](const QByteArray& head) -> std::optional<qsizetype> {
            // The length is unknown until the 4-byte head is in, because byte 3 holds the record
            // count: 3 records make 4 + 31 x 3 = 97 bytes. The unsigned cast keeps counts above
            // 127 from turning negative.
            if (head.size() < records::BlockHeadLength)
                return std::nullopt;
            return records::BlockHeadLength + records::BlockRecordLength * quint8(head[3]);
        },
        ReplyLimitMs);
    if (!block)
        return 0;
    const int count = quint8(block->at(3));
    grid::GridModel& cells = sheet_.cells();
    // Tested before anything is stored, so a list too long for the grid leaves both the cells and
    // the kept header and count as they were.
    if (count > cells.rows() - 1)
        return 0;
    Kept_List_Header = quint8(block->at(1));
    Kept_List_Count = count;
    progress_.set_prog_bar_range(16, count);
    // Records count from 0 and rows from 1: the record with k = 2 starts at byte 4 + 62 = 66 and
    // fills row 3.
    for (int k = 0; k < count; ++k) {
        records::writeBlockRecord(
            cells, k + 1, *block, records::BlockHeadLength + qsizetype(records::BlockRecordLength) * k);
        progress_.set_prog_bar_value(k);
    }
    return -1;
}

void WaveguideTransfer::Proc_Upload()
{
    editorframe::Conversation upload;
    upload.caption = QStringLiteral("Uploading Waveguides");
    upload.listLabel = QStringLiteral("Uploading Waveguides...");
    upload.completed = QStringLiteral("Waveguide upload completed!");
    upload.failed = editorframe::uploadFailedText(QStringLiteral("waveguide"));
    upload.cancelled = QStringLiteral("Waveguide upload cancelled!");
    upload.say = editorframe::uploadSay(QStringLiteral("Waveguide Upload"));
    upload.identified = takeModel;
    upload.listStep = [this] { return Upload_all_cables(); };
    editorframe::converse(frame_, upload);
}

qint16 WaveguideTransfer::Upload_all_cables()
{
    progress_.set_prog_bar_range(0, sheet_.List_Total());
    progress_.set_prog_bar_value(0);
    return sendsBlock(Unit_Model) ? uploadBlock() : uploadEntries();
}

void WaveguideTransfer::sendingLabel(int n, const QString& of)
{
    progress_.set_Label(
        QStringLiteral("Sending waveguide ") + text::strText(n) + QStringLiteral(" of ") + of);
}

qint16 WaveguideTransfer::uploadEntries()
{
    const grid::GridModel& cells = sheet_.cells();
    // The instrument's entries up to List_Total, and on to the last row the user named: values
    // without a name below it would only blank the instrument's entries in between.
    const int count = std::min<int>(
        ListRows, std::max<int>(sheet_.List_Total(), editorframe::lastNamedRow(cells, NameColumn)));
    progress_.set_prog_bar_range(0, count);
    // Each entry is a message of its own, so a bad row found midway would leave the instrument
    // with a partly replaced list. Hence all rows are checked first.
    if (!agreedBeforeSending(count, records::EntryCutoffScale, records::EntryNameLength))
        return editorframe::ListRefused;
    for (int n = 1; n <= count; ++n) {
        sendingLabel(n, text::strText(ListRows));
        if (!editorframe::sendWholeRecord(
                frame_, records::entryPieces(cells, n), AcknowledgementLimitMs, recordsAfter(n, count)))
            return 0;
        progress_.set_prog_bar_value(n);
        // Looked at once an entry has gone out whole, so an abort falls between entries. One
        // raised during the last entry still makes the upload count as not completed.
        if (aborted())
            return 0;
    }
    return -1;
}

// Values come first: the first unfit cell is reported and ends the upload before the names are
// looked at. The names then go in with their row numbers, empty ones included, and the answer
// given on them decides.
bool WaveguideTransfer::agreedBeforeSending(int count, double cutoffScale, int nameLength)
{
    const grid::GridModel& cells = sheet_.cells();
    if (const std::optional<QString> bad = records::firstBadCell(cells, count, cutoffScale)) {
        programMessage(*bad);
        return false;
    }
    QList<editorframe::OutgoingName> names;
    for (int row = 1; row <= count; ++row)
        names.append({row, cells.textMatrix(row, NameColumn)});
    return editorframe::NamesOnTheWire(
        names, {nameLength, QStringLiteral("row"), cells.textMatrix(0, NameColumn)})
        .told(QStringLiteral("Waveguide Upload"), &progress_);
}

int WaveguideTransfer::blockCount() const
{
    // The block replaces the instrument's whole list: a named row below the first one without a
    // name goes out too, the rows above it as empty records, but nameless rows below the last name
    // (a query's zeros) would only stand in it as empty waveguides.
    const int named = editorframe::lastNamedRow(sheet_.cells(), NameColumn);
    // With names in rows 1 to 3 and 5, the search stops at row 4 and the result is max(3, 5) = 5,
    // so row 4 goes out as a nameless record. With names in rows 1 to 3 alone it is 3.
    for (int r = 1; r <= LastSearchedRow; ++r) {
        if (sheet_.cells().textMatrix(r, NameColumn).isEmpty())
            return std::max(r - 1, named);
    }
    // Reached only when every searched row has a name.
    return std::max(int(Kept_List_Count), named);
}

qint16 WaveguideTransfer::uploadBlock()
{
    int count = blockCount();
    // Without a single name the block still covers the full 175 rows, not none.
    if (count == 0)
        count = ListRows;
    if (!agreedBeforeSending(count, records::BlockCutoffScale, records::BlockNameLength))
        return editorframe::ListRefused;
    // A header other than 0, such as one kept by queryBlock, goes out unchanged.
    if (Kept_List_Header == 0)
        Kept_List_Header = DefaultHeader;
    // Stored after the checks, so a refused upload changes neither the kept count nor the sheet;
    // once past them, the new count stays even if sending fails.
    Kept_List_Count = count;
    sheet_.setListTotal(qint16(count));
    sheet_.showTotal(QStringLiteral("Total: "));
    progress_.set_prog_bar_range(0, count);

    const bool accepted = sendBlock(count);
    progress_.set_prog_bar_value(count + 1);
    // An abort outranks the instrument's acceptance: the upload then reports 0 even if the block
    // was taken.
    if (aborted())
        return 0;
    return accepted ? -1 : 0;
}

bool WaveguideTransfer::sendBlock(int count)
{
    // Lives until the function returns, so it spans the wait for the acknowledgement as well as
    // the sending.
    const AbortQuestionHold wholeList(progress_, RecordsAfter::None);
    const grid::GridModel& cells = sheet_.cells();
    serial_.comm().input();
    const QString of = QString::number(count);
    // The whole block is one record to the instrument, answered after its last byte.
    QList<pacedwrite::Stretch> block {{.bytes = QByteArray(1, records::CMD_PUT_WAVEGUIDE_LIST) + '\0'
            + char(int(Kept_List_Header)) + '\0' + char(count)}};
    for (int n = 1; n <= count; ++n) {
        // The index the row's first piece is about to get, taken before the pieces are appended,
        // so that the progress callback can be hung on that piece.
        const qsizetype first = block.size();
        // Five pieces with 20 ms after each add 100 ms per row, or 17.5 seconds of pauses for 175
        // rows.
        for (const QByteArray& piece : records::recordPieces(cells, n))
            block.append({.bytes = piece, .pauseAfterMs = RecordPauseMs});
        // The last two rows get no callback, because their labels are set after the send: with 5
        // rows, 1 to 3 report from here and 4 and 5 below. The callback holds its own copies of n
        // and the total, as it runs after this loop has moved on.
        if (n < count - 1 && first < block.size()) {
            block[first].begins = [this, n, of] {
                sendingLabel(n, of);
                progress_.set_prog_bar_value(int(text::roundHalfEven(n / 2.0)));
            };
        }
    }
    if (!serial_.Send_Record(block))
        return false;
    sendingLabel(count - 1, of);
    progress_.set_prog_bar_value(99);
    APIDeclares::Wait_ms(ListPauseMs);
    sendingLabel(count, of);
    progress_.set_prog_bar_value(100);
    // Only now is the answer awaited, since the instrument gives one for the block as a whole, not
    // for each row.
    return serial_.Wait_Acknowledgement(AcknowledgementLimitMs);
}

} // namespace waveguide
