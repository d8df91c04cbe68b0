/*
 * Covers choosing Exit while an operation with the instrument is running. Each test marks the
 * capture as busy, shows the progress dialog, queues the answer to the question and then exits
 * from the menu. No stops there, while Yes only asks for an abort: the program ends when the
 * operation closes the main window, or at once on a second Exit.
 */
#include "ShellFixture.h"

#include <QLabel>
#include <QSignalSpy>

#include <APIDeclares.h>
#include <CaptureState.h>
#include <MessageBox.h>
#include <ProgressDialogAccess.h>
#include <ShellState.h>
#include <frmInProgress.h>

class ShellCloseDuringOperation : public ShellTest
{
protected:
    // An operation talking to the instrument, with the progress dialog up.
    frmInProgress& startOperation()
    {
        Capture_State = CAPTURE_BUSY;
        frmInProgress* progress = App_Main::InProgress();
        progress->show();
        return *progress;
    }

    void exitFromMenu() { choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileExit); }

    static QString promptOf(const frmInProgress& progress)
    {
        return progress.findChild<QLabel*>(QStringLiteral("LblPrompt"))->text();
    }
};

TEST_F(ShellCloseDuringOperation, AnsweringNoLetsTheOperationGoOn)
{
    startMain();
    frmInProgress& progress = startOperation();
    QSignalSpy ended(main_.data(), &frmMain::programEnded);
    // Queued before Exit is chosen, because the question comes up during that call.
    ui_.queueAnswer(ui::vbNo);
    exitFromMenu();

    ASSERT_EQ(ui_.messages().size(), 1);
    const ui::ShownMessage& question = ui_.messages().first();
    EXPECT_EQ(question.text, QStringLiteral("Interrupting the current process?"));
    EXPECT_EQ(question.icon, ui::vbQuestion);
    EXPECT_EQ(question.buttons, ui::vbYesNo);
    EXPECT_EQ(question.title, QStringLiteral("Tallyra"));
    EXPECT_EQ(Capture_State, CAPTURE_BUSY);
    // Stays 0 after No and becomes -1 after Yes, so the closing flag is set only once the abort is
    // agreed.
    EXPECT_EQ(App_Closing, 0);
    EXPECT_TRUE(progress.isVisible());
    EXPECT_TRUE(main_->isVisible());
    EXPECT_EQ(ended.count(), 0);
}

TEST_F(ShellCloseDuringOperation, AnsweringYesAbortsAndTheEndingOperationClosesTheProgram)
{
    startMain();
    frmInProgress& progress = startOperation();
    QSignalSpy ended(main_.data(), &frmMain::programEnded);
    ui_.queueAnswer(ui::vbYes);
    exitFromMenu();

    EXPECT_EQ(Capture_State, CAPTURE_ABORT);
    EXPECT_EQ(App_Closing, -1);
    EXPECT_EQ(promptOf(progress), QStringLiteral("Aborting process..."));
    EXPECT_TRUE(progress.isVisible());
    EXPECT_TRUE(main_->isVisible());
    // Yes alone does not end the program, because the operation is still running.
    EXPECT_EQ(ended.count(), 0);

    // The operation sees the abort at its next wait, ends, and unloads the main window.
    Capture_State = CAPTURE_IDLE;
    progress.hide();
    main_->close();
    EXPECT_EQ(ended.count(), 1);
    // Still the one question from before: closing after the abort asks nothing more.
    EXPECT_EQ(ui_.messages().size(), 1);
    EXPECT_FALSE(main_->isVisible());
}

TEST_F(ShellCloseDuringOperation, SecondExitDuringTheAbortEndsWithoutAskingWhileTheOperationWaits)
{
    startMain();
    frmInProgress& progress = startOperation();
    QSignalSpy ended(main_.data(), &frmMain::programEnded);
    ui_.queueAnswer(ui::vbYes);
    exitFromMenu();
    ASSERT_EQ(Capture_State, CAPTURE_ABORT);

    // The user chooses Exit again while the operation is still inside its wait.
    bool exitedDuringWait = false;
    // Queued before the wait below, which must process events for the second Exit to happen inside
    // it.
    whenIdle([&] {
        exitFromMenu();
        // Read here and not after the wait, to prove that the program ended while the operation
        // was still waiting.
        exitedDuringWait = main_->hasEnded();
    });
    APIDeclares::Wait_ms(100);
    EXPECT_TRUE(exitedDuringWait);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(ui_.messages().size(), 1);
    EXPECT_FALSE(progress.isVisible());

    // The operation returns from its wait and unloads the main window, which does nothing more.
    Capture_State = CAPTURE_IDLE;
    main_->close();
    // The count stays at 1, so the late close does not announce the end a second time.
    EXPECT_EQ(ended.count(), 1);
}
