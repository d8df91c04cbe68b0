/*
 * Moves the signal table between a document and the instrument over the serial link. Proc_Query
 * runs the whole exchange: it prepares an upload before the port is opened, connects, calls
 * Query_SignalStandards or UploadSignalStandards, reports the result and closes the port. The
 * document's table and header word change together on a download, and only once the whole block
 * has arrived. The main window's abort flag is cleared at the start and read after the instrument
 * has identified itself and again after the transfer.
 */
#include "SignalBlock.h"
#include "frmDocument.h"
#include "frmMain.h"

#include <QCoreApplication>

#include <APIDeclares.h>
#include <Clock.h>
#include <GridView.h>
#include <MessageBox.h>
#include <NamesOnTheWire.h>
#include <frmInProgress.h>

namespace pellaro {

namespace transfer {

constexpr qint32 ExitLimitMs = 10000;
constexpr qint64 BlockLimitMs = 30000;

const QString NoContact = QStringLiteral("Error establishing communication with Handheld Product!");
const QString Incomplete = QStringLiteral("The instrument's table did not arrive completely.");
const QString Failure = QStringLiteral("An Error occurred during signal standard query!");

bool sendCommand(editorframe::SerialComm& serial, quint8 command)
{
    // The view points at this local byte, so it is good only until the call returns.
    const char byte = char(command);
    return serial.Send_Bytes(QByteArrayView(&byte, 1));
}

} // namespace transfer

TransferOutcome frmDocument::Proc_Query(bool download)
{
    // Filled before the progress window and the port are touched, so the early returns below have
    // nothing to undo.
    QByteArray block;
    if (!download) {
        // A cell still being edited belongs to the table that goes out.
        Commit_Edits(GridList_->cells().row());
        if (!namesAgreed())
            return TransferOutcome::Failed;
        // encodeBlock would replace a 0 in the bytes alone; doing it here makes the document keep
        // the word it sent.
        if (SS_Header_Word_ == 0)
            SS_Header_Word_ = signalblock::DefaultHeaderWord;
        const signalblock::EncodedBlock encoded = signalblock::encodeBlock(table_, SS_Header_Word_);
        if (!encoded.error.isEmpty()) {
            main_.setStatusPanel(1, encoded.error);
            ui::MsgBox(encoded.error, ui::vbCritical, frmMain::Title);
            return TransferOutcome::Failed;
        }
        block = encoded.bytes;
    }
    // A reference, so that a cancel set elsewhere during the transfer is seen here; 0 means go on,
    // -1 cancelled.
    qint16& abortFlag = main_.Abort_Flag();
    abortFlag = 0;
    UnitLink& link = main_.link();
    frmInProgress& progress = main_.InProgress();
    progress.set_Title(QStringLiteral(" Remote Communication"));
    progress.set_Label(QStringLiteral("Connecting to Handheld Product..."));
    progress.set_prog_bar_range(0, 100);
    progress.set_prog_bar_value(0);
    progress.Set_on_top(-1);
    setCursor(Qt::WaitCursor);

    TransferOutcome outcome = TransferOutcome::Complete;
    QString error;
    const auto fail = [&](TransferOutcome ending, const QString& text) {
        outcome = ending;
        error = text;
    };
    // Starting from PortError, a port that does not open ends like an instrument that does not
    // answer.
    editorframe::IdentifyStatus status = editorframe::IdentifyStatus::PortError;
    if (link.Open_Port())
        status = link.Wait_Identify_Reply();
    if (status != editorframe::IdentifyStatus::Received) {
        // A cancel while connecting skips the transfer without an error; the outcome is settled
        // further down.
        fail(TransferOutcome::Failed, transfer::NoContact);
    } else if (abortFlag == 0) {
        progress.set_Label(download ? QStringLiteral("Downloading Signal Standards...")
                                    : QStringLiteral("Uploading Signal Standards..."));
        if (!download) {
            if (!UploadSignalStandards(block))
                fail(TransferOutcome::Failed, transfer::Failure);
        } else if (const qint16 read = Query_SignalStandards(); read == 101) {
            fail(TransferOutcome::TimedOut, transfer::Incomplete);
        } else if (read != -1) {
            fail(TransferOutcome::Failed, transfer::Failure);
        }
    }
    // Only a transfer without an error becomes Aborted; a failure or timeout keeps its own outcome
    // and text.
    if (outcome == TransferOutcome::Complete && abortFlag == -1)
        outcome = TransferOutcome::Aborted;

    main_.setStatusPanel(1,
        !error.isEmpty() ? error
            : outcome == TransferOutcome::Aborted
            ? QStringLiteral("Process canceled by user.")
            : QStringLiteral("Process complete.  Transfered %1 signal standards "
                             "(including sub-bands).")
                  .arg(table_.SS_Count));
    progress.hide();
    if (link.comm().isOpen()) {
        // Only an instrument that has identified itself is told to leave remote mode, and that has
        // to happen while the port is still open.
        if (status == editorframe::IdentifyStatus::Received)
            link.serial().Send_Exit_Remote(transfer::ExitLimitMs);
        link.Close_Port();
    }
    if (download && outcome == TransferOutcome::Complete)
        Fill_List_Grid();
    unsetCursor();
    // The box comes last, when the port is closed, the progress window hidden and the wait cursor
    // gone.
    if (!error.isEmpty())
        ui::MsgBox(error, ui::vbInformation, frmMain::Title);
    return outcome;
}

bool frmDocument::namesAgreed() const
{
    // Standards and their sub-bands share names: only the cut is told.
    QList<editorframe::OutgoingName> names;
    for (int k = 0; k < table_.SS_Count; ++k)
        names.append({k + 1, table_.SS_Table[size_t(k)].Name});
    return editorframe::NamesOnTheWire(names, {signalblock::NameBytes, QStringLiteral("record"), QString()})
        .cutsAgreed(frmMain::Title);
}

// Returns -1 when the table was replaced, 101 when the time ran out, and 0 when the command could
// not be sent or the port was closed. Proc_Query chooses its outcome by these values.
qint16 frmDocument::Query_SignalStandards()
{
    frmInProgress& progress = main_.InProgress();
    CommControl& comm = main_.link().comm();
    progress.set_prog_bar_range(0, 100);
    progress.set_prog_bar_value(0);
    // Discards bytes left from earlier traffic, which would otherwise be taken for the header and
    // the count.
    comm.input();
    if (!transfer::sendCommand(main_.link().serial(), signalblock::CMD_GET_SIGNAL_STANDARDS))
        return 0;
    QCoreApplication::processEvents();
    QByteArray reply;
    std::optional<quint32> count;
    const qint64 start = APIDeclares::GetTickCount();
    for (;;) {
        QCoreApplication::processEvents();
        // Handling events may have closed the port, so this is asked anew on each pass before
        // reading.
        if (!comm.isOpen())
            return 0;
        if (comm.inBufferCount() > 0)
            reply += comm.input();
        if (!count) {
            // Asked again on each pass until enough bytes have come to hold the count, then not
            // again.
            count = signalblock::announcedCount(reply);
            if (count)
                progress.set_prog_bar_range(
                    0, int(signalblock::blockLength(*count) - signalblock::HeaderBytes));
        }
        if (count) {
            progress.set_prog_bar_value(int(reply.size()));
            if (reply.size() >= signalblock::blockLength(*count))
                break;
        }
        // The limit runs from the sending of the command and covers the whole block, not the gap
        // between bytes. It is tested after the length, so a block completed on this pass still
        // counts.
        if (APIDeclares::GetTickCount() - start > transfer::BlockLimitMs)
            return 101;
        timing::clock().waitMs(1);
    }
    QCoreApplication::processEvents();
    reply += comm.input();
    const signalblock::DecodedBlock decoded = signalblock::decodeBlock(reply);
    // The first change to the document: the returns above leave its old table and header word in
    // place.
    table_ = decoded.table;
    SS_Header_Word_ = decoded.headerWord;
    return -1;
}

bool frmDocument::UploadSignalStandards(const QByteArray& block)
{
    frmInProgress& progress = main_.InProgress();
    editorframe::SerialComm& serial = main_.link().serial();
    progress.set_prog_bar_value(0);
    // Lives to the end of the function and so spans the whole send.
    const AbortQuestionHold wholeBlock(progress, RecordsAfter::None);
    // The command and the block are one record to the instrument; the bar counts its bytes.
    QList<pacedwrite::Stretch> record {{.bytes = QByteArray(1, char(signalblock::CMD_PUT_SIGNAL_STANDARDS)),
        .ends = [&progress, size = int(block.size())] { progress.set_prog_bar_range(0, size); }}};
    // One stretch per byte lets the bar move with each: the first sets it to 1, the last to the
    // block's size, which is the end of its range.
    for (qsizetype i = 0; i < block.size(); ++i)
        record.append({.bytes = block.sliced(i, 1),
            .ends = [&progress, i] { progress.set_prog_bar_value(int(i + 1)); }});
    return serial.Send_Stretches(record);
}

} // namespace pellaro
