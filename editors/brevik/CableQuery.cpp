#include "CableGlobals.h"
#include "CableRecords.h"
#include "CableTransfer.h"

#include <QCoreApplication>

#include <APIDeclares.h>
#include <Clock.h>
#include <EditorFrame.h>
#include <MessageBox.h>
#include <Numbers.h>
#include <ReplyWait.h>
#include <SerialComm.h>
#include <frmInProgress.h>

namespace brevik {

namespace {

constexpr qint32 ExitLimitMs = 10000;
constexpr qint64 ReplyLimitMs = 2000;
constexpr char CMD_GET_CABLE_LIST = char(0x51);

void queryMessage(const QString& text)
{
    ui::MsgBox(text, ui::vbOKOnly, QCoreApplication::applicationName());
}

} // namespace

CableTransfer::CableTransfer(editorframe::EditorFrame& frame, CableSheet& sheet, QWidget* document)
    : frame_(frame)
    , sheet_(sheet)
    , document_(document)
    , serial_(frame.serial())
    , progress_(frame.progress())
{
}

void CableTransfer::beginProgress(const QString& caption)
{
    frame_.Abort_Flag() = 0;
    progress_.set_Title(caption);
    progress_.set_Label(QStringLiteral("Connecting to Handheld Product..."));
    progress_.set_prog_bar_range(0, 100);
    progress_.set_prog_bar_value(0);
    progress_.Set_on_top(-1);
}

void CableTransfer::hideProgress()
{
    progress_.hide();
}

void CableTransfer::closeIfOpen()
{
    if (serial_.comm().isOpen())
        serial_.Close_Port();
}

void CableTransfer::leaveRemote()
{
    if (!serial_.comm().isOpen())
        return;
    serial_.Send_Exit_Remote(ExitLimitMs);
    serial_.Close_Port();
}

void CableTransfer::Proc_Query()
{
    beginProgress(QStringLiteral("Query Cables"));
    const auto cancelled = [this] {
        closeIfOpen();
        APIDeclares::Wait_ms(CancelPauseMs);
        hideProgress();
        queryMessage(QStringLiteral("Cable query cancelled!"));
    };
    const auto failed = [this] {
        leaveRemote();
        hideProgress();
        queryMessage(QStringLiteral("An Error occurred during cable query!"));
    };
    const bool opened = serial_.Open_Port(frame_.commPort(), true);
    if (frame_.Abort_Flag() == -1)
        return cancelled();
    if (!opened)
        return failed();
    QByteArray reply;
    const editorframe::IdentifyStatus status = serial_.Wait_Identify_Reply(IdentifyLimitMs, reply);
    if (frame_.Abort_Flag() == -1)
        return cancelled();
    if (status != editorframe::IdentifyStatus::Received) {
        progress_.Set_on_top(0);
        hideProgress();
        queryMessage(QStringLiteral("Error establishing communication with Handheld Product!"));
        closeIfOpen();
        return;
    }
    const std::optional<double> family = cablerecords::familyOf(reply);
    if (!family)
        return failed();
    Instrument_Family = *family;
    // The list lands in the layout of the instrument's platform.
    const bool current = cablerecords::isCurrentFamily(Instrument_Family);
    if (current && sheet_.layout() != ListLayout::Current)
        sheet_.applyQueryCurrentLayout();
    else if (!current && sheet_.layout() != ListLayout::Old) {
        sheet_.applyOldLayout();
        sheet_.set_total_cable(OldCables);
    }
    progress_.set_Label(QStringLiteral("Querying cables..."));
    const qint16 result = Query_all_cables();
    if (frame_.Abort_Flag() == -1)
        return cancelled();
    if (result != -1)
        return failed();
    hideProgress();
    leaveRemote();
    queryMessage(QStringLiteral("Cable query completed!"));
}

qint16 CableTransfer::Query_all_cables()
{
    progress_.set_prog_bar_range(0, sheet_.NumCables());
    progress_.set_prog_bar_value(0);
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
    QByteArray reply;
    qint64 lastByteMs = APIDeclares::GetTickCount();
    for (;;) {
        const int waiting = serial_.comm().inBufferCount();
        const qint64 now = APIDeclares::GetTickCount();
        if (waiting > 0) {
            reply += serial_.comm().input();
            lastByteMs = now;
        }
        const bool headed = reply.size() >= cablerecords::ListHeadLength;
        const int count
            = headed ? editorframe::SerialComm::Bytes2_To_Unsigned(QByteArrayView(reply).sliced(2)) : 0;
        if (headed && reply.size() >= cablerecords::ListHeadLength + cablerecords::RecordLength * count)
            break;
        if (now - lastByteMs > ReplyLimitMs)
            return 0;
        timing::clock().waitMs(1);
    }
    List_Header_Word = reply.left(2);
    const int count = editorframe::SerialComm::Bytes2_To_Unsigned(QByteArrayView(reply).sliced(2));
    grid::GridModel& cells = sheet_.cells();
    if (targetRow + count - 1 > cells.rows() - 1)
        return 0;
    sheet_.setLabel(
        QStringLiteral("Total: ") + CableSheet::countText(count + targetRow - 1) + QStringLiteral(" cables"));
    for (int i = 1; i <= count; ++i) {
        cablerecords::writeCurrentRecord(cells, targetRow + i - 1, reply,
            cablerecords::ListHeadLength + cablerecords::RecordLength * (i - 1), Instrument_Family);
        progress_.set_prog_bar_value(int(text::roundHalfEven(i / 2.0 + 15)));
    }
    return -1;
}

qint16 CableTransfer::readOldList(bool addMode, int startRow)
{
    grid::GridModel& cells = sheet_.cells();
    for (int e = 1; e <= OldCables; ++e) {
        QCoreApplication::processEvents();
        serial_.comm().input();
        const QByteArray request = QByteArray(1, CMD_GET_CABLE_LIST) + char(0x01) + char(e);
        serial_.Send_Bytes(request);
        const qint64 start = APIDeclares::GetTickCount();
        if (waitForReply(
                serial_.comm(), {ReplyCount::AtLeast, cablerecords::OldReplyLength, ReplyLimitMs}, start)
            != WaitEnd::CountReached)
            return 0;
        if (serial_.comm().inBufferCount() != cablerecords::OldReplyLength)
            return 0;
        const QByteArray reply = serial_.comm().input();
        const int row = addMode ? startRow + e - 1 : e;
        if (row > cells.rows() - 1)
            return 0;
        cablerecords::writeOldReply(cells, row, reply);
        progress_.set_prog_bar_value(e);
    }
    return -1;
}

} // namespace brevik
