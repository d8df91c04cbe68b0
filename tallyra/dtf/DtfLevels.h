#pragma once

#include <KorvMath.h>
#include <cmath>
#include <limits>
#include <optional>

// The input and output steps both media paths share.
namespace AW_DTF {

inline constexpr double Ln10 = 2.302585092994045684;

// The complex value of an input point: 10^(dB/20) at the phase in degrees.
struct ComplexPoint
{
    double re;
    double im;
};
inline ComplexPoint inputPoint(double magDb, double phaseDeg)
{
    // 10^(dB/20) as exp: the same value to rounding at a fraction of pow's cost.
    const double magnitude = std::exp(magDb * (Ln10 / 20));
    const double p = phaseDeg * KorvMath::Pi / 180;
    return {magnitude * std::cos(p), magnitude * std::sin(p)};
}

// A magnitude as a level: floorDb below 10^(floorDb/20), else 20 log10; not finite when the
// magnitude is not.
inline double outputLevel(double magnitude, double floorDb, double floorMagnitude)
{
    if (floorMagnitude > magnitude)
        return floorDb;
    const std::optional<double> decades = KorvMath::Log10OrZero(magnitude);
    return decades ? 20 * *decades : std::numeric_limits<double>::quiet_NaN();
}

} // namespace AW_DTF
