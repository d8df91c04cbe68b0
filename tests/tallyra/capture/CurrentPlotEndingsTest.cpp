/*
 * Drives the F2 capture to its abnormal ends: an abort by the user, an abort with the main window
 * closing, an instrument that does not answer and a port that does not open. Fault rules, abort
 * triggers and the environment variable are set before pressF2, and the checks rely on the capture
 * being over when that call returns. Every test finishes with expectIdleEnd, whichever way the
 * capture ended.
 */
#include "CaptureWindowFixture.h"

#include <CaptureState.h>
#include <MessageBox.h>
#include <PortTransport.h>
#include <ShellState.h>

namespace {

struct AbortCase
{
    // Used as the suffix of the generated test name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    QByteArray abortAfter; // the command after which the user aborts
    QStringList expected; // everything the PC sends
};

class CurrentPlotEndingsOnAbort : public CurrentPlotTest, public ::testing::WithParamInterface<AbortCase>
{
};

TEST_P(CurrentPlotEndingsOnAbort, AbortEndReleasesTheInstrument)
{
    startInstrument(instrument(25, "2.10", frame(GsmTraceMode)));
    abortWhenReceived(GetParam().abortAfter);
    pressF2();

    EXPECT_EQ(commands(), GetParam().expected);
    EXPECT_TRUE(openWindows(WindowKind::GSMGraph).isEmpty());
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_FALSE(main->hasEnded());
    expectIdleEnd();
}

// The clean-up depends on how far the capture got. An abort at 45 sends 13 00 and FF only, as the
// speed was not switched yet; after C5 04 the switch back, C5 00, comes first.
INSTANTIATE_TEST_SUITE_P(Checkpoints, CurrentPlotEndingsOnAbort,
    ::testing::Values(AbortCase {"DuringIdentification", QByteArray("\x45"), {"45", "13 00", "FF"}},
        AbortCase {"AfterSpeedSwitch", QByteArray("\xC5"), {"45", "DD", "C5 04", "C5 00", "13 00", "FF"}}),
    [](const auto& info) { return std::string(info.param.name); });

using CurrentPlotEndings = CurrentPlotTest;

TEST_F(CurrentPlotEndings, AbortWhileTheFrameIsAwaitedUnloadsAClosingMainWindow)
{
    sim::SimConfig config = instrument(25, "2.10", frame(GsmTraceMode));
    sim::FaultRule cut;
    cut.command = 0x21;
    cut.kind = sim::FaultKind::Cut;
    cut.bytes = 20;
    config.faults.push_back(cut);
    startInstrument(config);
    // The extra true also closes the main window: hasEnded() is expected to hold here, while the
    // aborts above, made without it, expect the opposite.
    abortWhenReceived(QByteArray("\x21", 1), true);
    pressF2();

    EXPECT_EQ(commands(), (QStringList {"45", "DD", "C5 04", "21 00", "C5 00", "13 00", "FF"}));
    EXPECT_TRUE(openWindows(WindowKind::GSMGraph).isEmpty());
    EXPECT_TRUE(main->hasEnded());
    expectIdleEnd();
}

TEST_F(CurrentPlotEndings, SilentIdentificationTakesTheErrorEnd)
{
    sim::SimConfig config = instrument(25, "2.10", frame(GsmTraceMode));
    sim::FaultRule silence;
    // No kind is set, so the rule keeps its default, under which the identification is expected to
    // fail.
    silence.command = 0x45;
    config.faults.push_back(silence);
    startInstrument(config);
    pressF2();

    // Two messages come in a fixed order: first the failed access, then the end of the capture.
    ASSERT_EQ(user.messages().size(), 2);
    EXPECT_TRUE(user.messages()[0].text.startsWith(QStringLiteral("Could not access the Unit.")));
    const ui::ShownMessage& ended = user.messages()[1];
    EXPECT_EQ(ended.text, QStringLiteral("Error in serial communication.\rPlot capture ended."));
    EXPECT_EQ(ended.icon, ui::vbExclamation);
    EXPECT_EQ(ended.title, QStringLiteral("Tallyra"));
    EXPECT_EQ(commands(), (QStringList {"45", "13 00", "FF"}));
    expectIdleEnd();
}

TEST_F(CurrentPlotEndings, PortThatCannotOpenSendsNothing)
{
    // Points COM1 at a path that does not exist. The variable is removed before the first
    // assertion, because a failing ASSERT leaves the test at once and would pass the setting on to
    // later tests.
    qputenv("TALLYRA_COM1", "/nonexistent/tty-of-no-instrument");
    pressF2();
    qunsetenv("TALLYRA_COM1");

    ASSERT_EQ(user.messages().size(), 2);
    EXPECT_EQ(user.messages()[0].text, QStringLiteral("Could not open COM1."));
    const ui::ShownMessage& refused = user.messages()[1];
    EXPECT_EQ(
        refused.text, QStringLiteral("Plot Capture cannot continue.\rPlease check your COM port settings."));
    EXPECT_EQ(refused.icon, ui::vbCritical);
    EXPECT_TRUE(refused.foreground);
    EXPECT_EQ(Comm_Handle, nullptr);
    expectIdleEnd();
}

} // namespace
