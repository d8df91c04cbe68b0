#include "AW_DTF.h"
#include "DtfLevels.h"

#include <cmath>
#include <memory>

namespace AW_DTF {

namespace dtfcoax {

// Metres per second of the two-way delay: t = d sqrt(eps) / 1.5e8.
constexpr double TwoWaySpeed = 1.5e8;

qint16 fftLengthFor(int n)
{
    int length = 1;
    while (length < 2 * n - 1)
        length *= 2;
    return static_cast<qint16>(length);
}

} // namespace dtfcoax

qint16 CoaxDTF(const DtfTransformParams& params, std::span<const double> magDb,
    std::span<const double> phaseDeg, qint16& outputCount, std::span<double> distance,
    std::span<double> levelDb)
{
    outputCount = 0;
    const double rounded = std::nearbyint(params.PointCount);
    const double eps = params.DielectricConstant;
    if (!(rounded >= 2 && rounded <= MaxPoints) || !(eps > 0) || !std::isfinite(eps))
        return CoaxFault;
    const qint16 N = static_cast<qint16>(rounded);
    const qint16 M = N;
    const std::size_t n = static_cast<std::size_t>(N);
    if (magDb.size() < n || phaseDeg.size() < n || distance.size() < n || levelDb.size() < n)
        return CoaxFault;
    const qint16 L = dtfcoax::fftLengthFor(N);

    // One block for the data (L), the filter (L) and the input and output chirps (N each).
    // Every element is written before it is read, so the block is left uninitialised.
    const auto work = std::make_unique_for_overwrite<double[]>(4 * static_cast<std::size_t>(L) + 4 * n);
    double* block = work.get();
    const auto take = [&block](std::size_t count) {
        std::span<double> part(block, count);
        block += count;
        return part;
    };
    std::span<double> dataRe = take(L);
    std::span<double> dataIm = take(L);
    ChirpArrays chirps;
    chirps.filterRe = take(L);
    chirps.filterIm = take(L);
    chirps.inRe = take(n);
    chirps.inIm = take(n);
    chirps.outRe = take(n);
    chirps.outIm = take(n);

    for (std::size_t i = 0; i < n; ++i) {
        const ComplexPoint x = inputPoint(magDb[i], phaseDeg[i]);
        dataRe[i] = x.re;
        dataIm[i] = x.im;
    }

    const double rootEps = std::sqrt(eps);
    const double t0 = params.StartDistance / (dtfcoax::TwoWaySpeed / rootEps);
    const double tEnd = params.StopDistance / (dtfcoax::TwoWaySpeed / rootEps);
    const double dt = (tEnd - t0) / (M - 1);
    const double df = params.FrequencyStep;
    ChirpSetup(1, -df * t0, 1, df * dt, chirps, N, M, L);
    ChirpZTransform(dataRe, dataIm, chirps, N, M, L);

    // The phase factor exp(i 2 pi f0 tk) that moves the sum to the true frequencies has modulus
    // one, and only the level is kept: the magnitude is taken as it stands.
    const double floorMagnitude = std::pow(10.0, params.FloorDb / 20);
    for (int k = 0; k < M; ++k) {
        const double tk = t0 + k * dt;
        const double dk = tk * dtfcoax::TwoWaySpeed / rootEps;
        const double magnitude = std::sqrt(dataRe[k] * dataRe[k] + dataIm[k] * dataIm[k]) / N;
        const double level
            = outputLevel(magnitude, params.FloorDb, floorMagnitude) + 2 * params.LossPerMetre * dk;
        if (!std::isfinite(level) || !std::isfinite(dk))
            return CoaxFault;
        distance[k] = dk;
        levelDb[k] = level;
    }
    outputCount = M;
    return TransformDone;
}

} // namespace AW_DTF
