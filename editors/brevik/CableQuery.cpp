/*
 * Reads an instrument's cable list into the sheet. Proc_Query hands the conversation its texts and
 * a list step, which gives the sheet the layout of Instrument_Family and then calls
 * Query_all_cables. The current platform answers one request with a single block holding the whole
 * list, while the old one is asked cable by cable. The list functions return -1 for success and 0
 * for failure, and Instrument_Family must be set before the list step runs.
 */
#include "CableGlobals.h"
#include "CableRecords.h"
#include "CableTransfer.h"

#include <QCoreApplication>

#include <APIDeclares.h>
#include <Conversation.h>
#include <EditorFrame.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <SerialComm.h>
#include <frmInProgress.h>

namespace brevik {

namespace {

constexpr qint64 ReplyLimitMs = 2000;
constexpr char CMD_GET_CABLE_LIST = char(0x51);

} // namespace

void CableTransfer::Proc_Query()
{
    editorframe::Conversation query;
    query.caption = QStringLiteral("Query Cables");
    query.listLabel = QStringLiteral("Querying cables...");
    query.completed = QStringLiteral("Cable query completed!");
    query.failed = QStringLiteral("An Error occurred during cable query!");
    query.cancelled = QStringLiteral("Cable query cancelled!");
    query.say = programMessage;
    query.identified = takeFamily;
    query.listStep = [this] {
        // The list lands in the layout of the instrument's platform.
        const bool current = cablerecords::isCurrentFamily(Instrument_Family);
        if (current && sheet_.layout() != ListLayout::Current) {
            sheet_.applyQueryCurrentLayout();
        } else if (!current && sheet_.layout() != ListLayout::Old) {
            // applyOldLayout sizes the grid without touching the count label; set_total_cable
            // brings the label up to date.
            sheet_.applyOldLayout();
            sheet_.set_total_cable(OldCables);
        }
        const qint16 listed = Query_all_cables();
        sheet_.showCount(QStringLiteral("Total: "), QStringLiteral(" cables"));
        return listed;
    };
    editorframe::converse(frame_, query);
}

// In add mode the list starts at the grid's current row, otherwise at row 1, over whatever those
// rows hold.
qint16 CableTransfer::Query_all_cables()
{
    progress_.set_prog_bar_range(0, sheet_.NumCables());
    progress_.set_prog_bar_value(0);
    // Read before the layout call below can resize the grid.
    const int startRow = sheet_.cells().row();
    const bool addMode = Upload_Mode == 1;
    if (Instrument_Family == 23)
        sheet_.applyQueryCurrentLayout();
    if (cablerecords::isCurrentFamily(Instrument_Family))
        return readCurrentList(addMode ? startRow : 1);
    return readOldList(addMode, startRow);
}

qint16 CableTransfer::readCurrentList(int targetRow)
{
    QCoreApplication::processEvents();
    serial_.comm().input();
    serial_.Send_Bytes(QByteArrayView(&CMD_GET_CABLE_LIST, 1));
    // The instrument gathers its list before it answers.
    progress_.show();
    for (const auto& [value, pauseMs] : {std::pair {5, 2000}, {10, 2000}, {15, 3000}}) {
        progress_.set_prog_bar_value(value);
        APIDeclares::Wait_ms(pauseMs);
    }
    // The list takes seconds on the line: it is whole once its count's records are in, and cut
    // once the line has been quiet for the reply limit.
    const std::optional<QByteArray> block = serial_.Read_List_Block(
        [](const QByteArray& head) -> std::optional<qsizetype> {
            // The count sits in bytes 2 and 3, so no length can be told before the four head bytes
            // are in. A count of 125 gives 4 + 51 × 125 = 6379 bytes.
            if (head.size() < cablerecords::ListHeadLength)
                return std::nullopt;
            return cablerecords::ListHeadLength
                + cablerecords::RecordLength
                * editorframe::SerialComm::Bytes2_To_Unsigned(QByteArrayView(head).sliced(2));
        },
        ReplyLimitMs);
    if (!block)
        return 0;
    const QByteArray& reply = *block;
    List_Header_Word = reply.left(2);
    const int count = editorframe::SerialComm::Bytes2_To_Unsigned(QByteArrayView(reply).sliced(2));
    grid::GridModel& cells = sheet_.cells();
    // Judged before the first write, so a list that does not fit changes no row: with 126 grid
    // rows, 30 cables from row 100 would end at 129, past row 125.
    if (targetRow + count - 1 > cells.rows() - 1)
        return 0;
    for (int i = 1; i <= count; ++i) {
        cablerecords::writeCurrentRecord(cells, targetRow + i - 1, reply,
            cablerecords::ListHeadLength + cablerecords::RecordLength * (i - 1), Instrument_Family);
        // Goes on from the 15 reached while waiting; cable 125 gives 62.5 + 15 = 77.5, rounded to
        // 78.
        progress_.set_prog_bar_value(int(text::roundHalfEven(i / 2.0 + 15)));
    }
    return -1;
}

// Each cable is requested, checked and written in turn, so when one fails the rows already filled
// stay in the grid.
qint16 CableTransfer::readOldList(bool addMode, int startRow)
{
    grid::GridModel& cells = sheet_.cells();
    for (int e = 1; e <= OldCables; ++e) {
        // Three bytes, the last being the cable number: cable 12 is asked for with 51 01 0C.
        const QByteArray request = QByteArray(1, CMD_GET_CABLE_LIST) + char(0x01) + char(e);
        const std::optional<QByteArray> reply
            = serial_.Request_Reply(request, cablerecords::OldReplyLength, ReplyLimitMs);
        if (!reply)
            return 0;
        const int row = addMode ? startRow + e - 1 : e;
        if (row > cells.rows() - 1)
            return 0;
        cablerecords::writeOldReply(cells, row, *reply);
        progress_.set_prog_bar_value(e);
    }
    return -1;
}

} // namespace brevik
