#include "WaveguideFixture.h"

#include <QJsonArray>
#include <QJsonObject>

#include <EditorInstrument.h>
#include <PtySimulator.h>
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

} // namespace
