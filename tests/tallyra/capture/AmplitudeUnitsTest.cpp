/*
 * Checks two conversions of measured levels: one between amplitude units at a given impedance, and
 * one from dBm to watts scaled to a readable prefix. Tables of cases drive both, and a marker
 * value placed in the outputs beforehand shows which of them were written. The scaling also works
 * through globals, reading the trace mode and setting the unit text and one factor, so its fixture
 * prepares these before each case.
 */
#include "AmplitudeUnits.h"

#include "CaptureGlobals.h"
#include "TraceStore.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A value that no case expects as a converted result, so finding it afterwards proves that nothing
// was written.
constexpr double Untouched = -12345.0;

struct ConversionCase
{
    const char* name;
    double value;
    qint16 from;
    // A double, unlike the source unit, so that a target between two codes, such as 2.5, can be
    // tried.
    double to;
    double impedance;
    double expected;
};

class AmplitudeUnitsConversions : public ::testing::TestWithParam<ConversionCase>
{
};

TEST_P(AmplitudeUnitsConversions, ConvertsThroughVolts)
{
    double result = Untouched;
    EXPECT_TRUE(KorvCapture::Convert_Amplitude_Unit(
        GetParam().value, result, GetParam().from, GetParam().to, GetParam().impedance));
    EXPECT_NEAR(result, GetParam().expected, 1e-4);
}

// Codes 0 to 5 are dBm, dBV, dBmV, dBuV, volts and watts. 0 dBm is 0.001 W, which at 50 ohms is
// sqrt(0.001 * 50) = 0.2236 V, or -13.0103 dBV; adding 60 gives dBmV and adding 120 gives dBuV.
// Zero volts and an unknown source succeed with 0, while an unknown target succeeds and leaves the
// result alone.
INSTANTIATE_TEST_SUITE_P(Table, AmplitudeUnitsConversions,
    ::testing::Values(ConversionCase {"DbmToVolts", 0, 0, 4, 50, 0.2236068},
        ConversionCase {"DbmToDbV", 0, 0, 1, 50, -13.0103},
        ConversionCase {"DbmToDbmV", 0, 0, 2, 50, 46.9897},
        ConversionCase {"DbmToDbuV", 0, 0, 3, 50, 106.9897},
        ConversionCase {"DbmToWatts", 0, 0, 5, 50, 0.001},
        ConversionCase {"DbmToDbmV75Ohm", 0, 0, 2, 75, 48.7506},
        ConversionCase {"DbVToDbm", -13.0103, 1, 0, 50, 0},
        ConversionCase {"DbmVToDbm", 46.9897, 2, 0, 50, 0},
        ConversionCase {"DbuVToDbm", 106.9897, 3, 0, 50, 0},
        ConversionCase {"VoltsToDbm", 0.2236068, 4, 0, 50, 0},
        ConversionCase {"WattsToDbm", 0.001, 5, 0, 50, 0}, ConversionCase {"ZeroVoltsToDbm", 0, 4, 0, 50, 0},
        ConversionCase {"ZeroVoltsToDbV", 0, 4, 1, 50, 0},
        ConversionCase {"UnknownSourceToDbm", 10, 7, 0, 50, 0},
        ConversionCase {"UnknownSourceToDbuV", 10, 7, 3, 50, 0},
        ConversionCase {"UnknownSourceToVolts", 10, 7, 4, 50, 0},
        ConversionCase {"UnknownSourceToWatts", 10, 7, 5, 50, 0},
        ConversionCase {"UnknownTarget", 10, 0, 2.5, 50, Untouched},
        ConversionCase {"TargetBeyondWatts", 10, 0, 6, 50, Untouched}),
    [](const auto& info) { return std::string(info.param.name); });

class AmplitudeUnitsFailures : public ::testing::TestWithParam<ConversionCase>
{
};

TEST_P(AmplitudeUnitsFailures, FailWithoutWritingTheResult)
{
    double result = Untouched;
    EXPECT_FALSE(KorvCapture::Convert_Amplitude_Unit(
        GetParam().value, result, GetParam().from, GetParam().to, GetParam().impedance));
    EXPECT_EQ(result, Untouched);
}

// Each case breaks the arithmetic: a division by zero ohms, the root or logarithm of a negative
// number, or a power too large for a double. 4000 dBm needs 10^(4000/10) and 8000 dBV needs
// 10^(8000/20), both 10^400. NaN fails even when source and target are the same unit.
INSTANTIATE_TEST_SUITE_P(Table, AmplitudeUnitsFailures,
    ::testing::Values(ConversionCase {"ZeroImpedanceToDbm", 0, 0, 0, 0, 0},
        ConversionCase {"ZeroImpedanceToWatts", 1, 4, 5, 0, 0},
        ConversionCase {"NegativeWatts", -1, 5, 4, 50, 0},
        ConversionCase {"NegativeImpedance", 0, 0, 4, -50, 0},
        ConversionCase {"NegativeVoltsToDbV", -1, 4, 1, 50, 0},
        ConversionCase {"PowerOverflow", 4000, 0, 4, 50, 0},
        ConversionCase {"DbVOverflow", 8000, 1, 4, 50, 0},
        ConversionCase {"NotANumber", std::numeric_limits<double>::quiet_NaN(), 4, 4, 50, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Source and result may be the same variable; with the unknown target 2.5 it keeps the volts from
// the first call.
TEST(AmplitudeUnits, ConvertsInPlace)
{
    double level = 0;
    KorvCapture::Convert_Amplitude_Unit(level, level, 0, 4, 50);
    EXPECT_NEAR(level, 0.2236068, 1e-6);
    KorvCapture::Convert_Amplitude_Unit(level, level, 4, 2.5, 50);
    EXPECT_NEAR(level, 0.2236068, 1e-6);
}

struct ScaleCase
{
    const char* name;
    double mode;
    double dBm;
    double expected;
    const char* unit;
    // The one factor the case should set; null means that all five keep the marker.
    double* factor;
    double factorValue;
};

class AmplitudeUnitsScaling : public ::testing::TestWithParam<ScaleCase>
{
protected:
    void SetUp() override
    {
        for (double* factor : Factors) {
            *factor = Untouched;
        }
        Public_Trace_Header[0].YUnits = QStringLiteral("old");
        Captured_Trace_Mode = GetParam().mode;
    }
    // The mode is global, so it is put back to 0 for the tests that follow.
    void TearDown() override { Captured_Trace_Mode = 0; }

    static constexpr double* Factors[]
        = {&Milli_Factor, &Micro_Factor, &Nano_Factor, &Pico_Factor, &Femto_Factor};
};

TEST_P(AmplitudeUnitsScaling, PicksUnitAndSetsOnlyItsFactor)
{
    double value = GetParam().dBm;
    EXPECT_TRUE(KorvCapture::Scale_dBm_To_Watts(value));
    // Compared as a ratio because expected values go down to 1e-16, where an absolute tolerance
    // would accept almost anything.
    EXPECT_NEAR(value / GetParam().expected, 1, 1e-9);
    EXPECT_EQ(Public_Trace_Header[0].YUnits, QString::fromLatin1(GetParam().unit));
    for (double* factor : Factors) {
        EXPECT_EQ(*factor, factor == GetParam().factor ? GetParam().factorValue : Untouched);
    }
}

// -25 dBm is 10^-2.5 mW, or 3.162 uW, so the factor is 1e6. In mode 64 the prefixes end at nano:
// -100 dBm reads 0.0001 nW, and -130 dBm stays in plain watts with the old unit text, yet the call
// still returns true.
INSTANTIATE_TEST_SUITE_P(Table, AmplitudeUnitsScaling,
    ::testing::Values(ScaleCase {"Watts", 0, 30, 1, "W", nullptr, 0},
        ScaleCase {"Milliwatts", 0, 0, 1, "mW", &Milli_Factor, 1e3},
        ScaleCase {"Microwatts", 0, -25, 3.16227766, "uW", &Micro_Factor, 1e6},
        ScaleCase {"Nanowatts", 0, -55, 3.16227766, "nW", &Nano_Factor, 1e9},
        ScaleCase {"Picowatts", 0, -100, 0.1, "pW", &Pico_Factor, 1e12},
        ScaleCase {"PicowattFraction", 0, -115, 0.00316227766, "pW", &Pico_Factor, 1e12},
        ScaleCase {"Femtowatts", 0, -130, 0.1, "fW", &Femto_Factor, 1e15},
        ScaleCase {"HighAccuracyMeterFullChain", 67, -100, 0.1, "pW", &Pico_Factor, 1e12},
        ScaleCase {"PowerMeterMilliwatts", 64, 0, 1, "mW", &Milli_Factor, 1e3},
        ScaleCase {"PowerMeterStopsAtNanowatts", 64, -100, 0.0001, "nW", &Nano_Factor, 1e9},
        ScaleCase {"PowerMeterBelowRangeInWatts", 64, -130, 1e-16, "old", nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AmplitudeUnits, OverflowingLevelChangesNothing)
{
    Public_Trace_Header[0].YUnits = QStringLiteral("old");
    double value = 4000;
    EXPECT_FALSE(KorvCapture::Scale_dBm_To_Watts(value));
    EXPECT_EQ(value, 4000);
    EXPECT_EQ(Public_Trace_Header[0].YUnits, u"old");
}

} // namespace
