/*
 * Checks the scalar conversions between reflection coefficient (rho), return loss, cable loss,
 * VSWR, transmitted power and gain, and the step from a reflection coefficient to an impedance.
 * Most checks are table driven: each row holds a function pointer, an input and the value worked
 * out by hand, and one test body runs them all. Further tests feed awkward arguments to each
 * listed conversion, run pairs of conversions there and back, and probe the logarithm helper at
 * the edges of its domain.
 */
#include "KorvMath.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using Conversion = double (*)(double);

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// One row of the conversion tables. GoogleTest takes the name as the test's suffix, so it must be
// unique within its suite and hold only letters and digits.
struct ConversionCase
{
    std::string name;
    Conversion convert;
    double input;
    double expected;
};

// Inside this unnamed namespace the fixture hides the namespace of the same name, which is why the
// rows write ::KorvMath:: with the leading colons.
class KorvMath : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(KorvMath, ConvertsToTheWorkedOutValue)
{
    const ConversionCase& c = GetParam();
    // A NaN result fails as well, because no comparison with NaN holds. The input is printed since
    // the function pointer in a row says little on failure.
    EXPECT_NEAR(c.convert(c.input), c.expected, 1e-9) << "input " << c.input;
}

std::string caseName(const testing::TestParamInfo<ConversionCase>& info)
{
    return info.param.name;
}

// 20 log10(2), 20 log10(1/3) (rho of VSWR 2), 10 log10(0.5) and the VSWR of rho 0.001.
constexpr double SixDb = 6.020599913279624;
// VSWR 2 gives rho = (2 - 1) / (2 + 1) = 1/3.
constexpr double RlOfVswr2 = -9.542425094393248;
constexpr double ClOfRhoHalf = -3.010299956639812;
// A return loss of -60 dB is rho = 10^(-60/20) = 0.001, and VSWR is (1 + rho) / (1 - rho), about
// 1.002.
constexpr double VswrOfMinus60Db = 1.001 / 0.999;

INSTANTIATE_TEST_SUITE_P(Reflection, KorvMath,
    testing::Values(ConversionCase {"RhoToRLZero", ::KorvMath::RhoToRL, 0, -60},
        ConversionCase {"RhoToRLOne", ::KorvMath::RhoToRL, 1, 0},
        ConversionCase {"RhoToRLTenth", ::KorvMath::RhoToRL, 0.1, -20},
        ConversionCase {"RhoToRLAboveOneUnclamped", ::KorvMath::RhoToRL, 2, SixDb},
        ConversionCase {"RhoToRLNegativeUsesMagnitude", ::KorvMath::RhoToRL, -0.5, -SixDb},
        ConversionCase {"RhoToRLFloor", ::KorvMath::RhoToRL, 1e-4, -60},
        ConversionCase {"RhoToRLNaN", ::KorvMath::RhoToRL, NaN, -60},
        ConversionCase {"RhoToRLInfinity", ::KorvMath::RhoToRL, Inf, -60},
        ConversionCase {"RhoToCableLossZero", ::KorvMath::RhoToCableLoss, 0, -60},
        ConversionCase {"RhoToCableLossTenth", ::KorvMath::RhoToCableLoss, 0.1, -10},
        ConversionCase {"RhoToCableLossFloor", ::KorvMath::RhoToCableLoss, 1e-7, -60},
        ConversionCase {"RhoToVSWRZero", ::KorvMath::RhoToVSWR, 0, 1},
        ConversionCase {"RhoToVSWRHalf", ::KorvMath::RhoToVSWR, 0.5, 3},
        ConversionCase {"RhoToVSWRNegativeHalf", ::KorvMath::RhoToVSWR, -0.5, 3},
        ConversionCase {"RhoToVSWROne", ::KorvMath::RhoToVSWR, 1, 65},
        ConversionCase {"RhoToVSWRMinusOne", ::KorvMath::RhoToVSWR, -1, 65},
        ConversionCase {"RhoToVSWRCapped", ::KorvMath::RhoToVSWR, 0.97, 65},
        ConversionCase {"RhoToVSWRJustBelowCap", ::KorvMath::RhoToVSWR, 0.9, 19},
        ConversionCase {"RhoToVSWRNaN", ::KorvMath::RhoToVSWR, NaN, 65},
        ConversionCase {"RhoToTransmittedHalf", ::KorvMath::RhoToTransmitted, 0.5, 75},
        ConversionCase {"RhoToTransmittedZero", ::KorvMath::RhoToTransmitted, 0, 100},
        ConversionCase {"RhoToTransmittedAboveOne", ::KorvMath::RhoToTransmitted, 1.2, 0},
        ConversionCase {"RhoToTransmittedOverflow", ::KorvMath::RhoToTransmitted, 1e200, 0},
        ConversionCase {"RhoToTransmittedNaN", ::KorvMath::RhoToTransmitted, NaN, 0},
        ConversionCase {"RLToRhoMinus20", ::KorvMath::RLToRho, -20, 0.1},
        ConversionCase {"RLToRhoZero", ::KorvMath::RLToRho, 0, 1},
        ConversionCase {"RLToRhoSixDb", ::KorvMath::RLToRho, -SixDb, 0.5},
        ConversionCase {"RLToRhoOverflow", ::KorvMath::RLToRho, 1e6, 0},
        ConversionCase {"RLToRhoMinusInfinity", ::KorvMath::RLToRho, -Inf, 0},
        ConversionCase {"RLToRhoNaN", ::KorvMath::RLToRho, NaN, 0},
        ConversionCase {"CableLossToRhoMinus10", ::KorvMath::CableLossToRho, -10, 0.1},
        ConversionCase {"CableLossToRhoOverflow", ::KorvMath::CableLossToRho, 1e6, 0},
        ConversionCase {"VSWRToRhoThree", ::KorvMath::VSWRToRho, 3, 0.5},
        ConversionCase {"VSWRToRhoOne", ::KorvMath::VSWRToRho, 1, 0},
        ConversionCase {"VSWRToRhoDivisionByZero", ::KorvMath::VSWRToRho, -1, 0},
        ConversionCase {"VSWRToRhoInfinity", ::KorvMath::VSWRToRho, Inf, 0},
        ConversionCase {"TransmittedToRhoSeventyFive", ::KorvMath::TransmittedToRho, 75, 0.5},
        ConversionCase {"TransmittedToRhoHundred", ::KorvMath::TransmittedToRho, 100, 0},
        ConversionCase {"TransmittedToRhoZero", ::KorvMath::TransmittedToRho, 0, 1},
        ConversionCase {"TransmittedToRhoNegativeRoot", ::KorvMath::TransmittedToRho, 150, 0}),
    caseName);

// These expected values follow by way of rho, with the limits of the last step applied. A cable
// loss of -10 is rho 0.1, hence a return loss of -20; a cable loss of -40 is rho 0.0001, whose -80
// dB is floored to -60. VSWR 3 is rho 0.5, hence a cable loss of -3.01. A VSWR of -1 falls back to
// rho 0 and so ends at the -60 floor.
INSTANTIATE_TEST_SUITE_P(Composed, KorvMath,
    testing::Values(ConversionCase {"RLToVSWRMinus60", ::KorvMath::RLToVSWR, -60, VswrOfMinus60Db},
        ConversionCase {"RLToVSWRZero", ::KorvMath::RLToVSWR, 0, 65},
        ConversionCase {"RLToVSWRTwo", ::KorvMath::RLToVSWR, RlOfVswr2, 2},
        ConversionCase {"VSWRToRLOne", ::KorvMath::VSWRToRL, 1, -60},
        ConversionCase {"VSWRToRLTwo", ::KorvMath::VSWRToRL, 2, RlOfVswr2},
        ConversionCase {"VSWRToRLBadVswr", ::KorvMath::VSWRToRL, -1, -60},
        ConversionCase {"CableLossToRLMinus10", ::KorvMath::CableLossToRL, -10, -20},
        ConversionCase {"CableLossToRLFloor", ::KorvMath::CableLossToRL, -40, -60},
        ConversionCase {"RLToCableLossMinus20", ::KorvMath::RLToCableLoss, -20, -10},
        ConversionCase {"RLToCableLossFloor", ::KorvMath::RLToCableLoss, -200, -60},
        ConversionCase {"VSWRToCableLossOne", ::KorvMath::VSWRToCableLoss, 1, -60},
        ConversionCase {"VSWRToCableLossThree", ::KorvMath::VSWRToCableLoss, 3, ClOfRhoHalf},
        ConversionCase {"CableLossToVSWRThree", ::KorvMath::CableLossToVSWR, ClOfRhoHalf, 3},
        ConversionCase {"CableLossToVSWRZero", ::KorvMath::CableLossToVSWR, 0, 65}),
    caseName);

// The scaled ratio counts 10000 as unity, so 1000 is 0.1 and gives -20 dB, and its sign is
// ignored. The result is held between -120 and 100: an input of 1e10 would give 120 and 1e-3 would
// give -140. Zero and NaN land on the lower limit, and a gain too large to raise gives ratio 0.
INSTANTIATE_TEST_SUITE_P(Transmission, KorvMath,
    testing::Values(ConversionCase {"GainToRatioMinus20", ::KorvMath::GainToRatio, -20, 0.1},
        ConversionCase {"GainToRatioPlus20", ::KorvMath::GainToRatio, 20, 10},
        ConversionCase {"GainToRatioOverflow", ::KorvMath::GainToRatio, 1e6, 0},
        ConversionCase {"ScaledRatioToGainZero", ::KorvMath::ScaledRatioToGain, 0, -120},
        ConversionCase {"ScaledRatioToGainUnity", ::KorvMath::ScaledRatioToGain, 10000, 0},
        ConversionCase {"ScaledRatioToGainTenth", ::KorvMath::ScaledRatioToGain, 1000, -20},
        ConversionCase {"ScaledRatioToGainNegative", ::KorvMath::ScaledRatioToGain, -1000, -20},
        ConversionCase {"ScaledRatioToGainUpperClamp", ::KorvMath::ScaledRatioToGain, 1e10, 100},
        ConversionCase {"ScaledRatioToGainLowerClamp", ::KorvMath::ScaledRatioToGain, 1e-3, -120},
        ConversionCase {"ScaledRatioToGainNaN", ::KorvMath::ScaledRatioToGain, NaN, -120}),
    caseName);

// Every conversion, fed the awkward arguments, returns a finite value.
struct NamedConversion
{
    std::string name;
    Conversion convert;
};

// Separate from the value table because there is no expected number here, only the demand that the
// result is finite.
class KorvMathFinite : public testing::TestWithParam<NamedConversion>
{
};

TEST_P(KorvMathFinite, NeverReturnsNaNOrInfinity)
{
    // The list aims at the usual ways out of the finite range: 1e308 overflows when squared,
    // 4e-324 is the smallest subnormal and overflows when inverted, and both signs of zero and one
    // hit poles and logarithms of zero.
    for (const double input : {0.0, -0.0, 1.0, -1.0, Inf, -Inf, NaN, 1e308, -1e308, 4e-324, -4e-324}) {
        EXPECT_TRUE(std::isfinite(GetParam().convert(input))) << "input " << input;
    }
}

// A conversion is covered only when it is listed here, so a new one needs its own row.
INSTANTIATE_TEST_SUITE_P(All, KorvMathFinite,
    testing::Values(NamedConversion {"RLToRho", ::KorvMath::RLToRho},
        NamedConversion {"CableLossToRho", ::KorvMath::CableLossToRho},
        NamedConversion {"VSWRToRho", ::KorvMath::VSWRToRho},
        NamedConversion {"TransmittedToRho", ::KorvMath::TransmittedToRho},
        NamedConversion {"RhoToRL", ::KorvMath::RhoToRL},
        NamedConversion {"RhoToCableLoss", ::KorvMath::RhoToCableLoss},
        NamedConversion {"RhoToVSWR", ::KorvMath::RhoToVSWR},
        NamedConversion {"RhoToTransmitted", ::KorvMath::RhoToTransmitted},
        NamedConversion {"RLToVSWR", ::KorvMath::RLToVSWR},
        NamedConversion {"RLToCableLoss", ::KorvMath::RLToCableLoss},
        NamedConversion {"VSWRToRL", ::KorvMath::VSWRToRL},
        NamedConversion {"VSWRToCableLoss", ::KorvMath::VSWRToCableLoss},
        NamedConversion {"CableLossToRL", ::KorvMath::CableLossToRL},
        NamedConversion {"CableLossToVSWR", ::KorvMath::CableLossToVSWR},
        NamedConversion {"GainToRatio", ::KorvMath::GainToRatio},
        NamedConversion {"ScaledRatioToGain", ::KorvMath::ScaledRatioToGain}),
    [](const testing::TestParamInfo<NamedConversion>& info) { return info.param.name; });

// Return loss -> rho -> return loss, and VSWR -> return loss -> VSWR, inside the clamps.
TEST(KorvMathRoundTrip, ReturnsTheStartingValueInsideTheLimits)
{
    // The values stay strictly between the -60 floor and 0. Anything below the floor would come
    // back as -60 and not as itself.
    for (const double rl : {-0.5, -3.0, -14.0, -32.5, -59.9}) {
        EXPECT_NEAR(::KorvMath::RhoToRL(::KorvMath::RLToRho(rl)), rl, 1e-9);
        EXPECT_NEAR(::KorvMath::CableLossToRL(::KorvMath::RLToCableLoss(rl)), rl, 1e-9);
    }
    // 64 lies just under the cap of 65. At the other end 1.01 is about -46 dB; a VSWR below
    // roughly 1.002 would hit the -60 floor and come back changed.
    for (const double vswr : {1.01, 1.5, 2.0, 10.0, 64.0})
        EXPECT_NEAR(::KorvMath::RLToVSWR(::KorvMath::VSWRToRL(vswr)), vswr, 1e-9);
}

TEST(KorvMathLog10OrZero, GivesZeroForZeroAndNothingOutsideItsDomain)
{
    // Comparing the optional with 0.0 demands both that it holds a value and that the value is
    // zero; an empty optional would not be equal.
    EXPECT_EQ(::KorvMath::Log10OrZero(0), 0.0);
    EXPECT_NEAR(*::KorvMath::Log10OrZero(1000), 3, 1e-12);
    EXPECT_NEAR(*::KorvMath::Log10OrZero(1e-3), -3, 1e-12);
    // Even the tiniest negative number is outside the domain, as are both infinities and NaN; the
    // answer is then an empty optional, not a zero.
    for (const double outside : {-1.0, -1e-300, -Inf, Inf, NaN})
        EXPECT_FALSE(::KorvMath::Log10OrZero(outside).has_value()) << "input " << outside;
}

// A reflection coefficient as magnitude and angle in degrees, with the resistance r and reactance
// x expected for it, both relative to the reference impedance.
struct ImpedanceCase
{
    std::string name;
    double magnitude;
    double phaseDeg;
    double r;
    double x;
};

class KorvMathGammaToImpedance : public testing::TestWithParam<ImpedanceCase>
{
};

TEST_P(KorvMathGammaToImpedance, GivesTheNormalisedImpedance)
{
    const ImpedanceCase& c = GetParam();
    // Starting from a value that no row expects exposes an output that the call fails to write.
    double r = -7;
    double x = -7;
    ::KorvMath::GammaToImpedance(c.magnitude, c.phaseDeg, r, x);
    EXPECT_NEAR(r, c.r, 1e-9);
    EXPECT_NEAR(x, c.x, 1e-9);
}

// The impedance is (1 + gamma) / (1 - gamma): 0.5 at 0 degrees gives 1.5 / 0.5 = 3, at 180 degrees
// 0.5 / 1.5 = 1/3, and 1 at 90 degrees gives purely reactive +1. At gamma = 1 the denominator is
// zero and both outputs become 100000. Arguments that are not finite give 1000000 in both, so the
// two situations stay distinguishable.
INSTANTIATE_TEST_SUITE_P(Points, KorvMathGammaToImpedance,
    testing::Values(ImpedanceCase {"Matched", 0, 45, 1, 0}, ImpedanceCase {"HalfAtZero", 0.5, 0, 3, 0},
        ImpedanceCase {"HalfAt180", 0.5, 180, 1.0 / 3, 0}, ImpedanceCase {"InductiveEdge", 1, 90, 0, 1},
        ImpedanceCase {"CapacitiveEdge", 1, -90, 0, -1}, ImpedanceCase {"OpenCircuit", 1, 0, 100000, 100000},
        ImpedanceCase {"NaNMagnitude", NaN, 0, 1000000, 1000000},
        ImpedanceCase {"InfinitePhase", 0.5, Inf, 1000000, 1000000}),
    [](const testing::TestParamInfo<ImpedanceCase>& info) { return info.param.name; });

} // namespace
