/*
 * Shows an operation's progress and lets the user stop it. The Abort button, Escape and the close
 * box all lead to requestStop, which asks first and on a yes writes the abort value into the
 * caller's runState_; the dialog itself stops nothing. While a hold is active a request is noted
 * instead, and releasing the outermost hold takes it up again. Hiding the dialog clears the mark
 * that nothing is left to stop, except when the hide comes from a flag change or a pending
 * question.
 */
#include "frmInProgress.h"

#include "MessageBox.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace {

using ui::twipsRect;

} // namespace

AbortStyle AbortStyle::interruptProcess(qint16 abortValue)
{
    return {QStringLiteral("Interrupt the current process?"),
        QStringLiteral("Aborting process, please wait."), abortValue, false};
}

AbortStyle AbortStyle::editor()
{
    return {QStringLiteral("Interrupting the current process?"), QStringLiteral("Aborting..."), -1, true};
}

AbortStyle AbortStyle::library()
{
    return interruptProcess(-1);
}

BarStyle BarStyle::capture()
{
    return {QStringLiteral("Capture Plots"), 1245, false, false};
}

BarStyle BarStyle::signalStandards()
{
    return {QStringLiteral("Uploading Signal Standards"), 1110, true, true};
}

frmInProgress::frmInProgress(qint16& runState, QWidget* parent, AbortStyle style, BarStyle bar)
    : QDialog(parent)
    , runState_(runState)
    , style_(std::move(style))
    , bar_(std::move(bar))
    , lblPrompt_(new QLabel(this))
    , progressBar1_(new QProgressBar(this))
{
    // A fixed tool window without minimise and maximise buttons and without a task-bar entry;
    // it must not take the focus from the window the user works in.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(bar_.caption);
    setFixedSize(ui::twipsSize(4410, bar_.heightTwips));
    setCursor(Qt::WaitCursor);

    lblPrompt_->setObjectName(QStringLiteral("LblPrompt"));
    lblPrompt_->setGeometry(twipsRect(120, 120, 4215, 495));
    lblPrompt_->setWordWrap(true);
    lblPrompt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    progressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar1_->setGeometry(twipsRect(180, 840, 2550, 165));
    progressBar1_->setTextVisible(false);
    progressBar1_->setRange(0, 100);
    progressBar1_->setValue(0);

    cmdAbort_ = new QPushButton(QStringLiteral("&Abort"), this);
    cmdAbort_->setObjectName(QStringLiteral("CmdAbort"));
    cmdAbort_->setGeometry(twipsRect(3240, 720, 1035, 375));
    connect(cmdAbort_, &QPushButton::clicked, this, &frmInProgress::CmdAbort_Click);
}

// Only -1 puts the dialog on top; any other value takes it off. Either way the dialog ends up
// shown.
void frmInProgress::Set_on_top(qint16 Top_Status)
{
    QCoreApplication::processEvents();
    // Changing the flags re-creates the window hidden, so the placement is put back by hand.
    const QRect placement = geometry();
    // Before the first show there is no placement worth restoring: showEvent will centre the
    // dialog.
    const bool placed = centred_;
    // The flag change hides the window through setVisible; replacing_ keeps that hide from
    // clearing nothingLeft_.
    replacing_ = true;
    setWindowFlag(Qt::WindowStaysOnTopHint, Top_Status == -1);
    replacing_ = false;
    if (placed)
        setGeometry(placement);
    show();
    QCoreApplication::processEvents();
}

void frmInProgress::set_Title(const QString& txt)
{
    setWindowTitle(txt);
}

void frmInProgress::set_Label(const QString& txt)
{
    lblPrompt_->setText(txt);
}

void frmInProgress::set_prog_bar_value(int prog_now)
{
    // A value outside the range fills the bar, unless clampValues is set and it lies below the
    // minimum. With 0 to 100, -5 shows 0 when clamping and 100 otherwise.
    const bool fits = prog_now >= progressBar1_->minimum() && prog_now <= progressBar1_->maximum();
    if (fits)
        progressBar1_->setValue(prog_now);
    else if (bar_.clampValues && prog_now < progressBar1_->minimum())
        progressBar1_->setValue(progressBar1_->minimum());
    else
        progressBar1_->setValue(progressBar1_->maximum());
}

void frmInProgress::set_prog_bar_range(int prog_min, int prog_max)
{
    // Each bound is judged alone against the other as it stands, minimum first. From 0 to 100, a
    // call with 200 and 300 keeps the minimum 0 and sets the maximum 300.
    if (bar_.skipRefusedBounds) {
        if (prog_min < progressBar1_->maximum())
            progressBar1_->setMinimum(prog_min);
        if (prog_max > progressBar1_->minimum())
            progressBar1_->setMaximum(prog_max);
        return;
    }
    if (prog_min < prog_max)
        progressBar1_->setRange(prog_min, prog_max);
    else
        progressBar1_->setRange(0, 100);
}

QLabel* frmInProgress::addLabel2()
{
    // Later calls return the same label. The first one also resizes the dialog, since the label
    // ends at 1110 + 240 = 1350 twips.
    if (label2_)
        return label2_;
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(twipsRect(180, 1110, 4095, 240));
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFixedSize(ui::twipsSize(4410, 1395));
    return label2_;
}

void frmInProgress::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // Handled here because QDialog would reject on Escape and hide the dialog while the
        // operation still runs.
        requestStop(ownDoor(true));
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmInProgress::closeEvent(QCloseEvent* event)
{
    // The dialog stays; its owner hides it when the operation has ended.
    event->ignore();
    requestStop(ownDoor(true));
}

void frmInProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred only at the first show, so re-showing does not undo a move by the user.
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* shownOn = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(shownOn->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmInProgress::setVisible(bool visible)
{
    if (!visible && !replacing_ && !asking_) {
        nothingLeft_ = false;
        showWhetherAStopCanChangeAnything();
    }
    QDialog::setVisible(visible);
}

void frmInProgress::CmdAbort_Click()
{
    requestStop(ownDoor(style_.abortButtonAsksAgain));
}

// Escape and the close box pass true and so ask again after a confirmed stop; the button does so
// only if its style says.
StopDoor frmInProgress::ownDoor(bool asksAgainOnceConfirmed)
{
    return {[this] {
                // Not top-most while asking, so the question can come to the front.
                Set_on_top(0);
                const int answer = ui::MsgBox(style_.question,
                    int {ui::vbYesNo} | ui::vbQuestion | ui::vbMsgBoxSetForeground, windowTitle());
                if (answer == ui::vbYes) {
                    runState_ = style_.abortValue;
                    lblPrompt_->setText(style_.abortingLabel);
                }
                Set_on_top(-1);
            },
        {}, false, asksAgainOnceConfirmed};
}

void frmInProgress::requestStop(const StopDoor& door)
{
    // The question runs events, so another request can arrive while it is open; that one is
    // dropped.
    if (asking_)
        return;
    const bool confirmed = runState_ == style_.abortValue && !door.asksAgainOnceConfirmed;
    if (confirmed || nothingLeft_) {
        if (door.unasked)
            door.unasked();
        return;
    }
    if (questionHolds_ > 0) {
        // One request is kept: the first, unless a later one closes the window and the kept one
        // does not.
        if (!noted_ || (door.closesWindow && !noted_->closesWindow))
            noted_ = door;
        return;
    }
    asking_ = true;
    door.ask();
    asking_ = false;
}

void frmInProgress::holdQuestion(RecordsAfter after)
{
    // Holds nest, and only the outermost one decides how the Abort button looks.
    if (questionHolds_++ == 0) {
        outermostHoldLeaves_ = after;
        showWhetherAStopCanChangeAnything();
    }
}

void frmInProgress::releaseQuestion(RecordsAfter after)
{
    if (--questionHolds_ > 0)
        return;
    // Set before the noted request is taken up, so that it runs its unasked action instead of a
    // question that could change nothing.
    if (after == RecordsAfter::None)
        nothingLeft_ = true;
    outermostHoldLeaves_ = RecordsAfter::Some;
    showWhetherAStopCanChangeAnything();
    // noted_ is emptied before the call, so a request noted while the question is open is not
    // lost.
    if (std::optional<StopDoor> door = std::exchange(noted_, std::nullopt))
        requestStop(*door);
}

void frmInProgress::showWhetherAStopCanChangeAnything()
{
    cmdAbort_->setEnabled(!nothingLeft_ && outermostHoldLeaves_ == RecordsAfter::Some);
}

AbortQuestionHold::AbortQuestionHold(frmInProgress& dialog, RecordsAfter after)
    : AbortQuestionHold(&dialog, after)
{
}

AbortQuestionHold::AbortQuestionHold(frmInProgress* dialog, RecordsAfter after)
    : dialog_(dialog)
    , after_(after)
{
    // A null dialog makes the hold do nothing, here and in the destructor.
    if (dialog_)
        dialog_->holdQuestion(after_);
}

AbortQuestionHold::~AbortQuestionHold()
{
    if (dialog_)
        dialog_->releaseQuestion(after_);
}
