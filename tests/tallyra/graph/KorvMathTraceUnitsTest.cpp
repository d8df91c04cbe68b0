/*
 * Checks the conversion of a whole stored trace from one amplitude unit to another. The call takes
 * the target unit first, then the source unit and the trace index, and rewrites the points in the
 * global store. It also reads the point count from that trace's header and the impedance from
 * globals, so the fixture resets all of these before each test.
 */
#include <CaptureGlobals.h>
#include <GraphGlobals.h>
#include <KorvMath.h>
#include <TraceStore.h>
#include <cmath>
#include <gtest/gtest.h>

using namespace KorvMath;

class KorvMathTraceUnits : public testing::Test
{
protected:
    void SetUp() override
    {
        Public_Trace_Header.fill(TraceHeader {});
        Impedance_Ohms = 50;
        for (int trace = 0; trace < TraceSlots; ++trace) {
            // Every trace gets the same ramp, -50 plus 0.01 per point, so a point that was wrongly
            // converted or skipped can be told by its value.
            for (int point = 0; point < TracePoints; ++point)
                Public_Trace_Mag[trace][point] = -50.0 + point * 0.01;
        }
    }
    void TearDown() override { Impedance_Ohms = 0; }
};

TEST_F(KorvMathTraceUnits, ConvertsEveryPointOfItsOwnTraceNotElementZeros)
{
    Public_Trace_Header[0].NumPoints = 101;
    Public_Trace_Header[3].NumPoints = 401;
    ASSERT_TRUE(ConvertAmplitudeUnits(UNIT_DBMV, UNIT_DBM, 3));
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[3][0], -3.0);
    // Point 400 is the last of 401 and moves by 47; point 401 below must keep its ramp value.
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[3][400], -50.0 + 4.0 + 47);
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[3][401], -50.0 + 4.01);
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[0][0], -50.0);
}

TEST_F(KorvMathTraceUnits, SeventyFiveOhmTableFollowsElementZero)
{
    // The family and impedance code are set in element 0 although trace 1 is converted; its 48.75
    // offset proves which header decides.
    Public_Trace_Header[0].InstrumentFamily = 19;
    Public_Trace_Header[0].ImpedanceCode = 11;
    Public_Trace_Header[1].NumPoints = 2;
    ASSERT_TRUE(ConvertAmplitudeUnits(UNIT_DBMV, UNIT_DBM, 1));
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[1][1], -50.0 + 0.01 + 48.75);
    ASSERT_TRUE(ConvertAmplitudeUnits(UNIT_DBM, UNIT_DBMV, 1));
    EXPECT_NEAR(Public_Trace_Mag[1][1], -49.99, 1e-12);
}

TEST_F(KorvMathTraceUnits, LinearUnitsGoThroughVoltsAtTheWholeOhms)
{
    Public_Trace_Header[0].NumPoints = 2;
    Public_Trace_Mag[0][0] = 0;
    Public_Trace_Mag[0][1] = 13.0103;
    // The fraction is dropped: at 50 ohms 13.0103 dBm (20 mW) is sqrt(0.02 * 50) = 1 V, while 50.9
    // would give about 1.009.
    Impedance_Ohms = 50.9;
    ASSERT_TRUE(ConvertAmplitudeUnits(UNIT_V, UNIT_DBM, 0));
    EXPECT_NEAR(Public_Trace_Mag[0][0], 0.223607, 1e-6);
    EXPECT_NEAR(Public_Trace_Mag[0][1], 1.0, 1e-5);
    EXPECT_EQ(Units_Conv_From, UNIT_DBM);
    EXPECT_EQ(Units_Conv_To, UNIT_V);
    // Continues from the volts left by the first call: 1 V squared over 50 ohms is 0.02 W.
    ASSERT_TRUE(ConvertAmplitudeUnits(UNIT_W, UNIT_V, 0));
    EXPECT_NEAR(Public_Trace_Mag[0][1], 0.02, 1e-7);
}

TEST_F(KorvMathTraceUnits, EqualOrUnknownUnitsChangeNothingAndUnknownSourceIntoVoltsIsZero)
{
    Public_Trace_Header[0].NumPoints = 5;
    ASSERT_TRUE(ConvertAmplitudeUnits(UNIT_DBM, UNIT_DBM, 0));
    ASSERT_TRUE(ConvertAmplitudeUnits(6, UNIT_DBM, 0));
    ASSERT_TRUE(ConvertAmplitudeUnits(UNIT_DBM, 8, 0));
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[0][4], -49.96);
    // Into volts an unknown source does not leave the data alone but writes zeros, for the five
    // points of the header only.
    ASSERT_TRUE(ConvertAmplitudeUnits(UNIT_V, 8, 0));
    EXPECT_EQ(Public_Trace_Mag[0][4], 0);
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[0][5], -49.95);
}

TEST_F(KorvMathTraceUnits, NegativeVoltsStopTheConversionWithoutNaN)
{
    Public_Trace_Header[0].NumPoints = 3;
    Public_Trace_Mag[0][0] = 1;
    Public_Trace_Mag[0][1] = -1;
    Public_Trace_Mag[0][2] = 1;
    // Points are converted in order up to the first one without a logarithm: 1 V has become 0 dBV,
    // while -1 and the point after it keep their values.
    EXPECT_FALSE(ConvertAmplitudeUnits(UNIT_DBV, UNIT_V, 0));
    EXPECT_NEAR(Public_Trace_Mag[0][0], 0, 1e-12);
    EXPECT_EQ(Public_Trace_Mag[0][1], -1);
    EXPECT_EQ(Public_Trace_Mag[0][2], 1);
    EXPECT_FALSE(ConvertAmplitudeUnits(UNIT_DBM, UNIT_V, 10));
}

TEST_F(KorvMathTraceUnits, ClaimOfMorePointsThanTheStoreIsLimitedToIt)
{
    Public_Trace_Header[2].NumPoints = 32000;
    ASSERT_TRUE(ConvertAmplitudeUnits(UNIT_DBV, UNIT_DBM, 2));
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[2][549], -50.0 + 5.49 - 13);
    // Trace 3 must be unchanged, which shows that the oversized count did not run on into the next
    // row.
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[3][0], -50.0);
}
