#include "BrevikFixture.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

#include <EditorInstrument.h>
#include <PtySimulator.h>
#include <gtest/gtest.h>

namespace {

// The simulator program on a pseudo-terminal, COM1 pointed at it, and the cable editor's
// frame on real time.
class CableSimPty : public BrevikFrame
{
protected:
    void startSimulator(const QJsonObject& config)
    {
        ASSERT_TRUE(
            simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), path(QStringLiteral("config.json")), config))
            << simulator.error().toStdString();
    }

    testsupport::PtySimulator simulator;
};

TEST_F(CableSimPty, QueryOverTheRealPortFillsTheDocument)
{
    QJsonArray cables;
    for (int n = 1; n <= 12; ++n) {
        cables.append(QJsonObject {{"name", QStringLiteral("Coax %1").arg(n)}, {"velocity", 0.66},
            {"points", QJsonArray {QJsonArray {1000, 0.1}, QJsonArray {2000, 0.15}}}});
    }
    const QString transcript = path(QStringLiteral("transcript.txt"));
    startSimulator({{"model", "R917H"}, {"firmware", "2.10"}, {"pacing", true}, {"transcript", transcript},
        {"cableList", QJsonObject {{"cables", cables}}}});
    start();

    QElapsedTimer took;
    took.start();
    triggerMenu("mnuToolsQuery");
    EXPECT_LT(took.elapsed(), 15000);
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, "Cable query completed!");
    const grid::GridModel& cells = active()->sheet().cells();
    for (int row = 1; row <= 12; ++row)
        EXPECT_EQ(cells.textMatrix(row, 1), QStringLiteral("Coax %1").arg(row));
    EXPECT_EQ(cells.textMatrix(12, 5), "2000");
    EXPECT_EQ(cells.textMatrix(13, 1), "");

    EXPECT_EQ(editortests::sentCommands(transcript), (QStringList {"45", "51", "FF", "FF"}));
}

} // namespace
