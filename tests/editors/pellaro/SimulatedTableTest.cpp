/*
 * Runs the editor against the simulator program and compares the signal table it queries with the
 * one read from the factory file on disk. The simulator gets the sample configuration with its
 * block file's path filled in, and must be running before the editor starts. The query fills the
 * active window's table, and its records are then held against the file's one by one, in order.
 */
#include "PellaroFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>

#include <SignalFile.h>
#include <SimulatorProgram.h>
#include <gtest/gtest.h>

namespace {

// The sample cellular tester of the simulator program on a pseudo-terminal, COM1 pointed at it.
class SimulatedFamilies : public PellaroFixture
{
protected:
    void TearDown() override
    {
        // The editor's side is taken down first, while the simulator still holds the other end of
        // the line.
        PellaroFixture::TearDown();
        simulator.stop();
    }

    SimulatorProgram simulator;
};

TEST_F(SimulatedFamilies, TheCellularTesterHoldsTheFactoryTable)
{
    QJsonObject config = Simulator_Sample(QStringLiteral("cellular-tester.json"));
    const QString block = config.value(QStringLiteral("signalStandards"))
                              .toObject()
                              .value(QStringLiteral("hexFile"))
                              .toString();
    // The new object replaces the whole entry, so the block's path is its only key.
    config.insert(QStringLiteral("signalStandards"), QJsonObject {{"hexFile", Simulator_Sample_Path(block)}});
    // The editor asks for the table alone.
    config.remove(QStringLiteral("traces"));
    simulator.start(config, QDir(files.path()));
    start();

    triggerMenu("mnuToolsQuery");
    ASSERT_NE(active(), nullptr);
    QFile factory(QStringLiteral(TALLYRA_BIN_DIR "/Sorvanic.dgc"));
    ASSERT_TRUE(factory.open(QIODevice::ReadOnly));
    const signalfile::ReadResult expected = signalfile::read(factory.readAll());
    ASSERT_TRUE(expected.loaded);
    // The block carries no names of sub-bands: each takes its standard's, so the rest is compared.
    const pellaro::SignalRecords shown = active()->table().records();
    const pellaro::SignalRecords wanted = expected.table.records();
    // Equal sizes are asserted, not just expected, because the loop indexes both lists by the same
    // number.
    ASSERT_EQ(shown.size(), wanted.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const pellaro::SignalStandardEntry& want = wanted[i];
        EXPECT_EQ(shown[i].Subbands, want.Subbands) << i;
        EXPECT_EQ(shown[i].StartChannel, want.StartChannel) << i;
        EXPECT_EQ(shown[i].StopChannel, want.StopChannel) << i;
        EXPECT_NEAR(shown[i].UplinkStartFreq, want.UplinkStartFreq, 1e-6) << i;
        EXPECT_NEAR(shown[i].DownlinkFreq, want.DownlinkFreq, 1e-6) << i;
        if (want.Subbands > 0) {
            EXPECT_EQ(shown[i].Name, want.Name) << i;
        }
    }
    // The streamed text is evaluated only when the check fails, so first() is not called on an
    // empty list.
    EXPECT_TRUE(user.messages().isEmpty()) << user.messages().first().text.toStdString();
}

} // namespace
