/*
 * Converts between return loss, cable loss, VSWR, transmitted power and gain. A conversion from
 * one loss or VSWR figure to another takes two steps, into a reflection coefficient and out of it
 * again, so the limits of both steps apply. The step in turns a result that is not finite into 0;
 * the step out applies the floor or cap of its figure. No state is kept between calls.
 */
#include "ReflectionMath.h"

#include <algorithm>
#include <cmath>

namespace KorvMath {

namespace reflectionmath {

// The divisor of the logarithm, kept at the value the figures were always computed with.
constexpr double Ln10 = 2.30258509299405;

double finiteOr(double value, double errorValue)
{
    return std::isfinite(value) ? value : errorValue;
}

// factor x log10 |rho|, floored at MinLossDb; 0 and failures give the floor.
double lossDb(double rho, double factor)
{
    // Log10OrZero answers 0 for 0, which would read here as 0 dB, the loss of a full reflection,
    // so a zero rho has to be caught first.
    if (rho == 0)
        return MinLossDb;
    const std::optional<double> decades = Log10OrZero(std::abs(rho));
    if (!decades)
        return MinLossDb;
    return std::max(factor * *decades, MinLossDb);
}

} // namespace reflectionmath

std::optional<double> Log10OrZero(double value)
{
    if (value == 0)
        return 0.0;
    // The negated comparison also refuses NaN, since value > 0 is false for it.
    if (!(value > 0) || std::isinf(value))
        return std::nullopt;
    return std::log(value) / reflectionmath::Ln10;
}

double RLToRho(double returnLossDb)
{
    return reflectionmath::finiteOr(std::pow(10.0, returnLossDb / 20), 0);
}

double CableLossToRho(double cableLossDb)
{
    return reflectionmath::finiteOr(std::pow(10.0, cableLossDb / 10), 0);
}

double VSWRToRho(double vswr)
{
    // A VSWR of 3 gives 2 / 4 = 0.5; one of -1 divides by zero and gives 0.
    return reflectionmath::finiteOr((vswr - 1) / (vswr + 1), 0);
}

double TransmittedToRho(double transmittedPercent)
{
    return reflectionmath::finiteOr(std::sqrt(1 - transmittedPercent / 100), 0);
}

double RhoToRL(double rho)
{
    return reflectionmath::lossDb(rho, 20);
}

double RhoToCableLoss(double rho)
{
    return reflectionmath::lossDb(rho, 10);
}

double RhoToVSWR(double rho)
{
    const double magnitude = std::abs(rho);
    // A NaN lands here too: its failure value is MaxVSWR, as for any magnitude of 0.2 or more.
    if (!(magnitude < 1))
        return MaxVSWR;
    // The cap takes hold from a magnitude of 64/66, about 0.97, well before the division nears
    // zero.
    return std::min((1 + magnitude) / (1 - magnitude), MaxVSWR);
}

double RhoToTransmitted(double rho)
{
    const double percent = (1 - rho * rho) * 100;
    // std::clamp would let a NaN through, so it is caught first. An infinite rho gives minus
    // infinity, which clamps to 0.
    if (std::isnan(percent))
        return 0;
    return std::clamp(percent, 0.0, 100.0);
}

double RLToVSWR(double returnLossDb)
{
    return RhoToVSWR(RLToRho(returnLossDb));
}

double RLToCableLoss(double returnLossDb)
{
    return RhoToCableLoss(RLToRho(returnLossDb));
}

double VSWRToRL(double vswr)
{
    return RhoToRL(VSWRToRho(vswr));
}

double VSWRToCableLoss(double vswr)
{
    return RhoToCableLoss(VSWRToRho(vswr));
}

double CableLossToRL(double cableLossDb)
{
    return RhoToRL(CableLossToRho(cableLossDb));
}

double CableLossToVSWR(double cableLossDb)
{
    return RhoToVSWR(CableLossToRho(cableLossDb));
}

double GainToRatio(double gainDb)
{
    return reflectionmath::finiteOr(std::pow(10.0, gainDb / 20), 0);
}

double ScaledRatioToGain(double scaledRatio)
{
    if (scaledRatio == 0)
        return MinGainDb;
    const std::optional<double> decades = Log10OrZero(std::abs(scaledRatio / 10000));
    if (!decades)
        return MinGainDb;
    // A scaled ratio of 10000 is a ratio of 1 and gives 0 dB; 1000 gives about -20 dB.
    return std::clamp(20 * *decades, MinGainDb, MaxGainDb);
}

} // namespace KorvMath
