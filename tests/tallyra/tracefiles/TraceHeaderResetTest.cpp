/*
 * Checks what a reset of trace header 0 overwrites and what it leaves alone, along with the
 * fixed-width header texts and the bounds of the GPS offset arrays. The two reset tests share
 * global trace storage, which the fixture clears, fills and then marks with recognisable values
 * before the test body calls ResetPublicHeader. The other tests need no prepared store: one works
 * on local headers, the other probes indices through at().
 */
#include "DatFixtures.h"
#include "DatTestSupport.h"
#include "TraceStore.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class TraceHeaderReset : public testing::Test
{
protected:
    void SetUp() override
    {
        datfixtures::clearStore();
        // The fill comes before the assignments below, so that the values set here are the ones
        // the reset meets in header 0.
        datfixtures::roundTripStores().front().fill();
        TraceHeader& h = Public_Trace_Header[0];
        h.InstrumentFamily = 23;
        h.ShowSubtitle = 1;
        h.OperatorName = "Keep Me";
        h.Option10BFlag1 = 1;
        h.Option10BFlag2 = 1;
        h.ProgramVersion = 1.5;
        h.IntBandLowEdge = 870;
        h.ChanPwrUnit = QStringLiteral("dBm");
        h.XUnit = "MHz";
        h.XAxisTitle = QStringLiteral("Frequency");
        // A second header with its own title lets a test show that the reset stays within index 0.
        Public_Trace_Header[1].MainTitle = QStringLiteral("Overlay");
    }
    void TearDown() override { datfixtures::clearStore(); }
};

TEST_F(TraceHeaderReset, GivesTheNewTraceDefaults)
{
    App_Main::ResetPublicHeader();
    const TraceHeader& h = Public_Trace_Header[0];
    EXPECT_EQ(h.PowerOutput, -999.0);
    EXPECT_EQ(h.SpareSingle1, -999.0F);
    EXPECT_EQ(h.SpareSingle2, -999.0F);
    EXPECT_EQ(h.MeasUnit.text(), QStringLiteral("MeterR"));
    // A "0" padded with five spaces to six characters, which for XUnit replaces the MHz from
    // SetUp, while ChanPwrUnit holds a bare "0".
    EXPECT_EQ(h.FreqUnit.text(), QStringLiteral("0     "));
    EXPECT_EQ(h.XUnit.text(), QStringLiteral("0     "));
    EXPECT_EQ(h.Model.text(), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(h.ChanPwrUnit, QStringLiteral("0"));
    EXPECT_TRUE(h.XAxisTitle.isEmpty());
    EXPECT_TRUE(h.MainTitle.isEmpty());
    EXPECT_EQ(h.SerialNumber, 0u);
    EXPECT_EQ(h.NumPoints, 0);
    EXPECT_EQ(h.MarkerPoint6, 0);
    EXPECT_EQ(h.MarkerOn1, 0);
    EXPECT_EQ(h.LimitSegments[9].StopAmp, 0.0);
    EXPECT_EQ(h.AcprOn, 0);
    EXPECT_EQ(h.MainChanLowEdge, 0.0);
    EXPECT_EQ(h.DitherStatus, 0);
    EXPECT_EQ(h.TraceCount, 0);
    // Decoders set the option bits only when the instrument reports the option.
    EXPECT_EQ(h.Option10BFlag1, 0);
    EXPECT_EQ(h.Option10BFlag2, 0);
}

TEST_F(TraceHeaderReset, KeepsWhatTheFillerSets)
{
    // Read before the reset, so the check does not depend on which value the fill stored.
    const double firstPoint = Public_Trace_Mag[0][0];
    App_Main::ResetPublicHeader();
    const TraceHeader& h = Public_Trace_Header[0];
    EXPECT_EQ(h.InstrumentFamily, 23);
    EXPECT_EQ(h.ShowSubtitle, 1);
    EXPECT_EQ(h.OperatorName.text(), QStringLiteral("Keep Me             "));
    EXPECT_EQ(h.ProgramVersion, 1.5);
    EXPECT_EQ(h.PropVelocity, 0.85);
    EXPECT_EQ(h.IntBandLowEdge, 870.0);
    EXPECT_EQ(h.RefLevelOffset, 2.5);
    EXPECT_EQ(Public_Trace_Header[1].MainTitle, QStringLiteral("Overlay"));
    EXPECT_EQ(Public_Trace_Mag[0][0], firstPoint);
}

TEST(TraceHeaderFixedText, CutsPadsAndComparesTrimmed)
{
    TraceHeader h;
    h.Model = "VK5093E-EXTRA-LONG";
    EXPECT_EQ(h.Model.text(), QStringLiteral("VK5093E-EX"));
    h.FirmwareVersion = " 1.58";
    // Five characters gain five trailing spaces to reach ten. The comparison ignores the leading
    // space as well as the padding, while rightTrimmed keeps the leading one.
    EXPECT_EQ(h.FirmwareVersion.text(), QStringLiteral(" 1.58     "));
    EXPECT_TRUE(h.FirmwareVersion == "1.58");
    EXPECT_EQ(h.FirmwareVersion.rightTrimmed(), QStringLiteral(" 1.58"));
    EXPECT_TRUE(TraceHeader {}.Model.isBlank());
}

TEST(TraceHeaderGpsOffsets, ExistForTraceZeroUpToPoint400)
{
    EXPECT_NO_THROW(Public_GPS_Lat_Offset.at(0, 400));
    EXPECT_THROW(Public_GPS_Lat_Offset.at(0, 401), std::out_of_range);
    EXPECT_THROW(Public_GPS_Lon_Offset.at(1, 0), std::out_of_range);
    EXPECT_THROW(Public_GPS_Lon_Offset.at(0, -1), std::out_of_range);
}

} // namespace
