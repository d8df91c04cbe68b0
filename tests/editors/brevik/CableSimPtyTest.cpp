#include "BrevikFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The simulator program on a pseudo-terminal, COM1 pointed at it, and the cable editor's
// frame on real time.
class CableSimPty : public BrevikFrame
{
protected:
    void TearDown() override
    {
        BrevikFrame::TearDown();
        qunsetenv("TALLYRA_COM1");
        if (simulator.state() != QProcess::NotRunning) {
            simulator.terminate();
            simulator.waitForFinished(5000);
        }
    }

    void startSimulator(const QJsonObject& config)
    {
        QFile file(path(QStringLiteral("config.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(config).toJson());
        file.close();
        simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), {QStringLiteral("--config"), file.fileName()});
        ASSERT_TRUE(testsupport::waitFor([&] { return simulator.canReadLine(); }, 10000))
            << simulator.readAllStandardError().toStdString();
        qputenv("TALLYRA_COM1", simulator.readLine().trimmed());
    }

    QProcess simulator;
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

    QFile file(transcript);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList sent;
    const QRegularExpression fromPc(QStringLiteral("^\\d+ > (\\S.*) @\\d+ \\["));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (const auto match = fromPc.match(line); match.hasMatch())
            sent << match.captured(1);
    }
    EXPECT_EQ(sent, (QStringList {"45", "51", "FF", "FF"}));
}

} // namespace
