#include "PellaroFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>

#include <SignalBlock.h>
#include <SimulatorProgram.h>
#include <StalledWindows.h>
#include <StopDoors.h>
#include <gtest/gtest.h>

namespace {

// The simulator program on a pseudo-terminal, COM1 pointed at it, and Pellaro on real time.
class SignalSimPty : public PellaroFixture
{
protected:
    void TearDown() override
    {
        PellaroFixture::TearDown();
        simulator.stop();
    }

    SimulatorProgram simulator;
};

TEST_F(SignalSimPty, TheUnitsTableComesDownAndGoesBackWhole)
{
    pellaro::SignalRecords standards;
    for (int n = 1; n <= 5; ++n)
        standards.append(pellarotest::record(QStringLiteral("GSM %1").arg(n), 0, 880 + n));
    const QByteArray block = pellaro::signalblock::encodeBlock(pellarotest::tableOf(standards), 100).bytes;
    // The editor sends the table a byte at a time, in real time: a loaded machine may hold this
    // process for longer than the instrument's quiet gap between two of them, which the instrument
    // rightly takes as the end of a cut command. Gaps are not what this test is about.
    simulator.start({{"model", "R470H"}, {"firmware", "3.10"}, {"pacing", true}, {"uploadFolder", "."},
                        {"quietGapMs", 5000},
                        {"signalStandards", QJsonObject {{"hex", QString::fromLatin1(block.toHex())}}}},
        QDir(files.path()));
    start();

    triggerMenu("mnuToolsQuery");
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->windowTitle(), "Untitled(Query)  1");
    EXPECT_EQ(active()->table().records(), standards);
    EXPECT_EQ(
        main->statusPanel(1), "Process complete.  Transfered 5 signal standards (including sub-bands).");

    answerUploadOptionsWithUpload();
    triggerMenu("mnuToolsUpload");
    EXPECT_EQ(
        main->statusPanel(1), "Process complete.  Transfered 5 signal standards (including sub-bands).");
    QFile uploaded(path(QStringLiteral("upload-001-4e.bin")));
    ASSERT_TRUE(testsupport::waitFor([&] { return uploaded.exists(); }, testsupport::ServerStartMs));
    ASSERT_TRUE(uploaded.open(QIODevice::ReadOnly));
    EXPECT_EQ(uploaded.readAll(), block);
    EXPECT_TRUE(user.messages().isEmpty()) << user.messages().first().text.toStdString();
}

} // namespace

namespace {

using RecordsWholeWhateverTheWindowsDo = SignalSimPty;

// Windows that hold the event loop for 400 ms at a time, twice the instrument's gap, while the
// table comes down and goes back a byte at a time.
TEST_F(RecordsWholeWhateverTheWindowsDo, TheTableComesDownAndGoesBackWhole)
{
    const pellaro::SignalRecords standards {pellarotest::record(QStringLiteral("GSM"), 0, 881)};
    const QByteArray block = pellaro::signalblock::encodeBlock(pellarotest::tableOf(standards), 100).bytes;
    simulator.start({{"model", "R470H"}, {"firmware", "3.10"}, {"pacing", true}, {"uploadFolder", "."},
                        {"transcript", "transcript.txt"},
                        {"signalStandards", QJsonObject {{"hex", QString::fromLatin1(block.toHex())}}}},
        QDir(files.path()));
    start();
    {
        const testsupport::StalledWindows slowPaint(main->InProgress(), QStringLiteral("Downloading"));
        triggerMenu("mnuToolsQuery");
    }
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->table().records(), standards);

    answerUploadOptionsWithUpload();
    {
        const testsupport::StalledWindows slowPaint(main->InProgress(), QStringLiteral("Uploading"));
        triggerMenu("mnuToolsUpload");
    }
    EXPECT_EQ(
        main->statusPanel(1), "Process complete.  Transfered 1 signal standards (including sub-bands).");
    QFile uploaded(path(QStringLiteral("upload-001-4e.bin")));
    ASSERT_TRUE(testsupport::waitFor([&] { return uploaded.exists(); }, testsupport::ServerStartMs));
    ASSERT_TRUE(uploaded.open(QIODevice::ReadOnly));
    EXPECT_EQ(uploaded.readAll(), block);
    const QString transcript = path(QStringLiteral("transcript.txt"));
    EXPECT_EQ(testsupport::cutRecords(transcript), QString());
    EXPECT_LT(testsupport::longestPauseInACommand(transcript), 100);
}

} // namespace
