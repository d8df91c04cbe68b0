#include "AW_DTF.h"
#include "DtfFftStages.h"
#include "DtfRotation.h"

#include <KorvMath.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace AW_DTF {

namespace dtfchirp {

// exp(i alpha n^2) for n = 0, 1, 2 ...: the step from n to n + 1 is exp(i alpha (2n + 1)),
// which itself turns by exp(2 i alpha); both are recomputed exactly every ResyncInterval points.
class QuadraticChirp
{
public:
    explicit QuadraticChirp(double alpha)
        : alpha_(alpha)
        , turnCos_(std::cos(2 * alpha))
        , turnSin_(std::sin(2 * alpha))
    {
        resync();
    }

    double cosine() const { return cos_; }
    double sine() const { return sin_; }

    void advance()
    {
        if (++n_ % ResyncInterval == 0) {
            resync();
            return;
        }
        const double c = cos_ * stepCos_ - sin_ * stepSin_;
        sin_ = cos_ * stepSin_ + sin_ * stepCos_;
        cos_ = c;
        const double sc = stepCos_ * turnCos_ - stepSin_ * turnSin_;
        stepSin_ = stepCos_ * turnSin_ + stepSin_ * turnCos_;
        stepCos_ = sc;
    }

private:
    void resync()
    {
        const double n = n_;
        cos_ = std::cos(alpha_ * n * n);
        sin_ = std::sin(alpha_ * n * n);
        stepCos_ = std::cos(alpha_ * (2 * n + 1));
        stepSin_ = std::sin(alpha_ * (2 * n + 1));
    }

    double alpha_;
    double turnCos_;
    double turnSin_;
    int n_ = 0;
    double cos_ = 1;
    double sin_ = 0;
    double stepCos_ = 1;
    double stepSin_ = 0;
};

// magnitude^exponent, skipped when the magnitude is exactly 1.
double powerOf(double magnitude, double exponent)
{
    return magnitude == 1.0 ? 1.0 : std::pow(magnitude, exponent);
}

} // namespace dtfchirp

void ChirpSetup(
    double A0, double theta, double W0, double phi, const ChirpArrays& chirps, qint16 N, qint16 M, qint16 L)
{
    constexpr double TwoPi = 2 * KorvMath::Pi;
    // One table c(n) = W0^(n^2/2) exp(i pi phi n^2) serves all three chirps: the output chirp is
    // c(k), the filter 1/c, the input chirp A^(-n) c(n).
    const int count = std::max(N, M);
    std::vector<double> cRe(count);
    std::vector<double> cIm(count);
    dtfchirp::QuadraticChirp chirp(TwoPi * phi / 2);
    for (int n = 0; n < count; ++n, chirp.advance()) {
        const double nn = static_cast<double>(n) * n;
        const double magnitude = dtfchirp::powerOf(W0, nn / 2);
        cRe[n] = magnitude * chirp.cosine();
        cIm[n] = magnitude * chirp.sine();
    }

    PhaseRotation start(-TwoPi * theta, 0, 1);
    for (int n = 0; n < N; ++n, start.advance()) {
        const double magnitude = dtfchirp::powerOf(A0, -n);
        const double sr = magnitude * start.cosine();
        const double si = magnitude * start.sine();
        chirps.inRe[n] = sr * cRe[n] - si * cIm[n];
        chirps.inIm[n] = sr * cIm[n] + si * cRe[n];
    }
    for (int k = 0; k < M; ++k) {
        chirps.outRe[k] = cRe[k];
        chirps.outIm[k] = cIm[k];
    }

    // 1/c(q) for q = k below M and q = L - k at the wrapped end, zero between.
    const auto inverseAt = [&](int q, int k) {
        // On the unit circle (W0 = 1) the inverse is the conjugate.
        const double norm = W0 == 1.0 ? 1.0 : cRe[q] * cRe[q] + cIm[q] * cIm[q];
        chirps.filterRe[k] = cRe[q] / norm;
        chirps.filterIm[k] = -cIm[q] / norm;
    };
    std::fill(chirps.filterRe.begin(), chirps.filterRe.begin() + L, 0.0);
    std::fill(chirps.filterIm.begin(), chirps.filterIm.begin() + L, 0.0);
    for (int k = 0; k < M; ++k)
        inverseAt(k, k);
    for (int k = L - N + 1; k < L; ++k)
        inverseAt(L - k, k);
    dtffft::forwardBitReversed(L, chirps.filterRe.data(), chirps.filterIm.data());
}

void ChirpZTransform(std::span<double> dataRe, std::span<double> dataIm, const ChirpArrays& chirps, qint16 N,
    qint16 M, qint16 L)
{
    for (int n = 0; n < N; ++n) {
        const double r = dataRe[n] * chirps.inRe[n] - dataIm[n] * chirps.inIm[n];
        dataIm[n] = dataRe[n] * chirps.inIm[n] + dataIm[n] * chirps.inRe[n];
        dataRe[n] = r;
    }
    std::fill(dataRe.begin() + N, dataRe.begin() + L, 0.0);
    std::fill(dataIm.begin() + N, dataIm.begin() + L, 0.0);
    dtffft::forwardBitReversed(L, dataRe.data(), dataIm.data());
    // Both spectra are in the same bit-reversed order, which the product does not mind.
    for (int k = 0; k < L; ++k) {
        const double r = dataRe[k] * chirps.filterRe[k] - dataIm[k] * chirps.filterIm[k];
        dataIm[k] = dataRe[k] * chirps.filterIm[k] + dataIm[k] * chirps.filterRe[k];
        dataRe[k] = r;
    }
    dtffft::inverseFromBitReversed(L, dataRe.data(), dataIm.data());
    for (int k = 0; k < M; ++k) {
        const double r = dataRe[k] * chirps.outRe[k] - dataIm[k] * chirps.outIm[k];
        dataIm[k] = dataRe[k] * chirps.outIm[k] + dataIm[k] * chirps.outRe[k];
        dataRe[k] = r;
    }
}

} // namespace AW_DTF
