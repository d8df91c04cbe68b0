#pragma once

#include <AW_DTF.h>
#include <complex>
#include <vector>

// Direct evaluations of the distance-to-fault sums, written straight from their formulas, that
// the fast transforms are checked against; and seeded sweeps to feed both.
namespace dtforacle {

struct Sweep
{
    std::vector<double> magDb;
    std::vector<double> phaseDeg;
};

// n points with levels uniform in lowDb .. highDb and phases uniform in -180 .. 180 degrees.
Sweep randomSweep(int n, unsigned seed, double lowDb = -40, double highDb = 0);

// The discrete Fourier transform by its definition, forward (-i) or inverse (+i, 1/n).
std::vector<std::complex<double>> directDft(const std::vector<std::complex<double>>& x, bool forward);

// The coax levels: (1/N) sum x(n) exp(i 2 pi fn tk), floored, plus the two-way loss.
std::vector<double> coaxLevels(const AW_DTF::DtfTransformParams& p, const Sweep& sweep);
// The floor test of the coax oracle's magnitude at output k: true when the point is floored.
std::vector<bool> coaxFloored(const AW_DTF::DtfTransformParams& p, const Sweep& sweep);

// The waveguide levels: (1/N) sum x(i) exp(i 2 beta(i) dj) times the loss gain, floored.
std::vector<double> waveguideLevels(const AW_DTF::DtfTransformParams& p, const Sweep& sweep);

} // namespace dtforacle
