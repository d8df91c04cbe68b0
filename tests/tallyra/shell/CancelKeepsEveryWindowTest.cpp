/*
 * Opens a mix of modified graph and Smith windows, exits through the menu and checks what is left
 * after each run of answers. A case pairs windows with answers, and the test turns that list into
 * queued answers, expected saves and an expected outcome before it exits. Graph and Smith
 * questions are answered through two separate queues, whose counts are added up afterwards. When
 * an answer stops the exit, the windows are compared with snapshots taken beforehand, and a second
 * exit answered No throughout must close them all.
 */
#include "../smith/SmithWindowFixture.h"

#include <QDir>
#include <QMdiSubWindow>
#include <QSignalSpy>

#include <ChartTraceWindow.h>
#include <GraphCloseQuestion.h>
#include <MessageBox.h>
#include <ShellState.h>

namespace {

// One modified window of an exit and what its save question is answered.
struct Asked
{
    enum Kind
    {
        Graph,
        Smith
    } kind;
    enum Answer
    {
        No,
        Yes, // the save succeeds
        YesSaveFails,
        Cancel
    } answer;
};

// The windows stand in the order they are opened. The name also becomes part of the test's name
// and of a picture's file name, so it must be unique and hold only letters, digits or underscores.
struct ExitCase
{
    const char* name;
    std::vector<Asked> windows;

    // GoogleTest picks this up by argument-dependent lookup and shows a failing case by its name
    // instead of its bytes.
    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

// What a user sees of a window: its title and its first trace.
struct Seen
{
    QString title;
    qint16 points;
    std::vector<double> values;

    // Compares member by member, so the trace values must be exactly equal, with no tolerance.
    bool operator==(const Seen&) const = default;
};

Seen seenOf(ChartTraceWindow* window)
{
    // The magnitudes are copied out, so the snapshot keeps the old values whatever the exit does
    // to the window's own trace.
    const auto& mag = window->traces().Local_Trace_Mag[0];
    return {window->windowTitle(), window->traces().Local_Trace_Header[0].NumPoints,
        std::vector<double>(mag.begin(), mag.end())};
}

bool stops(Asked::Answer answer)
{
    return answer == Asked::Cancel || answer == Asked::YesSaveFails;
}

} // namespace

// The program's Exit with modified graph and Smith windows open: every window is asked before
// any goes, so a Cancel, or a Yes whose save fails, keeps every window as it was.
class CancelKeepsEveryWindow : public SmithWindowTest, public ::testing::WithParamInterface<ExitCase>
{
protected:
    // Opens one window and marks it modified, so that the exit has something to ask about. The
    // zero-based n shifts both the size and the values, so no two windows of a kind look alike: a
    // graph with n = 2 is loaded with 22 and starts at 1.1 + 0.02 = 1.12. Its title is then "Trace
    // 3", which the save routine in the test reads back.
    ChartTraceWindow* open(Asked::Kind kind, int n)
    {
        ChartTraceWindow* window = nullptr;
        if (kind == Asked::Graph) {
            loadSweep(1, 20 + n, [n](int i) { return 1.1 + 0.01 * (i + n); });
            frmNewPEGraph* graph = openGraph(1);
            stateOf(graph).Modified = -1;
            window = graph;
        } else {
            frmNewPESmith* smith = openSmithOf(30 + n, [n](int i) { return 0.01 * (i + n); });
            smithStateOf(smith).Modified = -1;
            window = smith;
        }
        window->setWindowTitle(QStringLiteral("Trace %1").arg(n + 1));
        return window;
    }

    void exitFromTheMenu() { choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileExit); }
};

TEST_P(CancelKeepsEveryWindow, AfterACancelTheSameWindowsTitlesAndTracesStay)
{
    const ExitCase& c = GetParam();
    // A QPointer turns null when its window is destroyed, so an unloaded window shows up as a
    // failed check and not as a dangling pointer.
    std::vector<QPointer<ChartTraceWindow>> windows;
    std::vector<Seen> before;
    for (std::size_t n = 0; n < c.windows.size(); ++n) {
        windows.emplace_back(open(c.windows[n].kind, int(n)));
        before.push_back(seenOf(windows.back()));
    }
    // The save works on the active window: it answers for the window it was asked for.
    QStringList saved;
    setGraphSaveRoutine([&] {
        const QString title = main_->ActiveForm()->windowTitle();
        saved.append(title);
        // Turns the title back into an index into the case: "Trace 3" gives 3 - 1 = 2. This relies
        // on the one-based titles that open() sets.
        const int n = title.section(QLatin1Char(' '), 1).toInt() - 1;
        // The routine reports 0 for a failed save and 1 for one that succeeded.
        return qint16(c.windows[std::size_t(n)].answer == Asked::YesSaveFails ? 0 : 1);
    });
    auto graphAnswers = std::make_unique<SaveBoxAnswers>();
    // Counts the windows up to and including the one that stops the exit, and doubles as the
    // number in the expected title.
    std::size_t asked = 0;
    QStringList expectSaved;
    for (const Asked& window : c.windows) {
        ++asked;
        // A save that fails is still expected in the list, because the routine notes the title
        // before it returns its result.
        if (window.answer == Asked::Yes || window.answer == Asked::YesSaveFails)
            expectSaved.append(QStringLiteral("Trace %1").arg(asked));
        const bool yes = window.answer == Asked::Yes || window.answer == Asked::YesSaveFails;
        if (window.kind == Asked::Graph)
            graphAnswers->queue(yes              ? SaveBoxAnswers::Press::Yes
                    : window.answer == Asked::No ? SaveBoxAnswers::Press::No
                                                 : SaveBoxAnswers::Press::Cancel);
        else
            ui_.queueAnswer(yes ? ui::vbYes : window.answer == Asked::No ? ui::vbNo : ui::vbCancel);
        // Nothing is queued past the stopping answer. In ThreeNoCancelYes only two answers are
        // queued, and the third window must not be asked.
        if (stops(window.answer))
            break;
    }
    // Both halves are needed: TwoCancelFirst leaves the loop with asked at 1 of 2, while
    // TwoNoThenCancel stops on its last window with asked at 2 of 2, where only the answer itself
    // tells.
    const bool cancelled = asked < c.windows.size() || stops(c.windows.back().answer);
    QSignalSpy ended(main_.data(), &frmMain::programEnded);

    exitFromTheMenu();

    EXPECT_EQ(saved, expectSaved);
    // Counts every message recorded, so a message box other than a Smith save question would also
    // upset the sum below.
    const int smithAsked = int(ui_.messages().size());
    EXPECT_EQ(graphAnswers->shown() + smithAsked, int(asked)) << "every window up to the one that stopped";
    EXPECT_EQ(ended.count(), cancelled ? 0 : 1);
    // The flag must be back at 0 after a stopped exit and stays at -1 once the program has ended.
    EXPECT_EQ(App_Closing, cancelled ? 0 : -1);
    if (!cancelled) {
        EXPECT_EQ(App_Main::AnyGraphWindowOpen(), 0);
        EXPECT_EQ(smithWindowsOpen(), 0);
        return;
    }
    ASSERT_TRUE(main_->isVisible());
    for (std::size_t n = 0; n < windows.size(); ++n) {
        // Must come before the lines below, which go through the pointer.
        ASSERT_TRUE(windows[n]) << "window " << n + 1 << " was unloaded";
        EXPECT_TRUE(windows[n]->isVisible()) << n + 1;
        EXPECT_TRUE(seenOf(windows[n]) == before[n]) << n + 1;
    }
    EXPECT_EQ(int(main_->mdiArea()->subWindowList().size()), int(windows.size()));
    const QString picture = QDir(testsupport::artifactsDir())
                                .filePath(QStringLiteral("cancel-keeps-every-window-%1.png").arg(c.name));
    EXPECT_TRUE(main_->grab().save(picture)) << picture.toStdString();

    // The answers given before the Cancel are not kept: the next Exit asks every window again.
    graphAnswers.reset();
    // Drops the first exit's messages, so that the sum after the second exit counts only new
    // questions.
    ui_.forgetShown();
    SaveBoxAnswers again;
    for (const Asked& window : c.windows) {
        if (window.kind == Asked::Graph)
            again.queue(SaveBoxAnswers::Press::No);
        else
            ui_.queueAnswer(ui::vbNo);
    }
    exitFromTheMenu();
    EXPECT_EQ(again.shown() + int(ui_.messages().size()), int(c.windows.size()));
    // The spy was not cleared, but the stopped exit left it at 0, so the one signal belongs to
    // this second exit.
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(App_Main::AnyGraphWindowOpen(), 0);
    EXPECT_EQ(smithWindowsOpen(), 0);
}

namespace {

constexpr Asked::Kind G = Asked::Graph;
constexpr Asked::Kind S = Asked::Smith;

} // namespace

// The cases put the stopping answer first, in the middle and last, and some have none. In
// FiveFailedSaveInTheMiddle the third window stops the exit: one graph and two Smith questions
// make three asked, "Trace 3" is the only save tried, and all five windows must remain.
INSTANTIATE_TEST_SUITE_P(Exit, CancelKeepsEveryWindow,
    ::testing::Values(ExitCase {"TwoNoThenCancel", {{G, Asked::No}, {S, Asked::Cancel}}},
        ExitCase {"TwoYesThenCancel", {{S, Asked::Yes}, {G, Asked::Cancel}}},
        ExitCase {"TwoCancelFirst", {{G, Asked::Cancel}, {S, Asked::No}}},
        ExitCase {"TwoNoThenFailedSave", {{G, Asked::No}, {G, Asked::YesSaveFails}}},
        ExitCase {"TwoSmithNoThenFailedSave", {{S, Asked::No}, {S, Asked::YesSaveFails}}},
        ExitCase {"TwoNoAndYesClose", {{S, Asked::No}, {G, Asked::Yes}}},
        ExitCase {"ThreeNoYesCancel", {{G, Asked::No}, {S, Asked::Yes}, {G, Asked::Cancel}}},
        ExitCase {"ThreeNoCancelYes", {{S, Asked::No}, {G, Asked::Cancel}, {S, Asked::Yes}}},
        ExitCase {"ThreeYesNoCancel", {{G, Asked::Yes}, {G, Asked::No}, {S, Asked::Cancel}}},
        ExitCase {"ThreeYesCancelNo", {{S, Asked::Yes}, {S, Asked::Cancel}, {G, Asked::No}}},
        ExitCase {"ThreeCancelNoYes", {{G, Asked::Cancel}, {S, Asked::No}, {S, Asked::Yes}}},
        ExitCase {"ThreeCancelYesNo", {{S, Asked::Cancel}, {G, Asked::Yes}, {G, Asked::No}}},
        ExitCase {"ThreeNoNoYesClose", {{G, Asked::No}, {S, Asked::No}, {G, Asked::Yes}}},
        ExitCase {"FiveCancelLast",
            {{G, Asked::No}, {S, Asked::Yes}, {G, Asked::No}, {S, Asked::No}, {G, Asked::Cancel}}},
        ExitCase {"FiveFailedSaveInTheMiddle",
            {{S, Asked::No}, {G, Asked::No}, {S, Asked::YesSaveFails}, {G, Asked::No}, {S, Asked::No}}},
        ExitCase {"FiveSmithCancelLast",
            {{G, Asked::Yes}, {G, Asked::No}, {S, Asked::No}, {S, Asked::Yes}, {S, Asked::Cancel}}},
        ExitCase {"FiveAllAnsweredClose",
            {{G, Asked::Yes}, {S, Asked::No}, {G, Asked::No}, {S, Asked::Yes}, {G, Asked::No}}}),
    [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.name); });
