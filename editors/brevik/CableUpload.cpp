#include "CableGlobals.h"
#include "CableRecords.h"
#include "CableTransfer.h"
#include "frmUploadDialog.h"

#include <QCoreApplication>

#include <APIDeclares.h>
#include <Conversation.h>
#include <EditorFrame.h>
#include <FilledRows.h>
#include <MessageBox.h>
#include <SerialComm.h>
#include <frmInProgress.h>
#include <optional>

namespace brevik {

namespace {

constexpr qint64 AcknowledgementLimitMs = 5000;
constexpr int RecordPauseMs = 30;
constexpr int ListPauseMs = 100;
constexpr char CMD_PUT_CABLE_LIST = char(0x50);
const QByteArray DefaultHeaderWord("\x00\x64", 2);

} // namespace

void CableTransfer::Proc_Upload()
{
    editorframe::Conversation upload;
    upload.caption = QStringLiteral("Uploading Cables");
    upload.listLabel = QStringLiteral("Uploading Cables...");
    upload.completed = QStringLiteral("Cable upload completed!");
    upload.failed = editorframe::uploadFailedText(QStringLiteral("cable"));
    upload.cancelled = QStringLiteral("Cable upload cancelled!");
    upload.say = editorframe::uploadSay(QStringLiteral("Cable Upload"));
    upload.beforeOpening = [this] { return agreedBeforeOpening(); };
    // Only the model is looked at: every model but the R460H and R470H gets the list in the
    // layout that the list last created, loaded or queried left in Instrument_Family.
    upload.acceptModel = [this](const QByteArray& identification) {
        const QString model = cablerecords::modelOf(identification);
        if (cablerecords::isTenHertzModel(model))
            Instrument_Family = 30;
        if (model != QLatin1String("R470E") && model != QLatin1String("R460E")
            && model != QLatin1String("R468E"))
            return true;
        hideProgress();
        programMessage(QStringLiteral("This Model will not support Cable Upload!"));
        serial_.Close_Port();
        return false;
    };
    upload.listStep = [this] { return Upload_all_cables(); };
    editorframe::converse(frame_, upload);
}

editorframe::NamesOnTheWire CableTransfer::namesOf(const QList<int>& rows, int lastOwnRow) const
{
    QList<editorframe::OutgoingName> names;
    for (const int row : rows)
        names.append({row, sheet_.cells().textMatrix(row, NameColumn), row > lastOwnRow});
    const bool current = sheet_.layout() == ListLayout::Current;
    return editorframe::NamesOnTheWire(names,
        {current ? cablerecords::CurrentNameLength : cablerecords::OldNameLength, QStringLiteral("row"),
            sheet_.cells().textMatrix(0, NameColumn)});
}

bool CableTransfer::agreedBeforeOpening()
{
    if (sheet_.layout() == ListLayout::Current) {
        // The values are looked at once the identification has told the scale of their frequencies.
        return namesOf(editorframe::namedRowsInOrder(sheet_.cells(), NameColumn, CurrentCables))
            .told(QStringLiteral("Cable Upload"));
    }
    // An old list goes out only to an old-platform instrument, whatever family another window left:
    // its values are judged now as that one takes them, and a current instrument refuses the layout
    // once it has told who it is.
    if (const std::optional<QString> bad
        = cablerecords::firstBadCell(sheet_, OldCables, cablerecords::OldFamily)) {
        programMessage(*bad);
        return false;
    }
    QList<int> rows;
    for (int n = 1; n <= OldCables; ++n)
        rows.append(n);
    return namesOf(rows).told(QStringLiteral("Cable Upload"));
}

qint16 CableTransfer::Upload_all_cables()
{
    progress_.set_prog_bar_range(0, sheet_.NumCables());
    progress_.set_prog_bar_value(0);
    const bool current = cablerecords::isCurrentFamily(Instrument_Family);
    if (current != (sheet_.layout() == ListLayout::Current)) {
        // Nothing was sent: the cable connection is not to blame.
        programMessage(QStringLiteral("Choose the right cable list"));
        return editorframe::ListRefused;
    }
    return current ? uploadCurrentList() : uploadOldList();
}

qint16 CableTransfer::uploadCurrentList()
{
    grid::GridModel& cells = sheet_.cells();
    const auto refused = [this](int lastRow) {
        const std::optional<QString> bad = cablerecords::firstBadCell(sheet_, lastRow, Instrument_Family);
        if (bad)
            programMessage(*bad);
        return bad.has_value();
    };
    // Every named row goes out, in row order: the instrument places its cables by their order in
    // the list, so an empty row between two cables holds no place of its own.
    const QList<int> own = editorframe::namedRowsInOrder(cells, NameColumn, CurrentCables);
    if (refused(own.isEmpty() ? 0 : own.last()))
        return editorframe::ListRefused;
    // The merge reads the instrument's cables in below the last row the user filled, over none of them.
    const int lastFilled = editorframe::lastFilledRow(cells);
    cells.setRow(std::min(lastFilled + 1, cells.rows() - 1));
    hideProgress();
    if (!editorframe::agreesToLeaveUnnamedRows(cells, NameColumn, QStringLiteral("uploaded")))
        return editorframe::ListRefused;
    Upload_Mode = 0;
    frmUploadDialog::ask(document_);
    if (Upload_Mode == 1) {
        if (own.size() >= CurrentCables || lastFilled + 1 > cells.rows() - 1)
            return 0;
        if (Query_all_cables() != -1)
            return 0;
    }
    progress_.Set_on_top(-1);
    QList<int> sent = editorframe::namedRowsInOrder(cells, NameColumn, CurrentCables + 1);
    // Rows count from 1: 0 when every named row goes.
    const int firstLeftOut = sent.size() > CurrentCables ? sent.takeLast() : 0;
    // The instrument's own cables, merged in below the user's, may carry the name one of the user's
    // goes out as, whole or cut: the instrument would hold it twice. The merged rows stay, to be
    // renamed.
    if (refused(sent.isEmpty() ? 0 : sent.last())
        || namesOf(sent, lastFilled).refusedMadeOne(QStringLiteral("Cable Upload"), &progress_))
        return editorframe::ListRefused;
    if (firstLeftOut > 0)
        warnLeftOut(firstLeftOut);
    const int total = int(sent.size());
    progress_.set_prog_bar_range(0, total);
    if (frame_.Abort_Flag() == -1)
        return 0;
    const AbortQuestionHold wholeList(progress_, RecordsAfter::None);
    serial_.comm().input();
    const QByteArray header = List_Header_Word.isEmpty() ? DefaultHeaderWord : List_Header_Word;
    // The whole list is one record to the instrument, answered after its last byte; once the header
    // is out the instrument expects every record it announced.
    QList<pacedwrite::Stretch> list {
        {.bytes = QByteArray(1, CMD_PUT_CABLE_LIST) + header + char(0x00) + char(total)}};
    for (int i = 1; i <= total; ++i) {
        list.append({.bytes = cablerecords::currentRecord(cells, sent[i - 1], Instrument_Family),
            .pauseAfterMs = RecordPauseMs,
            .begins =
                [this, i, total] {
                    progress_.set_Label(QStringLiteral("Sending cable ") + CableSheet::countText(i)
                        + QStringLiteral(" of ") + QString::number(total));
                },
            .ends = [this, i] { progress_.set_prog_bar_value(i); }});
    }
    if (!serial_.Send_Record(list))
        return 0;
    APIDeclares::Wait_ms(ListPauseMs);
    return serial_.Wait_Acknowledgement(AcknowledgementLimitMs) ? -1 : 0;
}

void CableTransfer::warnLeftOut(int firstLeftOut)
{
    editorframe::askOverProgress(progress_,
        QStringLiteral("Warning - Only the first ") + CableSheet::countText(CurrentCables)
            + QStringLiteral(" cables will be uploaded!\r\nThe first cable left out is \"")
            + sheet_.cells().textMatrix(firstLeftOut, NameColumn) + QStringLiteral("\" in row ")
            + QString::number(firstLeftOut) + u'.',
        ui::vbOKOnly | ui::vbExclamation, QStringLiteral("Cable Upload"));
}

qint16 CableTransfer::uploadOldList()
{
    // Its values and names were looked at before the port opened.
    grid::GridModel& cells = sheet_.cells();
    for (int n = 1; n <= OldCables; ++n) {
        progress_.set_Label(QStringLiteral("Sending cable ") + CableSheet::countText(n)
            + QStringLiteral(" of ") + CableSheet::countText(OldCables));
        if (!editorframe::sendWholeRecord(frame_, cablerecords::oldUploadPieces(cells, n),
                AcknowledgementLimitMs, recordsAfter(n, OldCables)))
            return 0;
        progress_.set_prog_bar_value(n);
        if (frame_.Abort_Flag() == -1)
            return 0;
    }
    return -1;
}

} // namespace brevik
