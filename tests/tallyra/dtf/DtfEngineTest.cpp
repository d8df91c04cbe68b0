/*
 * Checks the AW_DTF transforms against the slow direct sums of dtforacle. The FFT tests compare
 * split real and imaginary arrays; the coax and waveguide tests fill a DtfTransformParams, run it
 * with a sweep through runCoax or runWaveguide and judge the TransformRun that comes back. Other
 * tests feed lengths and parameters that must be refused, or a reflector whose peak is known.
 * Random input comes from fixed seeds, so a failure repeats.
 */
#include "DtfOracles.h"

#include <AW_DTF.h>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using AW_DTF::DtfTransformParams;

std::vector<std::complex<double>> randomComplex(int n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> value(-1, 1);
    std::vector<std::complex<double>> x(n);
    for (auto& v : x)
        v = {value(random), value(random)};
    return x;
}

// Runs AW_DTF::FFT on split copies of x and joins the result.
std::vector<std::complex<double>> runFft(const std::vector<std::complex<double>>& x, qint16 direction)
{
    std::vector<double> re, im;
    for (const auto& v : x) {
        re.push_back(v.real());
        im.push_back(v.imag());
    }
    AW_DTF::FFT(direction, static_cast<qint16>(x.size()), re, im);
    std::vector<std::complex<double>> out;
    for (std::size_t i = 0; i < x.size(); ++i)
        out.emplace_back(re[i], im[i]);
    return out;
}

double largestError(const std::vector<std::complex<double>>& a, const std::vector<std::complex<double>>& b)
{
    double error = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        error = std::max(error, std::abs(a[i] - b[i]));
    return error;
}

double largestMagnitude(const std::vector<std::complex<double>>& a)
{
    double largest = 0;
    for (const auto& v : a)
        largest = std::max(largest, std::abs(v));
    return largest;
}

TEST(DtfEngine, FftMatchesTheDirectTransformForEveryPowerOfTwo)
{
    for (int n = 2; n <= 4096; n *= 2) {
        const auto x = randomComplex(n, 1000u + n);
        for (const bool forward : {true, false}) {
            const auto expected = dtforacle::directDft(x, forward);
            const auto actual = runFft(x, forward ? AW_DTF::FFT_FORWARD : AW_DTF::FFT_INVERSE);
            // The bound is relative: forward sums grow with n while inverse ones are divided by
            // it, so one absolute limit would not suit both.
            EXPECT_LE(largestError(actual, expected), 1e-12 * largestMagnitude(expected))
                << "n " << n << (forward ? " forward" : " inverse");
        }
    }
}

TEST(DtfEngine, FftLeavesLengthsThatAreNoPowerOfTwoUntouched)
{
    for (const int n : {0, 3, 6, 10, 12, 1000}) {
        // For n = 0 the arrays still hold one value, which shows whether the call wrote anything.
        const auto x = randomComplex(std::max(n, 1), 7u + n);
        for (const qint16 direction : {AW_DTF::FFT_FORWARD, AW_DTF::FFT_INVERSE}) {
            std::vector<double> re, im;
            for (const auto& v : x) {
                re.push_back(v.real());
                im.push_back(v.imag());
            }
            const std::vector<double> re0 = re, im0 = im;
            AW_DTF::FFT(direction, static_cast<qint16>(n), re, im);
            EXPECT_EQ(re, re0) << n;
            EXPECT_EQ(im, im0) << n;
        }
    }
    // A length the arrays do not hold is refused too.
    std::vector<double> re(4, 1.0), im(4, 0.0);
    // 8 is a power of two, so only the array length of 4 can cause the refusal.
    AW_DTF::FFT(AW_DTF::FFT_FORWARD, 8, re, im);
    EXPECT_EQ(re, std::vector<double>(4, 1.0));
}

TEST(DtfEngine, FftOfAnImpulseIsFlatAndBack)
{
    std::vector<double> re(16, 0.0), im(16, 0.0);
    // With the one at index 0 each factor of the sum is 1, so the forward result is 1 + 0i
    // everywhere. The inverse adds 16 ones at index 0 and divides by 16, which returns 1;
    // elsewhere the factors cancel.
    re[0] = 1;
    AW_DTF::FFT(AW_DTF::FFT_FORWARD, 16, re, im);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(re[i], 1, 1e-15);
        EXPECT_NEAR(im[i], 0, 1e-15);
    }
    AW_DTF::FFT(AW_DTF::FFT_INVERSE, 16, re, im);
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(re[i], i == 0 ? 1 : 0, 1e-15);
}

struct TransformRun
{
    qint16 result = 0;
    qint16 count = 0;
    std::vector<double> distance;
    std::vector<double> level;
};

TransformRun runCoax(const DtfTransformParams& p, const dtforacle::Sweep& sweep)
{
    TransformRun run;
    run.distance.assign(sweep.magDb.size(), -1);
    run.level.assign(sweep.magDb.size(), -1);
    run.result = AW_DTF::CoaxDTF(p, sweep.magDb, sweep.phaseDeg, run.count, run.distance, run.level);
    return run;
}

TransformRun runWaveguide(const DtfTransformParams& p, const dtforacle::Sweep& sweep)
{
    TransformRun run;
    run.distance.assign(sweep.magDb.size(), -1);
    run.level.assign(sweep.magDb.size(), -1);
    run.result = AW_DTF::WaveguideDTF(p, sweep.magDb, sweep.phaseDeg, run.count, run.distance, run.level);
    return run;
}

// velocity is relative to light, and levels are drawn from the 40 dB above lowDb.
struct CoaxCase
{
    int points;
    double startHz;
    double stepHz;
    double velocity;
    double startM;
    double stopM;
    double lossPerMetre;
    double lowDb;
};

class DtfEngineCoax : public ::testing::TestWithParam<CoaxCase>
{
};

TEST_P(DtfEngineCoax, MatchesTheDirectSum)
{
    const CoaxCase c = GetParam();
    DtfTransformParams p;
    p.PointCount = c.points;
    p.StartFrequency = c.startHz;
    p.FrequencyStep = c.stepHz;
    p.DielectricConstant = 1 / (c.velocity * c.velocity);
    p.StartDistance = c.startM;
    p.StopDistance = c.stopM;
    p.LossPerMetre = c.lossPerMetre;
    const auto sweep = dtforacle::randomSweep(c.points, 17u * c.points, c.lowDb, c.lowDb + 40);
    const TransformRun run = runCoax(p, sweep);
    ASSERT_EQ(run.result, AW_DTF::TransformDone);
    ASSERT_EQ(run.count, c.points);

    const auto expected = dtforacle::coaxLevels(p, sweep);
    const auto floored = dtforacle::coaxFloored(p, sweep);
    int checked = 0;
    for (int k = 0; k < c.points; ++k) {
        const double d = c.startM + k * (c.stopM - c.startM) / (c.points - 1);
        EXPECT_NEAR(run.distance[k], d, 1e-9 * std::max(1.0, std::abs(d))) << k;
        // Takes the round-trip loss gain off again to get the level the floor was applied to; 0.05
        // dB/m at 100 m is 10 dB.
        const double bare = expected[k] - 2 * c.lossPerMetre * d;
        // The floor comes before the gain, so a floored point at 50 m with 0.1 dB/m reads -80 + 10
        // = -70. The reported distance is used because the comparison is exact. Points between -80
        // and -79 before the gain are compared by neither branch.
        if (floored[k]) {
            EXPECT_EQ(run.level[k], -80 + 2 * c.lossPerMetre * run.distance[k]) << k;
            ++checked;
        } else if (bare > -79) {
            EXPECT_NEAR(run.level[k], expected[k], 1e-6) << k;
            ++checked;
        }
    }
    // Keeps the skipped band from emptying the test: with 255 points at least 128 must have been
    // compared.
    EXPECT_GT(checked, c.points / 2);
}

// Counts run from 2, the least that gives a distance step, to 550; the refusal test below tries 1
// and 551. Two cases start beyond 0 m and two have no loss.
INSTANTIATE_TEST_SUITE_P(Sweeps, DtfEngineCoax,
    ::testing::Values(CoaxCase {2, 800e6, 1e6, 0.85, 0, 100, 0.05, -40},
        CoaxCase {64, 1500e6, 200e6 / 63, 0.66, 5, 12.25, 0, -40},
        CoaxCase {255, 100e6, 1e6, 0.8, 0, 300, 0.1, -40},
        CoaxCase {517, 800e6, 200e6 / 516, 0.85, 0, 150, 0.05, -40},
        CoaxCase {550, 2000e6, 1e6, 1.0, 20, 40, 0.02, -40},
        // Quiet sweeps, whose transform lies mostly under the floor.
        CoaxCase {255, 900e6, 1e6, 0.85, 0, 100, 0.1, -130},
        CoaxCase {550, 900e6, 1e6, 0.7, 0, 50, 0, -130}));

TEST(DtfEngine, CoaxRefusesWhatItCannotTransform)
{
    const auto sweep = dtforacle::randomSweep(10, 3);
    DtfTransformParams p;
    p.PointCount = 10;
    p.StartFrequency = 1e9;
    p.FrequencyStep = 1e6;
    p.StopDistance = 10;
    // NaN is tried because it fails each ordered comparison, so a plain test for eps <= 0 would
    // let it through.
    for (const double eps : {0.0, -1.0, std::nan("")}) {
        p.DielectricConstant = eps;
        const TransformRun run = runCoax(p, sweep);
        EXPECT_EQ(run.result, AW_DTF::CoaxFault) << eps;
        EXPECT_EQ(run.count, 0);
    }
    p.DielectricConstant = 1;
    for (const double count : {0.0, 1.0, 551.0}) {
        p.PointCount = count;
        EXPECT_EQ(runCoax(p, sweep).result, AW_DTF::CoaxFault) << count;
    }
}

TEST(DtfEngine, ACoaxReflectorPeaksAtTheNearestOutputPoint)
{
    // 101 points from 100 MHz in 1 MHz steps, velocity 0.66, 0 to 100 m, reflector at 37.3 m.
    const int n = 101;
    const double rootEps = 1 / 0.66;
    dtforacle::Sweep sweep;
    for (int i = 0; i < n; ++i) {
        const double f = 100e6 + i * 1e6;
        sweep.magDb.push_back(-10);
        // Phase of the round trip: the delay is 37.3 * 1.515 / 1.5e8, about 377 ns, and the phase
        // falls as frequency rises. It is left unwrapped, about -13560 degrees at 100 MHz.
        sweep.phaseDeg.push_back(-360 * f * 37.3 * rootEps / 1.5e8);
    }
    DtfTransformParams p;
    p.PointCount = n;
    p.StartFrequency = 100e6;
    p.FrequencyStep = 1e6;
    p.DielectricConstant = rootEps * rootEps;
    p.StopDistance = 100;
    const TransformRun run = runCoax(p, sweep);
    ASSERT_EQ(run.result, AW_DTF::TransformDone);
    const auto peak = std::max_element(run.level.begin(), run.level.end()) - run.level.begin();
    // Output points are 1 m apart, so 37.3 m is nearest to index 37. The 0.3 m offset puts the 101
    // terms slightly out of step and lowers the peak from -10 dB by about 1.4 dB.
    EXPECT_EQ(peak, 37);
    EXPECT_NEAR(run.distance[peak], 37, 1e-9);
    EXPECT_NEAR(run.level[peak], -10 - 1.4, 0.2);
}

struct WaveguideCase
{
    int points;
    double startHz;
    double stepHz;
    double cutoffHz;
    double startM;
    double stopM;
    double lossPerMetre;
};

class DtfEngineWaveguide : public ::testing::TestWithParam<WaveguideCase>
{
};

TEST_P(DtfEngineWaveguide, MatchesTheDirectSumWithExactSines)
{
    const WaveguideCase c = GetParam();
    DtfTransformParams p;
    p.PointCount = c.points;
    p.StartFrequency = c.startHz;
    p.FrequencyStep = c.stepHz;
    p.CutoffFrequency = c.cutoffHz;
    p.StartDistance = c.startM;
    p.StopDistance = c.stopM;
    p.LossPerMetre = c.lossPerMetre;
    const auto sweep = dtforacle::randomSweep(c.points, 31u * c.points);
    const TransformRun run = runWaveguide(p, sweep);
    ASSERT_EQ(run.result, AW_DTF::TransformDone);
    ASSERT_EQ(run.count, c.points);
    const auto expected = dtforacle::waveguideLevels(p, sweep);
    for (int j = 0; j < c.points; ++j) {
        // EXPECT_DOUBLE_EQ allows only 4 units in the last place, so the order of step, product
        // and sum matters here.
        EXPECT_DOUBLE_EQ(run.distance[j], j * ((c.stopM - c.startM) / (c.points - 1)) + c.startM) << j;
        EXPECT_NEAR(run.level[j], expected[j], 1e-6) << j;
    }
}

// The 401-point case starts exactly at the cut-off, where the phase per metre is 0; that must
// still transform.
INSTANTIATE_TEST_SUITE_P(Sweeps, DtfEngineWaveguide,
    ::testing::Values(WaveguideCase {2, 7e9, 1e9, 6.2e9, 0, 10, 0.1},
        WaveguideCase {101, 7e9, 10e6, 6.2e9, 0, 30, 0.05}, WaveguideCase {401, 6.2e9, 5e6, 6.2e9, 2, 20, 0},
        WaveguideCase {550, 8e9, 2e6, 6.56e9, 0, 100, 0.02}));

TEST(DtfEngine, WaveguideFaultsGiveTheirCode)
{
    const auto sweep = dtforacle::randomSweep(20, 5);
    DtfTransformParams p;
    p.PointCount = 20;
    p.StartFrequency = 6e9;
    p.FrequencyStep = 10e6;
    p.CutoffFrequency = 6.2e9;
    p.StopDistance = 10;
    EXPECT_EQ(runWaveguide(p, sweep).result, AW_DTF::WaveguideFault); // below the cut-off
    // With both at 0 the start is not below the cut-off, but the ratio of the two is 0 / 0.
    p.StartFrequency = 0;
    p.CutoffFrequency = 0;
    EXPECT_EQ(runWaveguide(p, sweep).result, AW_DTF::WaveguideFault); // 0 Hz
    p.StartFrequency = 7e9;
    // A single point leaves no distance step, as the span is divided by the count less one.
    p.PointCount = 1;
    const TransformRun one = runWaveguide(p, sweep);
    EXPECT_EQ(one.result, AW_DTF::WaveguideFault);
    EXPECT_EQ(one.count, 0);
}

TEST(DtfEngine, WaveguideFloorComesAfterTheLossGain)
{
    // A quiet sweep stays at the floor whatever the loss.
    const auto sweep = dtforacle::randomSweep(50, 9, -200, -190);
    DtfTransformParams p;
    p.PointCount = 50;
    p.StartFrequency = 7e9;
    p.FrequencyStep = 10e6;
    p.CutoffFrequency = 6.2e9;
    p.StopDistance = 10;
    p.LossPerMetre = 0.5;
    const TransformRun run = runWaveguide(p, sweep);
    ASSERT_EQ(run.result, AW_DTF::TransformDone);
    // Input of at most -190 dB plus a gain of at most 2 * 0.5 * 10 = 10 dB stays far under -80.
    // Were the floor applied first, as for coax, the last point would read -70.
    for (const double level : run.level)
        EXPECT_EQ(level, -80);
}

} // namespace
