/*
 * Checks the conversion of amplitude units at two levels: single values through ConvertUnits, and
 * the limit value and limit segments of the current trace through NewSPAMeasurementUnits. The
 * second also updates the header's unit and unit texts and records the pair of units in globals.
 * Both return false for a value that has no counterpart in the new unit. The trace tests work on
 * global state, which their fixture resets before each test.
 */
#include <AmplitudeUnitConversion.h>
#include <CaptureGlobals.h>
#include <GraphGlobals.h>
#include <KorvMath.h>
#include <TraceStore.h>
#include <gtest/gtest.h>
#include <string>

using namespace KorvMath;

namespace {

struct ValueCase
{
    std::string name;
    double value;
    quint8 from;
    quint8 to;
    // Needed between voltage and power units, where P = V * V / R.
    qint16 ohms;
    double expected;
};

class AmplitudeUnitsConversionValue : public testing::TestWithParam<ValueCase>
{
};

} // namespace

TEST_P(AmplitudeUnitsConversionValue, ConvertsThroughVolts)
{
    const ValueCase& c = GetParam();
    // A start value that no case expects, so the rows expecting 0 prove that a result was written.
    double result = -999;
    EXPECT_TRUE(ConvertUnits(c.value, result, c.from, c.to, c.ohms));
    EXPECT_NEAR(result, c.expected, 0.005);
}

// 0 dBm is 1 mW, which is sqrt(0.001 * 50) = 0.2236 V on 50 ohms and 0.2739 V on 75; the latter is
// 20 * log10(273.9) = 48.75 dBmV. An unknown source unit yields 0, and so does zero volts in dBuV,
// where the logarithm has no value.
INSTANTIATE_TEST_SUITE_P(Table, AmplitudeUnitsConversionValue,
    testing::Values(ValueCase {"VoltToWatt50", 1, UNIT_V, UNIT_W, 50, 0.02},
        ValueCase {"DbmToVolt50", 0, UNIT_DBM, UNIT_V, 50, 0.2236},
        ValueCase {"DbmToVolt75", 0, UNIT_DBM, UNIT_V, 75, 0.2739},
        ValueCase {"DbmToDbmv75", 0, UNIT_DBM, UNIT_DBMV, 75, 48.75},
        ValueCase {"WattToDbm50", 0.02, UNIT_W, UNIT_DBM, 50, 13.01},
        ValueCase {"SameUnitComesBack", -37.5, UNIT_DBUV, UNIT_DBUV, 50, -37.5},
        ValueCase {"UnknownSourceToDbm", 12, 7, UNIT_DBM, 50, 0},
        ValueCase {"UnknownSourceToWatt", 12, 7, UNIT_W, 50, 0},
        ValueCase {"ZeroVoltsInDbuv", 0, UNIT_V, UNIT_DBUV, 50, 0}),
    [](const testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

TEST(AmplitudeUnitsConversion, UnknownTargetAndImpossibleValueLeaveTheResult)
{
    double result = 5;
    // An unknown target counts as success yet writes nothing, so the return value alone does not
    // tell whether a conversion took place.
    EXPECT_TRUE(ConvertUnits(1, result, UNIT_V, 9, 50));
    EXPECT_EQ(result, 5);
    EXPECT_FALSE(ConvertUnits(-0.5, result, UNIT_V, UNIT_DBV, 50));
    EXPECT_EQ(result, 5);
    EXPECT_FALSE(ConvertUnits(-0.01, result, UNIT_W, UNIT_DBM, 50));
    EXPECT_EQ(result, 5);
    // Even a valid power is refused at 0 ohms.
    EXPECT_FALSE(ConvertUnits(0.01, result, UNIT_W, UNIT_DBM, 0));
    EXPECT_EQ(result, 5);
}

class AmplitudeUnitsConversionTrace : public testing::Test
{
protected:
    void SetUp() override
    {
        Public_Trace_Header.fill(TraceHeader {});
        Impedance_Ohms = 50;
        Units_Conv_From = -1;
        Units_Conv_To = -1;
    }
    // The impedance is global, so it is put back to 0 for whatever runs next.
    void TearDown() override { Impedance_Ohms = 0; }

    static TraceHeader& current() { return Public_Trace_Header[0]; }
    static void setSegments(double start, double stop)
    {
        for (LimitSegment& segment : current().LimitSegments) {
            segment.StartAmp = start;
            segment.StopAmp = stop;
        }
    }
};

TEST_F(AmplitudeUnitsConversionTrace, DbmToDbuvAddsTheFiftyOhmOffsetAlsoOnSeventyFiveOhms)
{
    for (const bool seventyFive : {false, true}) {
        current().InstrumentFamily = 11;
        current().ImpedanceCode = seventyFive ? 10 : 0;
        // The exact offset on 75 ohms would be 108.75, but 107 is expected for both impedances:
        // -30 becomes 77, -10 becomes 97 and -20 becomes 87.
        Impedance_Ohms = seventyFive ? 75 : 50;
        current().LimitValue = -30;
        setSegments(-10, -20);
        ASSERT_TRUE(NewSPAMeasurementUnits(UNIT_DBM, UNIT_DBUV));
        EXPECT_EQ(current().AmplitudeUnit, UNIT_DBUV);
        EXPECT_EQ(current().YUnits, QStringLiteral("dBuV"));
        // The unit text is padded with blanks to six characters.
        EXPECT_EQ(current().MeasUnit.text(), QStringLiteral("dBuV  "));
        EXPECT_DOUBLE_EQ(current().LimitValue, 77);
        for (const LimitSegment& segment : current().LimitSegments) {
            EXPECT_DOUBLE_EQ(segment.StartAmp, 97);
            EXPECT_DOUBLE_EQ(segment.StopAmp, 87);
        }
    }
}

TEST_F(AmplitudeUnitsConversionTrace, SegmentThroughVoltsComesBack)
{
    current().LimitValue = 0;
    setSegments(-10, -20);
    ASSERT_TRUE(NewSPAMeasurementUnits(UNIT_DBM, UNIT_V));
    EXPECT_EQ(Units_Conv_From, UNIT_DBM);
    EXPECT_EQ(Units_Conv_To, UNIT_V);
    EXPECT_NEAR(current().LimitValue, 0.2236, 0.0001);
    // -10 dBm is 0.1 mW, and sqrt(0.0001 * 50) = 0.0707 V.
    EXPECT_NEAR(current().LimitSegments[3].StartAmp, 0.0707, 0.0001);
    EXPECT_NEAR(current().LimitSegments[3].StopAmp, 0.0224, 0.0001);
    ASSERT_TRUE(NewSPAMeasurementUnits(UNIT_V, UNIT_DBM));
    EXPECT_NEAR(current().LimitValue, 0, 1e-9);
    EXPECT_NEAR(current().LimitSegments[3].StartAmp, -10, 1e-9);
    EXPECT_NEAR(current().LimitSegments[3].StopAmp, -20, 1e-9);
}

TEST_F(AmplitudeUnitsConversionTrace, UnknownNewUnitIsDbmAndConvertsNothing)
{
    current().AmplitudeUnit = UNIT_DBV;
    current().LimitValue = -7;
    setSegments(-1, -2);
    // The header falls back to dBm while the numbers stay as they were, and the call still reports
    // success.
    ASSERT_TRUE(NewSPAMeasurementUnits(UNIT_DBV, 9));
    EXPECT_EQ(current().AmplitudeUnit, UNIT_DBM);
    EXPECT_EQ(current().YUnits, QStringLiteral("dBm"));
    EXPECT_EQ(current().LimitValue, -7);
    EXPECT_EQ(current().LimitSegments[9].StopAmp, -2);
}

TEST_F(AmplitudeUnitsConversionTrace, WattLimitBeforeAnySpectrumTraceUsesFiftyOhms)
{
    // Unlike ConvertUnits, which refuses 0 ohms, the trace conversion puts 50 in its place: 0.001
    // W comes out as 0 dBm.
    Impedance_Ohms = 0;
    current().LimitValue = 0.001;
    ASSERT_TRUE(NewSPAMeasurementUnits(UNIT_W, UNIT_DBM));
    EXPECT_NEAR(current().LimitValue, 0, 1e-9);
}

TEST_F(AmplitudeUnitsConversionTrace, NegativeLinearValueIntoADbUnitReportsFailureAndStays)
{
    current().LimitValue = 0.5;
    setSegments(0.1, -0.2);
    // Conversion stops at the first failure and does not undo what is done: the first StartAmp is
    // already -20 dBV, its StopAmp fails, and the next segment and the limit value are untouched.
    EXPECT_FALSE(NewSPAMeasurementUnits(UNIT_V, UNIT_DBV));
    EXPECT_NEAR(current().LimitSegments[0].StartAmp, -20, 1e-9);
    EXPECT_EQ(current().LimitSegments[0].StopAmp, -0.2);
    EXPECT_EQ(current().LimitSegments[1].StartAmp, 0.1);
    EXPECT_EQ(current().LimitValue, 0.5);

    current().LimitValue = -0.001;
    setSegments(0.001, 0.001);
    // Here the segments convert, 0.001 W to 0 dBm, and only the limit value fails, which shows
    // that it is converted after them.
    EXPECT_FALSE(NewSPAMeasurementUnits(UNIT_W, UNIT_DBM));
    EXPECT_NEAR(current().LimitSegments[9].StopAmp, 0, 1e-9);
    EXPECT_EQ(current().LimitValue, -0.001);
}
