/*
 * Uploads two antennas to a simulated instrument and checks how names longer than 16 characters
 * are handled. Each case sets both names, queues the user's answers and starts the upload, then
 * follows one of three ends: refused, declined or completed. In the first two the instrument must
 * have received nothing.
 */
#include "OstraneTransfer.h"

#include <NamesToldBeforeUpload.h>
#include <gtest/gtest.h>

namespace {

// Names of two antennas and what the upload tells and sends of them; the instrument holds two.
struct AntennaNameCase
{
    const char* name;
    QString first;
    QString second;
    // Empty when the two names stay distinct on the instrument.
    QString refusal;
    // One line for each name that would be shortened; empty when there is nothing to ask.
    QStringList cuts;
    int answer;
    QByteArray held; // the instrument's antenna 1 afterwards; none when nothing went
};

class LongNamesToldAntennas : public OstraneTransfer, public ::testing::WithParamInterface<AntennaNameCase>
{
};

TEST_P(LongNamesToldAntennas, NamesMadeOneAreRefusedAndCutsAskedBeforeTheFirstAntenna)
{
    const AntennaNameCase& c = GetParam();
    startInstrument("R984H", "1.50", {}, [](sim::SimConfig& config) { config.antennaStore.slotCount = 2; });
    start();
    setAntenna(1, c.first, {{30, 1}});
    setAntenna(2, c.second, {{30, 2}});
    // Answers are used in order: OK for the first message, the case's answer for the second. Both
    // must be queued before the upload starts.
    user.queueAnswer(ui::vbOK);
    user.queueAnswer(c.answer);
    triggerMenu("mnuToolsUpload");

    ASSERT_GE(user.messages().size(), 2) << messages().join(" | ").toStdString();
    const ui::ShownMessage& told = user.messages()[1];
    if (!c.refusal.isEmpty()) {
        EXPECT_EQ(user.messages().size(), 2) << messages().join(" | ").toStdString();
        editortests::expectNamesRefused(told, c.refusal, QStringLiteral("Antenna Upload"));
        // The queued Yes does not override a refusal. The 0x52 count is zero here and two after a
        // completed upload.
        EXPECT_TRUE(received(0x52).isEmpty());
        return;
    }
    if (!c.cuts.isEmpty()) {
        editortests::expectNamesCutAsked(told, 16, c.cuts, QStringLiteral("Antenna Upload"));
    } else {
        // Without a question the second message is already the one reporting completion.
        EXPECT_EQ(user.messages().size(), 2) << "a name of 16 is not asked about";
    }
    if (c.held.isEmpty()) {
        EXPECT_EQ(user.messages().size(), 2) << "No sends nothing and says nothing more";
        EXPECT_TRUE(received(0x52).isEmpty());
        return;
    }
    EXPECT_EQ(messages().constLast(), "Antenna Factors upload completed!");
    ASSERT_EQ(received(0x52).size(), 2);
    // Index 0 is antenna 1. "ANTENNA-NAME-LONG-1" has 19 characters and arrives as its first 16,
    // "ANTENNA-NAME-LON".
    EXPECT_EQ(QByteArray(engine->antennaStore().antennas.at(0).name).trimmed(), c.held);
    EXPECT_EQ(active()->Local_Antenna_Header()[1].Name, c.first) << "the list keeps the whole name";
}

INSTANTIATE_TEST_SUITE_P(LongNamesTold, LongNamesToldAntennas,
    ::testing::Values(
        AntennaNameCase {"two_made_one", "ANTENNA-NAME-LONG-1", "ANTENNA-NAME-LONG-2",
            "Antenna 2, Name: the same name as antenna 1 on the instrument (\"ANTENNA-NAME-LON\").", {},
            ui::vbYes, {}},
        AntennaNameCase {"cut_yes", "ANTENNA-NAME-LONG-1", "Short", {},
            {"Antenna 1: \"ANTENNA-NAME-LONG-1\" as \"ANTENNA-NAME-LON\""}, ui::vbYes, "ANTENNA-NAME-LON"},
        AntennaNameCase {"cut_no", "ANTENNA-NAME-LONG-1", "Short", {},
            {"Antenna 1: \"ANTENNA-NAME-LONG-1\" as \"ANTENNA-NAME-LON\""}, ui::vbNo, {}},
        AntennaNameCase {
            "sixteen_whole", "ANTENNA-NAME-16C", "Short", {}, {}, ui::vbYes, "ANTENNA-NAME-16C"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
