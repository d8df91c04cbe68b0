/*
 * Starts a capture from the menu against a simulated instrument fixed at another speed, with a
 * polling timer playing the user who aborts. The simulator's transcript file serves twice: the
 * timer reads it to learn when the first command has gone out, and the checks read it afterwards
 * for the order and speed of what was sent. The same run is made for stored plots and for the
 * current plot.
 */
#include "EndToEndFixture.h"

#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest/QTest>

#include <CaptureState.h>
#include <CurrentPlotCommands.h>
#include <Identification.h>
#include <MessageBox.h>
#include <ProgressDialogAccess.h>
#include <WindowPools.h>
#include <frmInProgress.h>

namespace {

enum class Capture
{
    StoredPlots,
    CurrentPlot,
};

// The first identification of a run, aborted by the user while the instrument (at 115200) does
// not hear the PC at 9600: the PC still switches to 115200 and asks once more, then ends the
// capture as aborted, with nothing opened.
class AbortedFirstIdentificationWritesTheCommandAgain : public EndToEndTest,
                                                        public ::testing::WithParamInterface<Capture>
{
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        showForCaptures();
        // The stage is global and outlives a test, so it is cleared to make each case the first
        // identification of a run.
        Identify_Retry_Stage = 0;
    }

    QString transcript() const { return folder.filePath(QStringLiteral("transcript.txt")); }

    // Each command the PC sent with the speed it went at: "45 @9600".
    QStringList sentWithSpeed() const
    {
        QFile file(transcript());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Only lines with the ">" direction match, so replies are left out. A line starting "12 >
        // 45 @9600" yields "45 @9600"; trimming drops padding between the bytes and the speed.
        static const QRegularExpression sent(QStringLiteral("^\\d+ > ([0-9A-F ]+) (@\\d+)"));
        QStringList commands;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const QRegularExpressionMatch match = sent.match(line);
            if (match.hasMatch())
                commands << match.captured(1).trimmed() + u' ' + match.captured(2);
        }
        return commands;
    }
};

TEST_P(AbortedFirstIdentificationWritesTheCommandAgain, AtTheInstrumentsSpeed)
{
    QJsonObject config = Simulator_Sample_With_Full_Paths(Simulator_Sample(QStringLiteral("family23.json")));
    // The capture's first command goes out at 9600, so an instrument starting at 115200 cannot
    // hear it.
    config.insert(QStringLiteral("startBaud"), 115200);
    config.insert(QStringLiteral("transcript"), transcript());
    simulator.start(config, QDir(folder.path()));

    // Once the first command has gone out unheard, the user presses Abort and confirms.
    QTimer abortPress;
    QObject::connect(&abortPress, &QTimer::timeout, &abortPress, [&] {
        frmInProgress* progress = App_Main::InProgress();
        // The order matters: the transcript is read only once the progress window is visible, and
        // the click waits until the command is on record. Until then each tick returns and the
        // next one tries again.
        if (progress == nullptr || !progress->isVisible()
            || !sentWithSpeed().contains(QStringLiteral("45 @9600")))
            return;
        // Stopped before the click, so that no later tick can queue a second answer or press Abort
        // again while the question is being handled.
        abortPress.stop();
        user.queueAnswer(ui::vbYes);
        QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("CmdAbort")), Qt::LeftButton);
    });
    // Started before the menu action, because trigger() returns only when the capture is over and
    // the press has to happen inside it.
    abortPress.start(50);
    if (GetParam() == Capture::StoredPlots)
        main->menus().mnuCaptureMultiple->trigger();
    else
        main->menus().mnuCaptureCurrentPlottoScreen->trigger();
    abortPress.stop();

    const QStringList sent = sentWithSpeed();
    ASSERT_GE(sent.size(), 2) << sent.join(u'|').toStdString();
    EXPECT_EQ(sent.mid(0, 2), (QStringList {"45 @9600", "45 @115200"})) << sent.join(u'|').toStdString();
    // Exactly two identification commands, one at each speed: a third would mean the retries went
    // on after the abort.
    EXPECT_EQ(sent.filter(QStringLiteral("45 ")).size(), 2) << sent.join(u'|').toStdString();
    EXPECT_FALSE(sent.contains(QStringLiteral("DD @115200"))) << "nothing is asked after the abort";
    EXPECT_EQ(Identify_Retry_Stage, 2.0);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages().first().text, QStringLiteral("Interrupt the current process?"));
    EXPECT_EQ(App_Main::Pool(WindowKind::NewPEGraph).count(), 0);
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

INSTANTIATE_TEST_SUITE_P(Pty, AbortedFirstIdentificationWritesTheCommandAgain,
    ::testing::Values(Capture::StoredPlots, Capture::CurrentPlot),
    [](const auto& info) { return info.param == Capture::StoredPlots ? "StoredPlots" : "CurrentPlot"; });

} // namespace
