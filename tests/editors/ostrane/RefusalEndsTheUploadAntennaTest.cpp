/*
 * Runs uploads in which antenna 2 cannot be taken, and checks that the editor refuses before it
 * sends any antenna. Each case starts a simulated instrument of its own model and firmware, fills
 * two antennas, confirms the question and triggers the upload. The result is read from two sides:
 * the messages the user saw and the transcript of the line.
 */
#include "OstraneTransfer.h"

#include <gtest/gtest.h>

namespace {

const QString AntennaUploadFailed = QStringLiteral(
    "An Error occurred during antenna factors upload!\r\nPlease check your cable connection and try again.");

// An antenna the instrument cannot take: the refusal comes before the first antenna goes out and
// is the upload's last message.
struct AntennaRefusalCase
{
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    QByteArray model;
    const char* firmware;
    std::vector<std::pair<double, double>> second; // antenna 2's points
    QString refusal;
};

class RefusalEndsTheUploadAntennas : public OstraneTransfer,
                                     public ::testing::WithParamInterface<AntennaRefusalCase>
{
};

TEST_P(RefusalEndsTheUploadAntennas, BeforeTheFirstAntennaWithItsOwnMessageOnly)
{
    const AntennaRefusalCase& c = GetParam();
    // Two slots give each of the two antennas a place, so the number of antennas is no reason to
    // refuse.
    startInstrument(
        c.model, c.firmware, {}, [](sim::SimConfig& config) { config.antennaStore.slotCount = 2; });
    start();
    // The same valid antenna in each case. An upload that checked antennas one by one while
    // sending would already have sent this one, and the check on 0x52 below would fail.
    setAntenna(1, QStringLiteral("One"), {{30, 1}});
    setAntenna(2, QStringLiteral("Two"), c.second);
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(messages().constLast(), c.refusal);
    EXPECT_FALSE(messages().contains(AntennaUploadFailed)) << messages().join(" | ").toStdString();
    EXPECT_TRUE(received(0x52).isEmpty()) << "antenna 1 stays as the instrument had it";
    ASSERT_FALSE(engine->transcript().entries().isEmpty());
    EXPECT_EQ(engine->transcript().entries().constLast().note.left(2), "FF") << "remote mode is left";
}

// In the first case antenna 2 begins with 30 MHz and 1 dB, the same point antenna 1 holds, so the
// refusal has to name point 2, the one with 700 dB.
INSTANTIATE_TEST_SUITE_P(RefusalEndsTheUpload, RefusalEndsTheUploadAntennas,
    ::testing::Values(AntennaRefusalCase {"does_not_fit", "R984H", "1.50", {{30, 1}, {40, 700}},
                          "Antenna 2, point 2: the value does not fit the instrument's record."},
        AntennaRefusalCase {"frequency_range", "VQ3645F", "1.90", {{5000, 1}},
            " Selected Antenna list doesn't match the frequency range of Handheld product"},
        AntennaRefusalCase {"negative_factor", "VQ3645F", "1.90", {{50, -2.5}},
            " Sorry, negative antenna factor is not supported in this Model/Firmware version."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
