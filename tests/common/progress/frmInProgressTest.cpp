/*
 * Exercises the progress dialog that lets a user interrupt a running operation, with a scripted
 * user answering its questions. An abort request comes from the Abort button, Esc, the close box
 * or a window's close, and a Yes is written into the caller's run state, which the dialog holds by
 * reference. An AbortQuestionHold delays the question until the outermost hold ends, and may drop
 * it when nothing is left to stop. Further tests cover the two abort styles, staying on top,
 * placement and the progress bar. The fixture shows the dialog first, because the doors act on a
 * visible window.
 */
#include "frmInProgress.h"

#include "MessageBox.h"
#include "TestSupport.h"
#include "UiService.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// An operation's run state as the main program keeps it: busy, and the value that asks it to stop.
constexpr qint16 operationBusy = 2;
constexpr qint16 stopRequested = 4;
const AbortStyle processStyle = AbortStyle::interruptProcess(stopRequested);

// Reads the requested window flag, not the actual stacking on the screen, so the result does not
// depend on the window manager.
bool isTopMost(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// A scripted user that also notes whether the dialog was top-most while it was being asked.
class WatchingUi : public ui::ScriptedUi
{
public:
    explicit WatchingUi(const QWidget& dialog)
        : dialog_(dialog)
    {
    }

    // The state is noted before the scripted answer is returned, while the question is still open.
    // The tests expect false here, since a top-most dialog could cover the question.
    int messageBox(const ui::ShownMessage& message) override
    {
        topMostWhileAsking.append(isTopMost(dialog_));
        return ScriptedUi::messageBox(message);
    }

    QList<bool> topMostWhileAsking;

private:
    const QWidget& dialog_;
};

class ProgressDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        // As an operation shows it: modeless, then top-most.
        dialog.show();
        dialog.Set_on_top(-1);
        // Showing a window may need the event loop, so the fixture waits, and a dialog that never
        // appears ends the test here.
        ASSERT_TRUE(testsupport::waitFor([this] { return dialog.isVisible(); }));
    }

    // The controls are found by object name, so renaming one in the dialog makes these lookups
    // return nullptr.
    QString prompt() const { return dialog.findChild<QLabel*>("LblPrompt")->text(); }
    QProgressBar* bar() const { return dialog.findChild<QProgressBar*>("ProgressBar1"); }
    QPushButton* abortButton() const { return dialog.findChild<QPushButton*>("CmdAbort"); }
    void clickAbort() { QTest::mouseClick(abortButton(), Qt::LeftButton); }
    // The Abort button is the dialog's one control, so it has the focus when Esc is pressed.
    void pressEsc() { QTest::keyClick(abortButton(), Qt::Key_Escape); }

    // The dialog is back on top and shown after every question.
    void expectShownOnTop() const
    {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(isTopMost(dialog));
    }

    // The order of these members matters: the dialog refers to runState and the user refers to the
    // dialog, so each is made after what it refers to and destroyed before it. The user is not
    // passed to the dialog; constructing it is enough for it to receive the questions.
    qint16 runState = operationBusy;
    frmInProgress dialog {runState, nullptr, processStyle};
    WatchingUi user {dialog};
};

TEST_F(ProgressDialog, CaptionIsCapturePlotsUntilATitleIsSet)
{
    EXPECT_EQ(dialog.windowTitle(), "Capture Plots");

    // A second dialog gets its title before it is first shown, to prove that showing it does not
    // bring the default caption back.
    qint16 otherState = operationBusy;
    frmInProgress titled(otherState, nullptr, processStyle);
    titled.set_Title("Reading Directory");
    titled.show();
    EXPECT_EQ(titled.windowTitle(), "Reading Directory");
}

TEST_F(ProgressDialog, AbortAnsweredNoChangesNothing)
{
    dialog.set_Title("Upload Plot");
    dialog.set_Label("Sending trace 1");
    user.queueAnswer(ui::vbNo);

    clickAbort();

    ASSERT_EQ(user.messages().size(), 1);
    const ui::ShownMessage& asked = user.messages().first();
    EXPECT_EQ(asked.text, "Interrupt the current process?");
    EXPECT_EQ(asked.buttons, ui::vbYesNo);
    EXPECT_EQ(asked.icon, ui::vbQuestion);
    EXPECT_TRUE(asked.foreground);
    EXPECT_EQ(asked.title, "Upload Plot");
    // One question was asked, with the dialog taken off the top for it; the last check then finds
    // it on top again.
    EXPECT_EQ(user.topMostWhileAsking, QList<bool> {false});
    EXPECT_EQ(runState, operationBusy);
    EXPECT_EQ(prompt(), "Sending trace 1");
    expectShownOnTop();
}

TEST_F(ProgressDialog, AbortAnsweredYesAsksTheOperationToStop)
{
    user.queueAnswer(ui::vbYes);

    clickAbort();

    EXPECT_EQ(runState, stopRequested);
    EXPECT_EQ(prompt(), "Aborting process, please wait.");
    expectShownOnTop();
}

TEST_F(ProgressDialog, AbortAgainAfterYesAsksNothing)
{
    user.queueAnswer(ui::vbYes);
    clickAbort();
    // No second answer is queued, because after a Yes this button must not lead to another
    // question.
    clickAbort();

    EXPECT_EQ(user.messages().size(), 1);
    EXPECT_EQ(runState, stopRequested);
}

using AbortWaitsForTheRecordsEndInTheDialog = ProgressDialog;

// Three requests by different doors are noted while two holds are nested. The end of the inner
// hold asks nothing; the end of the outer one asks a single question for all three.
TEST_F(AbortWaitsForTheRecordsEndInTheDialog, ClickEscAndCloseDuringAHoldAreAskedOnceWhenItEnds)
{
    user.queueAnswer(ui::vbYes);
    {
        const AbortQuestionHold outer(dialog);
        {
            const AbortQuestionHold inner(dialog);
            clickAbort();
            pressEsc();
            // The close is refused even though no question has been asked yet, so the dialog is
            // still visible after the inner scope.
            dialog.close();
        }
        EXPECT_TRUE(user.messages().isEmpty()) << "asked before the outer hold ended";
        EXPECT_EQ(runState, operationBusy);
        EXPECT_TRUE(dialog.isVisible());
    }
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text, "Interrupt the current process?");
    EXPECT_EQ(user.topMostWhileAsking, QList<bool> {false});
    EXPECT_EQ(runState, stopRequested);
    EXPECT_EQ(prompt(), "Aborting process, please wait.");
    expectShownOnTop();
}

TEST_F(AbortWaitsForTheRecordsEndInTheDialog, AHoldWithoutAClickAsksNothingAndTheNextClickAsksAtOnce)
{
    {
        // The hold ends at the brace, and with no request noted its end must be silent. The click
        // afterwards shows that no delay is left behind.
        const AbortQuestionHold record(dialog);
    }
    EXPECT_TRUE(user.messages().isEmpty());
    user.queueAnswer(ui::vbNo);
    clickAbort();
    EXPECT_EQ(user.messages().size(), 1);
    EXPECT_EQ(runState, operationBusy);
}

// The list editors' style: its own question and label, and their abort flag -1.
TEST(ProgressDialogEditorStyle, YesSetsTheFlagToMinusOneAndShowsAborting)
{
    // The flag starts at 0, so the -1 checked below can only come from the confirmed abort.
    qint16 abortFlag = 0;
    frmInProgress editorDialog(abortFlag, nullptr, AbortStyle::editor());
    editorDialog.set_Title("Query Cables");
    editorDialog.show();
    ui::ScriptedUi user;
    user.queueAnswer(ui::vbYes);

    QTest::mouseClick(editorDialog.findChild<QPushButton*>("CmdAbort"), Qt::LeftButton);

    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text, "Interrupting the current process?");
    EXPECT_EQ(user.messages().first().title, "Query Cables");
    EXPECT_EQ(abortFlag, -1);
    EXPECT_EQ(editorDialog.findChild<QLabel*>("LblPrompt")->text(), "Aborting...");
}

// In the list editors' style every door of the dialog asks again once an abort is confirmed,
// its Abort button too; a further answer changes nothing.
struct EditorAfterYesCase
{
    const char* name;
    int firstDoor; // 0 Abort, 1 Esc, 2 close box
    int againDoor;
    int timesAgain;
};

// GoogleTest finds this overload through the type's namespace and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const EditorAfterYesCase& c, std::ostream* os)
{
    *os << c.name;
}

// It does not build on ProgressDialog, whose dialog is already made in the other abort style.
class ProgressDialogEditorAfterYes : public testing::TestWithParam<EditorAfterYesCase>
{
protected:
    void press(int door)
    {
        QPushButton* abort = dialog.findChild<QPushButton*>("CmdAbort");
        if (door == 0)
            QTest::mouseClick(abort, Qt::LeftButton);
        else if (door == 1)
            QTest::keyClick(abort, Qt::Key_Escape);
        else
            EXPECT_FALSE(dialog.close());
    }

    qint16 abortFlag = 0;
    frmInProgress dialog {abortFlag, nullptr, AbortStyle::editor()};
    ui::ScriptedUi user;
};

TEST_P(ProgressDialogEditorAfterYes, EveryDoorOfTheDialogAsksAgain)
{
    const EditorAfterYesCase& c = GetParam();
    dialog.show();
    dialog.Set_on_top(-1);
    ASSERT_TRUE(testsupport::waitFor([this] { return dialog.isVisible(); }));
    user.queueAnswer(ui::vbYes);
    press(c.firstDoor);
    ASSERT_EQ(abortFlag, -1);
    for (int i = 0; i < c.timesAgain; ++i) {
        // The answers alternate and begin with Yes: three further presses get Yes, No, Yes. The No
        // in the middle shows that a confirmed abort cannot be withdrawn.
        user.queueAnswer(i % 2 == 0 ? ui::vbYes : ui::vbNo);
        press(c.againDoor);
    }

    // The first question plus one for each further press; a door that stayed silent would leave
    // the count short.
    ASSERT_EQ(user.messages().size(), 1 + c.timesAgain);
    for (const ui::ShownMessage& asked : user.messages())
        EXPECT_EQ(asked.text, "Interrupting the current process?");
    EXPECT_EQ(abortFlag, -1) << "a No after Yes takes nothing back";
    EXPECT_EQ(dialog.findChild<QLabel*>("LblPrompt")->text(), "Aborting...");
    EXPECT_TRUE(dialog.findChild<QPushButton*>("CmdAbort")->isEnabled());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(isTopMost(dialog));
}

INSTANTIATE_TEST_SUITE_P(Doors, ProgressDialogEditorAfterYes,
    testing::Values(EditorAfterYesCase {"AbortThenAbortOnce", 0, 0, 1},
        EditorAfterYesCase {"AbortThenAbortThrice", 0, 0, 3},
        EditorAfterYesCase {"AbortThenCloseBox", 0, 2, 3}, EditorAfterYesCase {"AbortThenEsc", 0, 1, 2},
        EditorAfterYesCase {"CloseBoxThenAbort", 2, 0, 3}, EditorAfterYesCase {"EscThenAbort", 1, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// In the main program's style, once an abort is confirmed the Abort button does nothing more,
// while Esc and the close box ask again each time; a further Yes changes nothing.
struct AfterYesCase
{
    const char* name;
    int firstDoor; // 0 Abort, 1 Esc, 2 close box
    int againDoor;
    int timesAgain;
    // One question if the second door is the Abort button, which is silent after a Yes; otherwise
    // one plus timesAgain, so 4 for three presses.
    qsizetype questionsInAll;
};

void PrintTo(const AfterYesCase& c, std::ostream* os)
{
    *os << c.name;
}

// ProgressDialog is already a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in the Test base a second time.
class ProgressDialogAfterYes : public ProgressDialog, public testing::WithParamInterface<AfterYesCase>
{
protected:
    void press(int door)
    {
        if (door == 0)
            clickAbort();
        else if (door == 1)
            pressEsc();
        else
            EXPECT_FALSE(dialog.close());
    }
};

TEST_P(ProgressDialogAfterYes, EscAndTheCloseBoxAskAgainTheAbortButtonDoesNot)
{
    const AfterYesCase& c = GetParam();
    user.queueAnswer(ui::vbYes);
    press(c.firstDoor);
    ASSERT_EQ(runState, stopRequested);
    for (int i = 0; i < c.timesAgain; ++i) {
        // With the Abort button as the second door, these answers stay unused, as no question
        // comes to take them.
        user.queueAnswer(i % 2 == 0 ? ui::vbYes : ui::vbNo);
        press(c.againDoor);
    }

    ASSERT_EQ(user.messages().size(), c.questionsInAll);
    for (const ui::ShownMessage& asked : user.messages())
        EXPECT_EQ(asked.text, "Interrupt the current process?");
    EXPECT_EQ(runState, stopRequested) << "a No after Yes takes nothing back";
    EXPECT_EQ(prompt(), "Aborting process, please wait.");
    EXPECT_TRUE(abortButton()->isEnabled());
    expectShownOnTop();
}

// The first door varies as well, to show that the silence belongs to the Abort button and not to
// the door that was confirmed first.
INSTANTIATE_TEST_SUITE_P(Doors, ProgressDialogAfterYes,
    testing::Values(AfterYesCase {"AbortThenAbort", 0, 0, 3, 1}, AfterYesCase {"AbortThenEsc", 0, 1, 3, 4},
        AfterYesCase {"AbortThenCloseBox", 0, 2, 3, 4}, AfterYesCase {"EscThenAbort", 1, 0, 3, 1},
        AfterYesCase {"EscThenEsc", 1, 1, 3, 4}, AfterYesCase {"CloseBoxThenCloseBox", 2, 2, 3, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A window's close after Yes is not asked: it goes on once the operation has ended.
TEST_F(ProgressDialog, AWindowsCloseAfterYesIsNotAsked)
{
    user.queueAnswer(ui::vbYes);
    clickAbort();
    int windowDoorAsked = 0;
    int windowDoorUnasked = 0;
    // Of the two callbacks, the first stands for a close that is to be asked and the second for
    // one that is not. After the Yes the second runs, and the message count stays at the one
    // question from the click.
    dialog.requestStop({[&] { ++windowDoorAsked; }, [&] { ++windowDoorUnasked; }, true});

    EXPECT_EQ(windowDoorAsked, 0);
    EXPECT_EQ(windowDoorUnasked, 1);
    EXPECT_EQ(user.messages().size(), 1);
}

// The last record's hold: what was noted during it is dropped, and a door pressed afterwards
// changes nothing until the operation hides the dialog; a window's door is told it was not asked.
TEST_F(AbortWaitsForTheRecordsEndInTheDialog, NothingIsAskedOnceNothingIsLeftToSend)
{
    int windowDoorAsked = 0;
    int windowDoorUnasked = 0;
    const StopDoor windowClose {[&] { ++windowDoorAsked; }, [&] { ++windowDoorUnasked; }, true};
    {
        // RecordsAfter::None says that this is the last hold, so its end drops the noted requests
        // instead of asking.
        const AbortQuestionHold last(dialog, RecordsAfter::None);
        clickAbort();
        dialog.requestStop(windowClose);
    }
    // The hold is over, but the dialog has not been hidden yet, so the doors must still do
    // nothing. The run state stays busy, as there is nothing left to interrupt.
    pressEsc();
    clickAbort();
    EXPECT_FALSE(dialog.close());
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(runState, operationBusy);
    EXPECT_EQ(windowDoorAsked, 0);
    EXPECT_EQ(windowDoorUnasked, 1);

    // Hiding the dialog marks the end of the operation. Shown again, it serves the next one, so
    // the button is enabled and a click asks at once.
    dialog.hide();
    dialog.show();
    EXPECT_TRUE(abortButton()->isEnabled());
    user.queueAnswer(ui::vbNo);
    clickAbort();
    EXPECT_EQ(user.messages().size(), 1) << "the next operation asks again";
}

// The Abort button shows whether a stop can change anything: disabled from the start of an
// outermost hold with nothing after it until the operation hides the dialog; a hold with records
// after it, also one nested inside, leaves it enabled.
TEST_F(AbortWaitsForTheRecordsEndInTheDialog, TheAbortButtonIsDisabledWhileNothingIsLeftToStop)
{
    {
        const AbortQuestionHold record(dialog, RecordsAfter::Some);
        EXPECT_TRUE(abortButton()->isEnabled());
        {
            // The outermost hold decides: None in here does not disable the button, because the
            // outer hold still has records to follow.
            const AbortQuestionHold inner(dialog, RecordsAfter::None);
            EXPECT_TRUE(abortButton()->isEnabled()) << "the outer hold has records after it";
        }
    }
    EXPECT_TRUE(abortButton()->isEnabled());
    {
        const AbortQuestionHold last(dialog, RecordsAfter::None);
        EXPECT_FALSE(abortButton()->isEnabled());
        {
            // The reverse nesting: Some in here cannot enable a button that the outer hold has
            // disabled.
            const AbortQuestionHold inner(dialog, RecordsAfter::Some);
            EXPECT_FALSE(abortButton()->isEnabled());
        }
        EXPECT_FALSE(abortButton()->isEnabled());
    }
    EXPECT_FALSE(abortButton()->isEnabled()) << "enabled with nothing left to stop";
    // Changing a window's flags makes Qt hide it for a moment. That hide must not be taken for the
    // operation's end, or the button would come back too early.
    dialog.Set_on_top(0);
    EXPECT_FALSE(abortButton()->isEnabled()) << "re-creating the window is not the operation's end";
    dialog.hide();
    EXPECT_TRUE(abortButton()->isEnabled());
}

// A record that failed ends the transfer: nothing is left, whatever its hold planned.
TEST_F(AbortWaitsForTheRecordsEndInTheDialog, AFailedRecordLeavesNothingToStop)
{
    {
        AbortQuestionHold record(dialog, RecordsAfter::Some);
        clickAbort();
        // This overrides the Some given above. The click noted before it is dropped at the end of
        // the hold, and the button stays disabled as after a last record.
        record.endsTheTransfer();
    }
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_FALSE(abortButton()->isEnabled());
}

// A window's close noted after the dialog's own Abort is the one asked, once.
TEST_F(AbortWaitsForTheRecordsEndInTheDialog, AWindowsCloseNotedAfterAnAbortIsTheOneAsked)
{
    int windowDoorAsked = 0;
    {
        const AbortQuestionHold record(dialog, RecordsAfter::Some);
        clickAbort();
        // The window's request replaces the noted click, and the click after it does not take its
        // place. When the hold ends, the window's own callback runs once and the dialog shows no
        // question of its own.
        dialog.requestStop({[&] { ++windowDoorAsked; }, {}, true});
        clickAbort();
    }
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(windowDoorAsked, 1);
}

TEST_F(ProgressDialog, TitleBarCloseAsksAndTheDialogStays)
{
    user.queueAnswer(ui::vbNo);
    // close() returns false whatever the answer is: the close box only asks for a stop, and hiding
    // the dialog is left to the operation. The Yes below changes the run state but not that
    // result.
    EXPECT_FALSE(dialog.close());
    EXPECT_EQ(runState, operationBusy);
    expectShownOnTop();

    user.queueAnswer(ui::vbYes);
    EXPECT_FALSE(dialog.close());
    EXPECT_EQ(user.messages().size(), 2);
    EXPECT_EQ(runState, stopRequested);
    expectShownOnTop();
}

TEST_F(ProgressDialog, IsCentredWhenFirstShownOnly)
{
    // The fixture's dialog has been shown already, so the first showing needs a new one.
    qint16 otherState = operationBusy;
    frmInProgress fresh(otherState, nullptr, processStyle);
    fresh.show();
    const QPoint screenCentre = fresh.screen()->availableGeometry().center();
    EXPECT_EQ(fresh.frameGeometry().center(), screenCentre);

    fresh.move(10, 20);
    fresh.hide();
    fresh.show();
    // A place the user has moved the dialog to must survive hiding and showing; centring again
    // would give the screen's centre here.
    EXPECT_EQ(fresh.pos(), QPoint(10, 20));
}

TEST_F(ProgressDialog, SetOnTopKeepsPlaceAndSize)
{
    dialog.move(120, 90);
    // Taken after the move, so the checks below compare with a place that is not the centred one.
    // Both directions of the change must keep it.
    const QRect placement = dialog.geometry();

    dialog.Set_on_top(0);
    EXPECT_FALSE(isTopMost(dialog));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.geometry(), placement);

    dialog.Set_on_top(-1);
    EXPECT_TRUE(isTopMost(dialog));
    EXPECT_EQ(dialog.geometry(), placement);
    // Without this attribute, each return to the top could take the keyboard focus from the window
    // the user is working in.
    EXPECT_TRUE(dialog.testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(ProgressDialog, SetOnTopShowsAHiddenDialog)
{
    dialog.hide();
    // Besides setting the flag, the call makes the dialog visible, so a caller needs no separate
    // show().
    dialog.Set_on_top(-1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(isTopMost(dialog));
}

struct BarCase
{
    const char* name;
    int rangeMin;
    int rangeMax;
    int value;
    int expectedMin;
    int expectedMax;
    int expectedValue;
};

class ProgressDialogBar : public ProgressDialog, public testing::WithParamInterface<BarCase>
{
};

TEST_P(ProgressDialogBar, TakesOrCorrectsRangeAndValue)
{
    const BarCase& c = GetParam();
    // The range goes first because the value is judged against it. The expected fields hold what
    // the bar ends up with after any correction.
    dialog.set_prog_bar_range(c.rangeMin, c.rangeMax);
    dialog.set_prog_bar_value(c.value);
    EXPECT_EQ(bar()->minimum(), c.expectedMin);
    EXPECT_EQ(bar()->maximum(), c.expectedMax);
    EXPECT_EQ(bar()->value(), c.expectedValue);
}

// A value outside the range shows the maximum on either side, so 5 in 10 to 20 gives 20, not 10. A
// range whose minimum is not below its maximum becomes 0 to 100, and the value is then judged by
// that: 30 after the reversed 50 to 10 stays 30. The range 150 to 200 lies wholly above the
// initial one, so neither end may be limited by the old range.
INSTANTIATE_TEST_SUITE_P(Cases, ProgressDialogBar,
    testing::Values(BarCase {"WithinRange", 0, 100, 40, 0, 100, 40},
        BarCase {"AboveRangeShowsMaximum", 0, 100, 150, 0, 100, 100},
        BarCase {"BelowRangeShowsMaximum", 10, 20, 5, 10, 20, 20},
        BarCase {"OwnRange", 10, 20, 15, 10, 20, 15},
        BarCase {"RangeAboveTheOldOne", 150, 200, 175, 150, 200, 175},
        BarCase {"ReversedRangeBecomesDefault", 50, 10, 30, 0, 100, 30},
        BarCase {"EmptyRangeBecomesDefault", 5, 5, 5, 0, 100, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Read before any range is set; these are also the limits that a rejected range falls back to.
TEST_F(ProgressDialog, StartsWithTheRange0To100)
{
    EXPECT_EQ(bar()->minimum(), 0);
    EXPECT_EQ(bar()->maximum(), 100);
}

} // namespace
