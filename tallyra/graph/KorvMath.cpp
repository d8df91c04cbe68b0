/*
 * Turns a reflection coefficient G in polar form into normalised resistance and reactance through
 * (1 + G) / (1 - G), with fixed values where that fraction fails.
 */
#include "KorvMath.h"

#include <cmath>

namespace KorvMath {

void GammaToImpedance(double magnitude, double phaseDeg, double& r, double& x)
{
    const double angle = phaseDeg * Pi / 180;
    const double real = magnitude * std::cos(angle);
    const double imaginary = magnitude * std::sin(angle);
    const double denominator = (1 - real) * (1 - real) + imaginary * imaginary;
    if (denominator == 0) {
        r = x = 100000;
        return;
    }
    // G = 0.5 at 0 degrees gives a denominator of 0.25, so r = 0.75 / 0.25 = 3.
    const double resistance = (1 - (real * real + imaginary * imaginary)) / denominator;
    const double reactance = 2 * imaginary / denominator;
    if (!std::isfinite(resistance) || !std::isfinite(reactance)) {
        r = x = 1000000;
        return;
    }
    r = resistance;
    x = reactance;
}

} // namespace KorvMath
