/*
 * Turns a sweep measured through a waveguide into levels over distance. WaveguideDTF checks the
 * sizes, gets one phase constant per frequency and one loss gain per distance, sums the sweep and
 * converts each magnitude to a level. The phase constants of a waveguide are in general not evenly
 * spaced over frequency, so each distance sums all frequencies directly. The output count stays 0
 * unless every point came out finite.
 */
#include "AW_DTF.h"
#include "DtfLevels.h"
#include "DtfRotation.h"

#include <cmath>
#include <vector>

namespace AW_DTF {

namespace dtfwaveguide {

constexpr double TwoPi = 6.28318530718;
constexpr double LightSpeed = 2.998e8;
constexpr double DbPerNeper = 8.6859;

// The phase constants beta(i) = 2 pi f / c sqrt(1 - (fc/f)^2) of the sweep; false when a frequency
// lies below the cut-off or is 0. The frequencies are accumulated and recomputed every
// ResyncInterval points.
bool phaseConstants(const DtfTransformParams& params, std::vector<double>& beta)
{
    const double fc = params.CutoffFrequency;
    double f = params.StartFrequency;
    for (std::size_t i = 0; i < beta.size(); ++i) {
        f = i % ResyncInterval == 0 ? params.StartFrequency + i * params.FrequencyStep
                                    : f + params.FrequencyStep;
        const double ratio = fc / f;
        const double root = 1 - ratio * ratio;
        // The negated test also rejects a NaN root. With fc = 6 GHz and f = 10 GHz the root is 1 -
        // 0.36 = 0.64, so beta is 0.8 of its free-space value.
        if (f == 0 || !(root >= 0))
            return false;
        beta[i] = (TwoPi / LightSpeed) * f * std::sqrt(root);
    }
    return true;
}

} // namespace dtfwaveguide

void LossCompensation(
    std::span<double> factor, double startDistance, double distanceStep, qint16 count, double lossPerMetre)
{
    // The wave passes the loss there and back, hence the 2. At 0.1 dB/m and 10 m the gain is
    // exp(0.2303) = 1.259, which is 2 dB.
    const double b = 2 * lossPerMetre / dtfwaveguide::DbPerNeper;
    const double e = std::exp(b * distanceStep);
    for (int j = 0; j < count; ++j)
        factor[j]
            = j % ResyncInterval == 0 ? std::exp(b * (j * distanceStep + startDistance)) : factor[j - 1] * e;
}

void DirectTransform(std::span<double> inRe, std::span<double> inIm, std::span<const double> beta,
    std::span<const double> magDb, std::span<const double> phaseDeg, double startDistance,
    double distanceStep, qint16 distancePoints, qint16 frequencyPoints, std::span<double> outRe,
    std::span<double> outIm)
{
    for (int i = 0; i < frequencyPoints; ++i) {
        const ComplexPoint x = inputPoint(magDb[i], phaseDeg[i]);
        inRe[i] = x.re;
        inIm[i] = x.im;
    }
    for (int j = 0; j < distancePoints; ++j) {
        outRe[j] = 0;
        outIm[j] = 0;
    }
    for (int i = 0; i < frequencyPoints; ++i) {
        // Dividing by the count makes the sum a mean, so the level does not grow with the number
        // of points.
        const double xr = inRe[i] / frequencyPoints;
        const double xi = inIm[i] / frequencyPoints;
        // The turn undoes the round-trip phase 2 * beta * d, so the samples of a reflection at d
        // add up in phase there.
        PhaseRotation turn(2 * beta[i], startDistance, distanceStep);
        for (int j = 0; j < distancePoints; ++j, turn.advance()) {
            const double c = turn.cosine();
            const double s = turn.sine();
            outRe[j] += c * xr - s * xi;
            outIm[j] += c * xi + s * xr;
        }
    }
}

qint16 WaveguideDTF(const DtfTransformParams& params, std::span<const double> magDb,
    std::span<const double> phaseDeg, qint16& outputCount, std::span<double> distance,
    std::span<double> levelDb)
{
    outputCount = 0;
    const double rounded = std::nearbyint(params.PointCount);
    // Written so that NaN fails too. Two points are the least allowed, since N - 1 divides the
    // range.
    if (!(rounded >= 2 && rounded <= MaxPoints))
        return WaveguideFault;
    const qint16 N = static_cast<qint16>(rounded);
    const std::size_t n = static_cast<std::size_t>(N);
    if (magDb.size() < n || phaseDeg.size() < n || distance.size() < n || levelDb.size() < n)
        return WaveguideFault;
    const double step = (params.StopDistance - params.StartDistance) / (N - 1);

    std::vector<double> beta(n);
    if (!dtfwaveguide::phaseConstants(params, beta))
        return WaveguideFault;
    std::vector<double> gain(n);
    LossCompensation(gain, params.StartDistance, step, N, params.LossPerMetre);
    std::vector<double> inRe(n), inIm(n), outRe(n), outIm(n);
    DirectTransform(inRe, inIm, beta, magDb, phaseDeg, params.StartDistance, step, N, N, outRe, outIm);

    const double floorMagnitude = std::pow(10.0, params.FloorDb / 20);
    for (std::size_t j = 0; j < n; ++j) {
        const double magnitude = std::sqrt(outRe[j] * outRe[j] + outIm[j] * outIm[j]) * gain[j];
        const double level = outputLevel(magnitude, params.FloorDb, floorMagnitude);
        const double dj = j * step + params.StartDistance;
        // Earlier points may already be written here; the fault code and the count of 0 mark them
        // as void.
        if (!std::isfinite(level) || !std::isfinite(dj))
            return WaveguideFault;
        distance[j] = dj;
        levelDb[j] = level;
    }
    outputCount = N;
    return TransformDone;
}

} // namespace AW_DTF
