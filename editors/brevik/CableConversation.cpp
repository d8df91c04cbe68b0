#include "CableGlobals.h"
#include "CableRecords.h"
#include "CableTransfer.h"

#include <QCoreApplication>

#include <APIDeclares.h>
#include <EditorFrame.h>
#include <MessageBox.h>
#include <SerialComm.h>
#include <frmInProgress.h>

namespace brevik {

namespace {

constexpr qint32 IdentifyLimitMs = 15000;
constexpr qint32 ExitLimitMs = 10000;
constexpr int CancelPauseMs = 2000;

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

void CableTransfer::programMessage(const QString& text)
{
    ui::MsgBox(text, ui::vbOKOnly, QCoreApplication::applicationName());
}

void CableTransfer::converse(const Conversation& conversation)
{
    beginProgress(conversation.caption);
    const auto cancelled = [&] {
        serial_.Close_If_Open();
        APIDeclares::Wait_ms(CancelPauseMs);
        hideProgress();
        conversation.say(conversation.cancelled);
    };
    const auto failed = [&] {
        serial_.Leave_Remote(ExitLimitMs);
        hideProgress();
        conversation.say(conversation.failed);
    };
    const bool opened = serial_.Open_Port(frame_.commPort(), true);
    if (frame_.Abort_Flag() == -1)
        return cancelled();
    // A port that did not open ends the conversation before anything is asked.
    if (!opened)
        return failed();
    QByteArray reply;
    const editorframe::IdentifyStatus status = serial_.Wait_Identify_Reply(IdentifyLimitMs, reply);
    if (conversation.acceptModel && !conversation.acceptModel(reply))
        return;
    if (frame_.Abort_Flag() == -1)
        return cancelled();
    if (status != editorframe::IdentifyStatus::Received) {
        progress_.Set_on_top(0);
        hideProgress();
        conversation.say(QStringLiteral("Error establishing communication with Handheld Product!"));
        serial_.Close_If_Open();
        return;
    }
    const std::optional<double> family = cablerecords::familyOf(reply);
    if (!family)
        return failed();
    Instrument_Family = *family;
    progress_.set_Label(conversation.listLabel);
    const qint16 result = conversation.listStep();
    if (frame_.Abort_Flag() == -1)
        return cancelled();
    if (result != -1)
        return failed();
    hideProgress();
    serial_.Leave_Remote(ExitLimitMs);
    conversation.say(conversation.completed);
}

} // namespace brevik
