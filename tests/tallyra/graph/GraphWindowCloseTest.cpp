/*
 * Checks when closing a graph window asks to save changes, which answers let it go, and what its
 * slot and the shared flags hold afterwards. Tests open windows through the fixture, set Modified
 * in the slot that the window's Tag names, and close the surrounding MDI frame. A SaveBoxAnswers
 * object has to exist before a close that may ask, because its timer presses the button while the
 * close is still waiting for the box.
 */
#include "GraphWindowFixture.h"

#include <QDir>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

#include <GraphCloseQuestion.h>
#include <Msgboxfrm.h>
#include <ProgramSettings.h>
#include <ShellState.h>
#include <StatusPanels.h>
#include <TestSupport.h>

using GraphWindowClose = GraphWindowTest;
using Press = SaveBoxAnswers::Press;

namespace {

// The close goes to the MDI frame around the graph window, so the window must have a QMdiSubWindow
// as its parent. False means that the close was refused.
bool closeFrame(frmNewPEGraph* window)
{
    return qobject_cast<QMdiSubWindow*>(window->parentWidget())->close();
}

} // namespace

TEST_F(GraphWindowClose, NoQuestionWhenUnmodifiedOrSwitchedOff)
{
    // Nothing is queued: a box that appears after all is cancelled and counted instead of holding
    // up the test.
    SaveBoxAnswers answers;
    frmNewPEGraph* unmodified = openGraph();
    EXPECT_TRUE(closeFrame(unmodified));

    Unsaved_Prompt = 0;
    frmNewPEGraph* modified = openGraph();
    stateOf(modified).Modified = -1;
    EXPECT_TRUE(closeFrame(modified));
    EXPECT_EQ(answers.shown(), 0);
    EXPECT_EQ(App_Main::AnyGraphWindowOpen(), 0);
}

TEST_F(GraphWindowClose, ClosedWindowResetsTheLimitAndMarkerToolbar)
{
    frmNewPEGraph* window = openGraph();
    QAction* limit = main_->toolbars().Toolbar2Button(QStringLiteral("Limit"));
    // Without this the check after the close would pass for a button that was never on.
    ASSERT_TRUE(limit->isEnabled());
    Status_Readout_Panel->setText(QStringLiteral("1800 MHz"));
    EXPECT_TRUE(closeFrame(window));
    EXPECT_FALSE(limit->isEnabled());
    EXPECT_TRUE(Status_Readout_Panel->text().isEmpty());
}

struct AnswerCase
{
    const char* what;
    Press press;
    // What the installed save routine returns. Only 1 lets the window go after Yes; 0 and 2 keep
    // it. In the other rows the routine must not run, so the value has no effect.
    qint16 saveResult;
    bool closes;
};

class GraphWindowCloseAnswer : public GraphWindowTest, public ::testing::WithParamInterface<AnswerCase>
{
};

// In the row "yes, save cancelled" the box shows once, the routine runs once and returns 2, the
// close is refused, Free stays 0 and App_Closing drops from -1 to 0.
TEST_P(GraphWindowCloseAnswer, OnlyASuccessfulSaveOrNoLetsTheWindowGo)
{
    const AnswerCase c = GetParam();
    int saves = 0;
    setGraphSaveRoutine([&] {
        ++saves;
        return c.saveResult;
    });
    frmNewPEGraph* window = openGraph();
    window->setWindowTitle(QStringLiteral("RL sweep"));
    stateOf(window).Modified = -1;
    App_Closing = -1;
    SaveBoxAnswers answers;
    answers.queue(c.press);

    EXPECT_EQ(closeFrame(window), c.closes) << c.what;
    EXPECT_EQ(answers.shown(), 1);
    EXPECT_EQ(App_Main::SaveChangesBox().windowTitle(), QStringLiteral("RL sweep"));
    EXPECT_EQ(saves, c.press == Press::Yes ? 1 : 0) << c.what;
    EXPECT_EQ(stateOf(window).Free, c.closes ? -1 : 0) << c.what;
    EXPECT_EQ(App_Closing, c.closes ? -1 : 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(, GraphWindowCloseAnswer,
    ::testing::Values(AnswerCase {"yes, saved", Press::Yes, 1, true},
        AnswerCase {"yes, save cancelled", Press::Yes, 2, false},
        AnswerCase {"yes, save failed", Press::Yes, 0, false}, AnswerCase {"no", Press::No, 1, true},
        AnswerCase {"cancel", Press::Cancel, 1, false}, AnswerCase {"close box", Press::CloseBox, 1, false}));

TEST_F(GraphWindowClose, YesWithTheSaveDialogCancelledKeepsTheWindow)
{
    frmNewPEGraph* window = openGraph();
    stateOf(window).Modified = -1;
    App_Closing = -1;
    SaveBoxAnswers answers;
    answers.queue(Press::Yes);
    // The program's own save: its file dialog, unanswered here, is cancelled.
    EXPECT_FALSE(closeFrame(window));
    EXPECT_EQ(answers.shown(), 1);
    // One file request shows that the save reached its dialog, so the refusal comes from the
    // cancelled dialog.
    EXPECT_EQ(ui_.fileRequests().size(), 1);
    EXPECT_EQ(stateOf(window).Free, 0);
    EXPECT_EQ(App_Closing, 0);
}

TEST_F(GraphWindowClose, NoToAllSilencesTheQuestionAndTouchesNoOtherSlot)
{
    std::array<frmNewPEGraph*, 3> windows {openGraph(), openGraph(), openGraph()};
    for (frmNewPEGraph* window : windows)
        stateOf(window).Modified = -1;
    SaveBoxAnswers answers;
    answers.queue(Press::NoToAll);

    // The windows hold slots 1 to 3. Closing the last one frees slot 3, which is why the window
    // opened at the end gets Tag 3.
    EXPECT_TRUE(closeFrame(windows[2]));
    EXPECT_EQ(answers.shown(), 1);
    EXPECT_EQ(Unsaved_Prompt, 0);
    for (frmNewPEGraph* window : {windows[0], windows[1]}) {
        EXPECT_EQ(stateOf(window).Free, 0);
        EXPECT_EQ(stateOf(window).Modified, -1);
    }
    // A new window never gets the slot of an open one.
    EXPECT_EQ(openGraph()->Tag, QStringLiteral("3"));
}

TEST_F(GraphWindowClose, NoToAllDuringShutdownClosesTheOthersUnasked)
{
    for (int n = 0; n < 3; ++n)
        stateOf(openGraph()).Modified = -1;
    SaveBoxAnswers answers;
    answers.queue(Press::NoToAll);

    main_->close();
    EXPECT_TRUE(testsupport::waitFor([] { return App_Main::AnyGraphWindowOpen() == 0; }));
    EXPECT_EQ(answers.shown(), 1);
    // Modified still stands at -1 in each slot: the windows went without the mark being cleared.
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_EQ(App_Main::Pool(WindowKind::NewPEGraph).States(slot)->Modified, -1) << slot;
}

// The save-changes box as a modified window's close shows it: its two lines are whole and
// clear of each other and of the buttons, and nothing stands outside the box.
TEST_F(GraphWindowClose, SaveChangesBoxWholeInTheDefaultFont)
{
    frmNewPEGraph* window = openGraph();
    stateOf(window).Modified = -1;
    SaveBoxAnswers answers;
    answers.queue(Press::Cancel);
    answers.lookFirst([](Msgboxfrm& box) {
        const QRect inside = box.rect();
        const QList<QPushButton*> buttons {box.CmdVbYes, box.CmdVbNo, box.CmdNoToAll, box.cmdCancel};
        for (QLabel* line : {box.lblMsgbox, box.lblMsgbox1}) {
            EXPECT_TRUE(inside.contains(line->geometry())) << line->text().toStdString();
            // A label narrower than its text would cut the line off.
            EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(line->text()))
                << line->text().toStdString();
            for (const QPushButton* button : buttons)
                EXPECT_FALSE(line->geometry().intersects(button->geometry())) << line->text().toStdString();
        }
        EXPECT_FALSE(box.lblMsgbox->geometry().intersects(box.lblMsgbox1->geometry()));
        for (const QPushButton* button : buttons)
            EXPECT_TRUE(inside.contains(button->geometry())) << button->text().toStdString();
        const QString picture
            = QDir(testsupport::artifactsDir()).filePath(QStringLiteral("save-changes-box.png"));
        EXPECT_TRUE(box.grab().save(picture)) << picture.toStdString();
    });

    EXPECT_FALSE(closeFrame(window));
    EXPECT_EQ(answers.shown(), 1);
}
