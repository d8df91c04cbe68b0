/*
 * Checks the conversions that turn a marker level into a readable number with its unit. The
 * scalings change the value in place and write the unit into the trace header they are given; the
 * limit scalings return the value and leave the unit in the global Limit_Linear_Unit. The level
 * conversions take their source unit from Public_Trace_Header[0]. Because so much passes through
 * globals, the tests reset them before and after their work.
 */
#include "MarkerFixtures.h"

#include <AmplitudeUnits.h>
#include <GraphGlobals.h>
#include <KorvMath.h>
#include <ReadoutUnits.h>
#include <TraceStore.h>
#include <cmath>
#include <functional>

namespace {

using Scaling = std::function<void(TraceHeader&, double&)>;

// One call of a scaling with the value and unit it must leave behind. The label is what a failure
// report shows.
struct ScalingCase
{
    const char* label;
    Scaling scale;
    double input;
    double expected;
    const char* unit;
};

void PrintTo(const ScalingCase& c, std::ostream* os)
{
    *os << c.label;
}

const Scaling Watts = ReadoutUnits::MWReadoutFunction;
const Scaling LinearWatts = ReadoutUnits::MWReadoutFunctionLinear;
const Scaling DeltaWatts = ReadoutUnits::MWReadoutDeltaFunction;
const Scaling Volts = ReadoutUnits::AFFunction;
const Scaling DeltaVolts = ReadoutUnits::AFDELTAFunction;

class ReadoutUnitsScaling : public ::testing::TestWithParam<ScalingCase>
{
protected:
    // The scalings write unit factors to globals. Resetting on both sides keeps a case from
    // reading the factors of the one before it, or leaving its own to other tests.
    void SetUp() override { resetMarkerGlobals(); }
    void TearDown() override { resetMarkerGlobals(); }
};

TEST_P(ReadoutUnitsScaling, ScalesInPlaceAndWritesTheUnitText)
{
    const ScalingCase& c = GetParam();
    TraceHeader own;
    // The unit starts as dBm, which none of the cases expects, so a scaling that forgets to write
    // it fails.
    own.YUnits = QStringLiteral("dBm");
    double value = c.input;
    c.scale(own, value);
    // The tolerance is a thousandth of the expected value. The small fixed part leaves some room
    // where 0 is expected.
    EXPECT_NEAR(value, c.expected, std::abs(c.expected) * 1e-3 + 1e-12);
    EXPECT_EQ(own.YUnits, QString::fromLatin1(c.unit));
}

// The dBm rows go through milliwatts: -47 is 10^-4.7 mW, or 19.95 nW. The linear scaling takes a
// negative value down to the smallest unit, so -0.001 W reads -1e12 fW, while the delta scaling
// goes by magnitude and gives -42 uW for -4.2e-5. Femtowatts are rounded in the linear scaling
// (0.4 becomes 0) but not in the delta one (-0.3 stays). Voltages below 1 nV keep the plain V.
INSTANTIATE_TEST_SUITE_P(ReadoutUnits, ReadoutUnitsScaling,
    ::testing::Values(ScalingCase {"dBm 10", Watts, 10, 10, "mW"},
        ScalingCase {"dBm -47", Watts, -47, 19.95, "nW"}, ScalingCase {"dBm 30", Watts, 30, 1, "W"},
        ScalingCase {"dBm -65", Watts, -65, 316.2, "pW"}, ScalingCase {"dBm -130", Watts, -130, 0.1, "fW"},
        ScalingCase {"linear 7.5e-7", LinearWatts, 7.5e-7, 750, "nW"},
        ScalingCase {"linear 2e-12", LinearWatts, 2e-12, 2, "pW"},
        ScalingCase {"linear 4e-16 rounds to 0", LinearWatts, 4e-16, 0, "fW"},
        ScalingCase {"linear negative", LinearWatts, -0.001, -1e12, "fW"},
        ScalingCase {"delta -4.2e-5", DeltaWatts, -4.2e-5, -42, "uW"},
        ScalingCase {"delta -3e-16", DeltaWatts, -3e-16, -0.3, "fW"},
        ScalingCase {"delta 2", DeltaWatts, 2, 2, "W"},
        ScalingCase {"volts 0.0042", Volts, 0.0042, 4.2, "mV"},
        ScalingCase {"volts 0.5", Volts, 0.5, 500, "mV"},
        ScalingCase {"volts below 1 nV stay volts", Volts, 3e-10, 3e-10, "V"},
        ScalingCase {"volts 0", Volts, 0, 0, "V"},
        ScalingCase {"delta volts", DeltaVolts, -0.0042, -4.2, "mV"},
        ScalingCase {"delta volts below 1 nV", DeltaVolts, -2e-10, -2e-10, "V"}));

// Each watt scaling leaves the multiplier it used in a global: 10 dBm reads in mW and sets
// Milli_Factor to 1000, with Micro_Factor still 0. The linear scaling does the same for 2e-12 W
// with Pico_Factor.
TEST(ReadoutUnits, WattScalingsSetTheFactorOfTheChosenUnitOnly)
{
    resetMarkerGlobals();
    TraceHeader own;
    double value = 10;
    ReadoutUnits::MWReadoutFunction(own, value);
    EXPECT_EQ(Milli_Factor, 1000);
    EXPECT_EQ(Micro_Factor, 0);
    value = 2e-12;
    ReadoutUnits::MWReadoutFunctionLinear(own, value);
    EXPECT_EQ(Pico_Factor, 1e12);
    value = -3e-16;
    ReadoutUnits::MWReadoutDeltaFunction(own, value);
    EXPECT_EQ(Femto_Factor, 0) << "the delta scaling sets no factor";
    // toWatts goes the other way, from a scaled number and its unit text back to watts.
    EXPECT_DOUBLE_EQ(ReadoutUnits::toWatts(500, QStringLiteral("mW")), 0.5);
    EXPECT_DOUBLE_EQ(ReadoutUnits::toWatts(3, QStringLiteral("W")), 3);
    resetMarkerGlobals();
}

struct LevelCase
{
    qint16 amplitudeUnit;
    double level;
    qint16 impedanceCode;
    qint16 family;
    double dBm;
};

class ReadoutUnitsLevels : public ::testing::TestWithParam<LevelCase>
{
protected:
    void SetUp() override { resetMarkerGlobals(); }
    void TearDown() override { resetMarkerGlobals(); }
};

// In these rows dBV adds 13, dBuV takes off 107 and dBmV takes off 47. Impedance code 10 changes
// the offset only together with family 11: 60 dBuV then gives -48.75, but still -47 for family 12.
// Levels already in dBm or in W pass through unchanged.
TEST_P(ReadoutUnitsLevels, BringsTheLevelOfThePublicUnitToDbm)
{
    const LevelCase& c = GetParam();
    Public_Trace_Header[0].AmplitudeUnit = c.amplitudeUnit;
    TraceHeader own;
    own.ImpedanceCode = c.impedanceCode;
    own.InstrumentFamily = c.family;
    own.AmplitudeUnit = KorvMath::UNIT_DBM; // the window's own unit is not the one read
    double value = c.level;
    ReadoutUnits::MWReadoutUnit(own, value);
    EXPECT_DOUBLE_EQ(value, c.dBm);
}

INSTANTIATE_TEST_SUITE_P(ReadoutUnits, ReadoutUnitsLevels,
    ::testing::Values(LevelCase {KorvMath::UNIT_DBV, 20, 0, 11, 33},
        LevelCase {KorvMath::UNIT_DBV, 20, 10, 11, 31.25}, LevelCase {KorvMath::UNIT_DBUV, 60, 0, 12, -47},
        LevelCase {KorvMath::UNIT_DBUV, 60, 10, 11, -48.75}, LevelCase {KorvMath::UNIT_DBUV, 60, 10, 12, -47},
        LevelCase {KorvMath::UNIT_DBMV, 10, 0, 12, -37}, LevelCase {KorvMath::UNIT_DBM, -20, 10, 11, -20},
        LevelCase {KorvMath::UNIT_W, 5, 0, 12, 5}));

// The impedance matters only for the power unit: 0 dBm is 1 mW, so the voltage is sqrt(0.001 * 50)
// = 0.2236, or 0.2739 at 75. The voltage units convert by themselves, as 60 dBuV is 1000 uV or
// 0.001 V.
TEST(ReadoutUnits, ConvertsTheLevelOfThePublicUnitToVolts)
{
    resetMarkerGlobals();
    struct
    {
        qint16 unit;
        double level;
        double impedance;
        double volts;
    } const cases[] = {{KorvMath::UNIT_DBMV, -10, 50, 3.162e-4}, {KorvMath::UNIT_DBM, 0, 50, 0.2236},
        {KorvMath::UNIT_DBM, 0, 75, 0.2739}, {KorvMath::UNIT_DBV, 0, 50, 1},
        {KorvMath::UNIT_DBUV, 60, 50, 0.001}, {KorvMath::UNIT_V, 0.7, 50, 0.7}};
    for (const auto& c : cases) {
        Public_Trace_Header[0].AmplitudeUnit = c.unit;
        double value = c.level;
        ReadoutUnits::AFConvertUnit(value, c.impedance);
        EXPECT_NEAR(value, c.volts, c.volts * 1e-3) << "unit " << c.unit << " level " << c.level;
    }
    resetMarkerGlobals();
}

TEST(ReadoutUnits, LimitScalingsReturnTheValueAndKeepTheUnitForTheLimitLine)
{
    resetMarkerGlobals();
    struct
    {
        // A plain function pointer from value to value has no room for a unit, which is why the
        // unit is read back from Limit_Linear_Unit.
        double (*scale)(double);
        double limit;
        double expected;
        const char* unit;
    } const cases[] = {{ReadoutUnits::ReadoutFunction5093F_W, 0.25, 250, "mW"},
        {ReadoutUnits::ReadoutFunction5093F_W, 3e-12, 3, "pW"},
        {ReadoutUnits::ReadoutFunction5093F_W, 5e-17, 5e-17, "W"},
        {ReadoutUnits::ReadoutFunction5093F_V, 5e-13, 0.5, "pV"},
        {ReadoutUnits::ReadoutFunction5093F_V, 2e-16, 2e-16, "V"},
        {ReadoutUnits::ReadoutFunction5093F_V, 0, 0, "V"},
        {ReadoutUnits::ReadoutFunction5093F_V, 12, 12, "V"}};
    for (const auto& c : cases) {
        Limit_Linear_Unit = QStringLiteral("mW"); // an earlier limit's unit must not stay
        // The tolerance scales with the expected value, so a limit of 0 has to come back as
        // exactly 0. Limits too small for the last prefix, such as 2e-16 V, keep their value and
        // the plain unit.
        EXPECT_NEAR(c.scale(c.limit), c.expected, c.expected * 1e-9) << c.limit;
        EXPECT_EQ(Limit_Linear_Unit, QString::fromLatin1(c.unit)) << c.limit;
    }
    resetMarkerGlobals();
}

TEST(ReadoutUnits, OverflowingLevelsGiveNoFiniteValue)
{
    resetMarkerGlobals();
    TraceHeader own;
    // 1e6 dBm is 10^100000 mW, far beyond the largest double of about 1.8e308. The scaling must
    // return with a value that is not finite.
    double value = 1e6;
    ReadoutUnits::MWReadoutFunction(own, value);
    EXPECT_FALSE(std::isfinite(value));
    resetMarkerGlobals();
}

} // namespace
