#include "WaveguideFixture.h"

#include <QJsonArray>
#include <QJsonObject>

#include <EditorInstrument.h>
#include <PtySimulator.h>
#include <StalledWindows.h>
#include <StopDoors.h>
#include <gtest/gtest.h>

namespace {

// The simulator program on a pseudo-terminal, COM1 pointed at it, and the waveguide editor's
// frame on real time.
class WaveguideSimPty : public WaveguideFrame
{
protected:
    testsupport::PtySimulator simulator;
};

TEST_F(WaveguideSimPty, AnEntryQueryOverTheRealPortFillsTheDocument)
{
    QJsonArray waveguides;
    for (int n = 1; n <= 5; ++n)
        waveguides.append(
            QJsonObject {{"name", QStringLiteral("WR%1").arg(100 - n)}, {"cutoff", 6.5 + n}, {"loss", 0.1}});
    const QString transcript = path(QStringLiteral("transcript.txt"));
    ASSERT_TRUE(simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), path(QStringLiteral("config.json")),
        {{"model", "VK5093H"}, {"transcript", transcript},
            {"waveguideList", QJsonObject {{"waveguides", waveguides}}}}))
        << simulator.error().toStdString();
    start();

    triggerMenu("mnuToolsQuery");
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, "Waveguide query completed!");
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(cells().textMatrix(row, 1), QStringLiteral("WR%1").arg(100 - row));
        EXPECT_EQ(cells().textMatrix(row, 2), QStringLiteral("%1.500").arg(6 + row));
    }
    EXPECT_EQ(cells().textMatrix(6, 1), "");

    QStringList expected {"45"};
    for (int n = 1; n <= 175; ++n)
        expected << QStringLiteral("86 01 %1").arg(n, 2, 16, QLatin1Char('0')).toUpper();
    expected << "FF"
             << "FF";
    EXPECT_EQ(editortests::sentCommands(transcript), expected);
}

// Typed decimals of fifteen digits and a unit above a tie, as the instrument on a real port
// receives them in the first entry.
using ExactDecimalEncodersOverThePort = WaveguideSimPty;

TEST_F(ExactDecimalEncodersOverThePort, TheEntryCarriesTheTypedDigits)
{
    const QString transcript = path(QStringLiteral("transcript.txt"));
    ASSERT_TRUE(simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), path(QStringLiteral("config.json")),
        {{"model", "VK5093H"}, {"transcript", transcript}}))
        << simulator.error().toStdString();
    start();
    triggerMenu("mnuFileNew");
    const QStringList typed {"WR90", "6.55700000000001", "1.23456500000001"};
    for (int col = 0; col < typed.size(); ++col)
        cells().setTextMatrix(1, col + 1, typed[col]);
    triggerMenu("mnuToolsUpload");

    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, "Waveguide upload completed!");
    const QStringList sent = editortests::sentCommands(transcript);
    const auto first = std::find_if(
        sent.begin(), sent.end(), [](const QString& line) { return line.startsWith(u"85 01 01 "); });
    ASSERT_NE(first, sent.end());
    // Command, list and row bytes, 15 name bytes, then the cut-off and the loss.
    EXPECT_EQ(first->mid(18 * 3, 8 * 3 - 1).toStdString(), "00 64 0D 48 00 01 E2 41");
}

} // namespace

namespace {

// Windows that hold the event loop for 400 ms at a time, twice the instrument's gap, while a
// waveguide goes up in the instrument's form: a record of its own, or the block of the whole list.
class RecordsWholeWhateverTheWindowsDo : public WaveguideSimPty,
                                         public ::testing::WithParamInterface<const char*>
{
};

TEST_P(RecordsWholeWhateverTheWindowsDo, TheWaveguideGoesUpWhole)
{
    const QString transcript = path(QStringLiteral("transcript.txt"));
    ASSERT_TRUE(simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), path(QStringLiteral("config.json")),
        {{"model", GetParam()}, {"pacing", true}, {"transcript", transcript}}))
        << simulator.error().toStdString();
    start();
    triggerMenu("mnuFileNew");
    const QStringList typed {"WR90", "6.557", "0.1"};
    for (int col = 0; col < typed.size(); ++col)
        cells().setTextMatrix(1, col + 1, typed[col]);
    {
        const testsupport::StalledWindows slowPaint(
            frame->progress(), QStringLiteral("Uploading Waveguides"));
        triggerMenu("mnuToolsUpload");
    }
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, "Waveguide upload completed!");
    EXPECT_EQ(testsupport::cutRecords(transcript), QString());
    EXPECT_LT(testsupport::longestPauseInACommand(transcript), 100);
}

// The entry form's model, and the block form's.
INSTANTIATE_TEST_SUITE_P(
    WaveguideSimPty, RecordsWholeWhateverTheWindowsDo, ::testing::Values("VK5093H", "R470H"));

} // namespace
