#include "DecoderFixtures.h"
#include "PlotNumbersTyped.h"
#include "StoredCaptureFixture.h"

#include <CaptureState.h>
#include <ProgramSettings.h>
#include <TraceStore.h>

namespace {

// A family code that the family table does not list identifies the instrument all the same, and
// the capture takes the oldest instruments' road: plot numbers at 9600, the current plot with
// the oldest request, neither with a speed switch.
class UnlistedFamilyIdentified : public StoredCaptureTest, public ::testing::WithParamInterface<quint16>
{
protected:
    void SetUp() override
    {
        StoredCaptureTest::SetUp();
        sim::SimConfig config
            = stored(GetParam(), "5.10", {decoderfixtures::recordOf(decoderfixtures::Kind::Legacy)});
        config.currentTrace = 1;
        startInstrument(config);
    }

    void expectTheLegacyRoad(const QStringList& sent)
    {
        EXPECT_EQ(commands(), sent);
        EXPECT_TRUE(user.messages().isEmpty()) << user.messages().value(0).text.toStdString();
        EXPECT_TRUE(reportLines().isEmpty());
        ASSERT_EQ(openWindows(WindowKind::NewPEGraph).size(), 1);
        EXPECT_EQ(Public_Trace_Header[0].Model.trimmed(), QStringLiteral("KV2310"));
        EXPECT_EQ(Public_Trace_Header[0].SerialNumber, 305419896u);
        expectIdleEnd();
    }
};

TEST_P(UnlistedFamilyIdentified, StoredPlotsAreAskedForByNumberAt9600)
{
    bool plotNumbersAsked = false;
    QObject watch;
    storedui::typePlotNumbers(QStringLiteral("1"), plotNumbersAsked, watch);
    captureToScreen();
    EXPECT_TRUE(plotNumbersAsked);
    EXPECT_EQ(Transfer_Baud, 9600) << "the option was 115200";
    expectTheLegacyRoad({"45", "DD", "11 01", "13 00", "FF"});
}

TEST_P(UnlistedFamilyIdentified, TheCurrentPlotIsAskedForWithoutASpeedSwitch)
{
    pressF2();
    expectTheLegacyRoad({"45", "DD", "11 00", "FF"});
}

// The gaps between the listed codes, the codes above the last listed one, and the ends of the
// 16-bit field.
INSTANTIATE_TEST_SUITE_P(Families, UnlistedFamilyIdentified,
    ::testing::Values(8, 9, 18, 20, 21, 27, 29, 32, 40, 255, 256, 65535),
    [](const auto& info) { return "family_" + std::to_string(info.param); });

} // namespace
