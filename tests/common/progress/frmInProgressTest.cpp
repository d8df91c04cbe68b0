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
        ASSERT_TRUE(testsupport::waitFor([this] { return dialog.isVisible(); }));
    }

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

    qint16 runState = operationBusy;
    frmInProgress dialog {runState, nullptr, processStyle};
    WatchingUi user {dialog};
};

TEST_F(ProgressDialog, CaptionIsCapturePlotsUntilATitleIsSet)
{
    EXPECT_EQ(dialog.windowTitle(), "Capture Plots");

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
    clickAbort();

    EXPECT_EQ(user.messages().size(), 1);
    EXPECT_EQ(runState, stopRequested);
}

using AbortWaitsForTheRecordsEndInTheDialog = ProgressDialog;

TEST_F(AbortWaitsForTheRecordsEndInTheDialog, ClickEscAndCloseDuringAHoldAreAskedOnceWhenItEnds)
{
    user.queueAnswer(ui::vbYes);
    {
        const AbortQuestionHold outer(dialog);
        {
            const AbortQuestionHold inner(dialog);
            clickAbort();
            pressEsc();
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
    qint16 abortFlag = 0;
    frmInProgress editorDialog(abortFlag, nullptr, AbortStyle::editor());
    editorDialog.set_Title("Query Cables");
    editorDialog.show();
    ui::ScriptedUi user;
    user.queueAnswer(ui::vbYes);

    QTest::mouseClick(editorDialog.findChild<QPushButton*>("CmdAbort"), Qt::LeftButton);
    QTest::mouseClick(editorDialog.findChild<QPushButton*>("CmdAbort"), Qt::LeftButton);

    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text, "Interrupting the current process?");
    EXPECT_EQ(user.messages().first().title, "Query Cables");
    EXPECT_EQ(abortFlag, -1);
    EXPECT_EQ(editorDialog.findChild<QLabel*>("LblPrompt")->text(), "Aborting...");
}

// Once an abort is confirmed no door asks again, whichever asked first.
TEST_F(ProgressDialog, NoDoorAsksAgainAfterYes)
{
    user.queueAnswer(ui::vbYes);
    pressEsc();
    EXPECT_EQ(runState, stopRequested);

    clickAbort();
    pressEsc();
    EXPECT_FALSE(dialog.close());

    EXPECT_EQ(user.messages().size(), 1);
    EXPECT_EQ(runState, stopRequested);
    EXPECT_EQ(prompt(), "Aborting process, please wait.");
}

// The last record's hold: what was noted during it is dropped, and a door pressed afterwards
// changes nothing until the operation hides the dialog; a window's door is told it was not asked.
TEST_F(AbortWaitsForTheRecordsEndInTheDialog, NothingIsAskedOnceNothingIsLeftToSend)
{
    int windowDoorAsked = 0;
    int windowDoorUnasked = 0;
    const StopDoor windowClose {[&] { ++windowDoorAsked; }, [&] { ++windowDoorUnasked; }, true};
    {
        const AbortQuestionHold last(dialog, RecordsAfter::None);
        clickAbort();
        dialog.requestStop(windowClose);
    }
    pressEsc();
    clickAbort();
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(runState, operationBusy);
    EXPECT_EQ(windowDoorAsked, 0);
    EXPECT_EQ(windowDoorUnasked, 1);

    dialog.hide();
    dialog.show();
    user.queueAnswer(ui::vbNo);
    clickAbort();
    EXPECT_EQ(user.messages().size(), 1) << "the next operation asks again";
}

// A window's close noted after the dialog's own Abort is the one asked, once.
TEST_F(AbortWaitsForTheRecordsEndInTheDialog, AWindowsCloseNotedAfterAnAbortIsTheOneAsked)
{
    int windowDoorAsked = 0;
    {
        const AbortQuestionHold record(dialog, RecordsAfter::Some);
        clickAbort();
        dialog.requestStop({[&] { ++windowDoorAsked; }, {}, true});
        clickAbort();
    }
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(windowDoorAsked, 1);
}

TEST_F(ProgressDialog, TitleBarCloseAsksAndTheDialogStays)
{
    user.queueAnswer(ui::vbNo);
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
    qint16 otherState = operationBusy;
    frmInProgress fresh(otherState, nullptr, processStyle);
    fresh.show();
    const QPoint screenCentre = fresh.screen()->availableGeometry().center();
    EXPECT_EQ(fresh.frameGeometry().center(), screenCentre);

    fresh.move(10, 20);
    fresh.hide();
    fresh.show();
    EXPECT_EQ(fresh.pos(), QPoint(10, 20));
}

TEST_F(ProgressDialog, SetOnTopKeepsPlaceAndSize)
{
    dialog.move(120, 90);
    const QRect placement = dialog.geometry();

    dialog.Set_on_top(0);
    EXPECT_FALSE(isTopMost(dialog));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.geometry(), placement);

    dialog.Set_on_top(-1);
    EXPECT_TRUE(isTopMost(dialog));
    EXPECT_EQ(dialog.geometry(), placement);
    EXPECT_TRUE(dialog.testAttribute(Qt::WA_ShowWithoutActivating));
}

TEST_F(ProgressDialog, SetOnTopShowsAHiddenDialog)
{
    dialog.hide();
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
    dialog.set_prog_bar_range(c.rangeMin, c.rangeMax);
    dialog.set_prog_bar_value(c.value);
    EXPECT_EQ(bar()->minimum(), c.expectedMin);
    EXPECT_EQ(bar()->maximum(), c.expectedMax);
    EXPECT_EQ(bar()->value(), c.expectedValue);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressDialogBar,
    testing::Values(BarCase {"WithinRange", 0, 100, 40, 0, 100, 40},
        BarCase {"AboveRangeShowsMaximum", 0, 100, 150, 0, 100, 100},
        BarCase {"BelowRangeShowsMaximum", 10, 20, 5, 10, 20, 20},
        BarCase {"OwnRange", 10, 20, 15, 10, 20, 15},
        BarCase {"RangeAboveTheOldOne", 150, 200, 175, 150, 200, 175},
        BarCase {"ReversedRangeBecomesDefault", 50, 10, 30, 0, 100, 30},
        BarCase {"EmptyRangeBecomesDefault", 5, 5, 5, 0, 100, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgressDialog, StartsWithTheRange0To100)
{
    EXPECT_EQ(bar()->minimum(), 0);
    EXPECT_EQ(bar()->maximum(), 100);
}

} // namespace
