#pragma once

#include <QtGlobal>

#include <span>

// The distance-to-fault engine: from N equally spaced frequency points of a one-port reflection
// (level in dB, phase in degrees) the reflection level in dB at N equally spaced distances. Coax
// is evaluated with a chirp-Z transform on a radix-2 FFT, waveguide with a direct sum over its
// dispersive propagation constant. Pure computation, on the caller's thread.
namespace AW_DTF {

// The parameter record the conversion fills for both media paths.
struct DtfTransformParams
{
    double StartDistance = 0; // metres
    double StopDistance = 0; // metres
    double DielectricConstant = 1; // relative permittivity of the coax dielectric
    double StartFrequency = 0; // Hz of input point 0
    double FrequencyStep = 0; // Hz between input points
    double LossPerMetre = 0; // one-way dB per metre
    double PointCount = 0; // N, rounded to an integer by the paths
    double FloorDb = -80; // lowest output level
    double CutoffFrequency = 0; // Hz, waveguide only
};

// The largest sweep the public trace store holds.
inline constexpr qint16 MaxPoints = 550;

// What the media paths return.
inline constexpr qint16 TransformDone = 1;
inline constexpr qint16 WaveguideFault = -400;
inline constexpr qint16 CoaxFault = -401;

enum FftDirection : qint16
{
    FFT_INVERSE = 0,
    FFT_FORWARD = 1
};

// In-place radix-2 transform of elements 0 .. n-1: forward sum x(k) exp(-i 2 pi nk/n), inverse the
// same with +i and 1/n. Any n that is not a positive power of two, or arrays shorter than n, leave
// the arrays untouched.
void FFT(qint16 direction, qint16 n, std::span<double> re, std::span<double> im);

// The three chirps of a chirp-Z transform with start point A = A0 exp(i 2 pi theta) and ratio
// W = W0 exp(i 2 pi phi): input chirp (N), output chirp (M) and the filter (L), the filter left
// transformed by a forward FFT of length L in bit-reversed order, the order in which
// ChirpZTransform multiplies the data's spectrum by it.
struct ChirpArrays
{
    std::span<double> inRe, inIm;
    std::span<double> filterRe, filterIm;
    std::span<double> outRe, outIm;
};
void ChirpSetup(
    double A0, double theta, double W0, double phi, const ChirpArrays& chirps, qint16 N, qint16 M, qint16 L);

// Replaces the first N elements of the data (length L) by the chirp-Z transform in 0 .. M-1:
// y(k) = sum over n of x(n) A^(-n) W^(nk).
void ChirpZTransform(std::span<double> dataRe, std::span<double> dataIm, const ChirpArrays& chirps, qint16 N,
    qint16 M, qint16 L);

// Coax path: TransformDone with outputCount N and both output arrays filled; CoaxFault (count 0)
// for a point count outside 2 .. MaxPoints, a dielectric constant that is not positive, arrays
// shorter than N or a result that is not finite.
qint16 CoaxDTF(const DtfTransformParams& params, std::span<const double> magDb,
    std::span<const double> phaseDeg, qint16& outputCount, std::span<double> distance,
    std::span<double> levelDb);

// Waveguide path: TransformDone as the coax path, WaveguideFault for every fault (a frequency
// below the cut-off or of 0 Hz, a point count below 2, a result that is not finite).
qint16 WaveguideDTF(const DtfTransformParams& params, std::span<const double> magDb,
    std::span<const double> phaseDeg, qint16& outputCount, std::span<double> distance,
    std::span<double> levelDb);

// The two-way loss factors exp(b (j step + start)), b = 2 loss / 8.6859, for count points.
void LossCompensation(
    std::span<double> factor, double startDistance, double distanceStep, qint16 count, double lossPerMetre);

// Forms the complex input from level and phase into inRe/inIm and accumulates
// out(j) = (1/nF) sum over i of x(i) exp(+i 2 beta(i) d(j)), d(j) = start + j step.
void DirectTransform(std::span<double> inRe, std::span<double> inIm, std::span<const double> beta,
    std::span<const double> magDb, std::span<const double> phaseDeg, double startDistance,
    double distanceStep, qint16 distancePoints, qint16 frequencyPoints, std::span<double> outRe,
    std::span<double> outIm);

} // namespace AW_DTF
