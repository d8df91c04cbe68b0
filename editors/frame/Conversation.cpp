/*
 * Runs a list transfer with the instrument from opening the port to the closing message, taking
 * texts and steps from a Conversation. converse works through the stages in order and looks at the
 * frame's abort flag between them, leaving through a cancelled or failed ending. A list step can
 * use sendWholeRecord for its records and askOverProgress for its questions, which work with the
 * same progress window.
 */
#include "Conversation.h"

#include "EditorFrame.h"
#include "SerialComm.h"

#include <APIDeclares.h>
#include <MessageBox.h>
#include <frmInProgress.h>

namespace editorframe {

namespace {

constexpr qint32 IdentifyLimitMs = 15000;
constexpr qint32 ExitLimitMs = 10000;
constexpr int CancelPauseMs = 2000;

} // namespace

std::function<void(const QString&)> uploadSay(const QString& title)
{
    return [title](const QString& text) {
        ui::MsgBox(text, ui::vbOKOnly | ui::vbExclamation | ui::vbMsgBoxSetForeground, title);
    };
}

QString uploadFailedText(const QString& list)
{
    return QStringLiteral("An Error occurred during ") + list
        + QStringLiteral(" upload!\r\nPlease check your cable connection and try again.");
}

int askOverProgress(
    frmInProgress& progress, const QString& text, int style, const QString& title, const QStringList& list)
{
    // A top-most progress window could cover the message box, so it steps down for the question
    // and goes back up before the answer is returned.
    progress.Set_on_top(0);
    const int answer = ui::MsgBox(text, list, style | ui::vbMsgBoxSetForeground, title);
    progress.Set_on_top(-1);
    return answer;
}

bool sendWholeRecord(EditorFrame& frame, const QList<QByteArray>& pieces, qint64 limit_ms, RecordsAfter after)
{
    AbortQuestionHold wholeRecord(frame.progress(), after);
    const bool taken = frame.serial().Send_Acknowledged(pieces, limit_ms);
    // The hold lives until this function returns, so a refused record has to be reported to it
    // before then.
    if (!taken)
        wholeRecord.endsTheTransfer();
    return taken;
}

void converse(EditorFrame& frame, const Conversation& conversation)
{
    if (conversation.beforeOpening && !conversation.beforeOpening())
        return;
    SerialComm& serial = frame.serial();
    frmInProgress& progress = frame.progress();
    // A cancel left over from an earlier transfer would otherwise end this one at the first check.
    frame.Abort_Flag() = 0;
    progress.set_Title(conversation.caption);
    progress.set_Label(QStringLiteral("Connecting to Handheld Product..."));
    progress.set_prog_bar_range(0, 100);
    progress.set_prog_bar_value(0);
    progress.Set_on_top(-1);
    const auto cancelled = [&] {
        serial.Close_If_Open();
        APIDeclares::Wait_ms(CancelPauseMs);
        progress.hide();
        conversation.say(conversation.cancelled);
    };
    const auto failed = [&] {
        serial.Leave_Remote(ExitLimitMs);
        progress.hide();
        conversation.say(conversation.failed);
    };
    const bool opened = serial.Open_Port(frame.commPort(), true);
    // Looked at before opened, so that a cancel during opening gives the cancelled message even
    // when the port did not open.
    if (frame.Abort_Flag() == -1)
        return cancelled();
    // A port that did not open ends the conversation before anything is asked.
    if (!opened)
        return failed();
    QByteArray reply;
    const IdentifyStatus status = serial.Wait_Identify_Reply(IdentifyLimitMs, reply);
    if (conversation.acceptModel && !conversation.acceptModel(reply))
        return;
    if (frame.Abort_Flag() == -1)
        return cancelled();
    if (status != IdentifyStatus::Received) {
        progress.Set_on_top(0);
        progress.hide();
        conversation.say(QStringLiteral("Error establishing communication with Handheld Product!"));
        serial.Close_If_Open();
        return;
    }
    if (conversation.identified && !conversation.identified(reply))
        return failed();
    progress.set_Label(conversation.listLabel);
    const qint16 result = conversation.listStep();
    // The flag is looked at before the result, so whatever a cancelled step returned, the user is
    // told of the cancel.
    if (frame.Abort_Flag() == -1)
        return cancelled();
    if (result == ListRefused) {
        serial.Leave_Remote(ExitLimitMs);
        progress.hide();
        return;
    }
    if (result != -1)
        return failed();
    progress.hide();
    serial.Leave_Remote(ExitLimitMs);
    conversation.say(conversation.completed);
}

} // namespace editorframe
