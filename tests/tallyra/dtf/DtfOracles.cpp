/*
 * Computes by plain summation what the tests expect from the transforms. randomSweep makes the
 * input; the coax and waveguide functions turn each sweep point into a complex value, rotate it by
 * the round-trip phase for a distance, average over the frequencies and convert to dB. They need
 * at least two points, as the distance step divides by the count less one. directDft is the
 * counterpart for the FFT.
 */
#include "DtfOracles.h"

#include <cmath>
#include <numbers>
#include <random>

namespace dtforacle {

namespace {

constexpr double Pi = 3.14159265359;

std::complex<double> inputValue(const Sweep& sweep, int n)
{
    // 20 dB is a factor of ten in amplitude: -20 dB at 90 degrees becomes 0.1i.
    return std::polar(std::pow(10.0, sweep.magDb[n] / 20), sweep.phaseDeg[n] * Pi / 180);
}

std::vector<std::complex<double>> coaxSums(const AW_DTF::DtfTransformParams& p, const Sweep& sweep)
{
    const int N = static_cast<int>(p.PointCount);
    const double rootEps = std::sqrt(p.DielectricConstant);
    // Distance becomes round-trip time, 1.5e8 being half the rounded speed of light; 100 m at a
    // constant of 1 is about 667 ns.
    const double t0 = p.StartDistance * rootEps / 1.5e8;
    const double dt = (p.StopDistance - p.StartDistance) * rootEps / 1.5e8 / (N - 1);
    std::vector<std::complex<double>> y(N);
    for (int k = 0; k < N; ++k) {
        const double tk = t0 + k * dt;
        std::complex<double> sum;
        for (int n = 0; n < N; ++n)
            sum += inputValue(sweep, n)
                * std::polar(1.0, 2 * Pi * (p.StartFrequency + n * p.FrequencyStep) * tk);
        y[k] = sum / static_cast<double>(N);
    }
    return y;
}

double floored(double magnitude, double floorDb)
{
    // Comparing magnitudes first means a zero never reaches the logarithm at a finite floor.
    return std::pow(10.0, floorDb / 20) > magnitude ? floorDb : 20 * std::log10(magnitude);
}

} // namespace

Sweep randomSweep(int n, unsigned seed, double lowDb, double highDb)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> level(lowDb, highDb);
    std::uniform_real_distribution<double> phase(-180, 180);
    Sweep sweep;
    for (int i = 0; i < n; ++i) {
        sweep.magDb.push_back(level(random));
        sweep.phaseDeg.push_back(phase(random));
    }
    return sweep;
}

std::vector<std::complex<double>> directDft(const std::vector<std::complex<double>>& x, bool forward)
{
    const std::size_t n = x.size();
    std::vector<std::complex<double>> out(n);
    const double sign = forward ? -1 : 1;
    // exp(sign i 2 pi m / n) for every residue m of j k.
    std::vector<std::complex<double>> roots(n);
    // The factors repeat every n steps, so n roots serve all products: for n = 8, j = 3 and k = 5
    // use root 15 % 8 = 7. The angles stay under one turn, which keeps them accurate.
    for (std::size_t m = 0; m < n; ++m)
        roots[m] = std::polar(1.0, sign * 2 * std::numbers::pi * static_cast<double>(m) / n);
    for (std::size_t k = 0; k < n; ++k) {
        std::complex<double> sum;
        for (std::size_t j = 0; j < n; ++j)
            sum += x[j] * roots[(j * k) % n];
        out[k] = forward ? sum : sum / static_cast<double>(n);
    }
    return out;
}

std::vector<double> coaxLevels(const AW_DTF::DtfTransformParams& p, const Sweep& sweep)
{
    const std::vector<std::complex<double>> y = coaxSums(p, sweep);
    const int N = static_cast<int>(y.size());
    const double rootEps = std::sqrt(p.DielectricConstant);
    std::vector<double> levels(N);
    for (int k = 0; k < N; ++k) {
        const double tk = p.StartDistance * rootEps / 1.5e8
            + k * (p.StopDistance - p.StartDistance) * rootEps / 1.5e8 / (N - 1);
        // The gain is added after the floor, so with a loss set floored points rise with distance.
        levels[k] = floored(std::abs(y[k]), p.FloorDb) + 2 * p.LossPerMetre * tk * 1.5e8 / rootEps;
    }
    return levels;
}

std::vector<bool> coaxFloored(const AW_DTF::DtfTransformParams& p, const Sweep& sweep)
{
    std::vector<bool> result;
    for (const std::complex<double>& y : coaxSums(p, sweep))
        result.push_back(std::pow(10.0, p.FloorDb / 20) > std::abs(y));
    return result;
}

std::vector<double> waveguideLevels(const AW_DTF::DtfTransformParams& p, const Sweep& sweep)
{
    const int N = static_cast<int>(p.PointCount);
    const double step = (p.StopDistance - p.StartDistance) / (N - 1);
    std::vector<double> levels(N);
    for (int j = 0; j < N; ++j) {
        const double d = p.StartDistance + j * step;
        std::complex<double> sum;
        for (int i = 0; i < N; ++i) {
            const double f = p.StartFrequency + i * p.FrequencyStep;
            // Phase per metre does not grow in proportion to frequency: 7 GHz over a 6.2 GHz
            // cut-off gives about 68 rad/m, and at the cut-off it is 0.
            const double beta
                = 6.28318530718 / 2.998e8 * f * std::sqrt(1 - std::pow(p.CutoffFrequency / f, 2));
            sum += inputValue(sweep, i) * std::polar(1.0, 2 * beta * d);
        }
        // 8.6859 dB is one neper: 0.1 dB/m at 10 m gives exp(0.23) = 1.26, or 2 dB. The floor
        // follows, so here it bounds the final level.
        const double gain = std::exp(2 * p.LossPerMetre / 8.6859 * d);
        levels[j] = floored(std::abs(sum) / N * gain, p.FloorDb);
    }
    return levels;
}

} // namespace dtforacle
