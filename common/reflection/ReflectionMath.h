#pragma once

#include <optional>

// The reflection and gain arithmetic of the instruments' measurements: pure functions that the
// main program and the trace-view control share. Every result stays finite: a failure of the
// arithmetic gives the fixed error value a function names.
namespace KorvMath {

// Return loss and cable loss never go below this; VSWR never above MaxVSWR.
inline constexpr double MinLossDb = -60.0;
inline constexpr double MaxVSWR = 65.0;
// The range of a gain worked out from the instrument's raw transmission ratio.
inline constexpr double MinGainDb = -120.0;
inline constexpr double MaxGainDb = 100.0;

// Base-10 logarithm as the instruments' software has always computed it: the natural
// logarithm divided by 2.30258509299405. 0 gives 0; a negative, NaN or infinite argument
// has no logarithm and gives nullopt, which the caller must handle.
std::optional<double> Log10OrZero(double value);

// Into a reflection coefficient (rho); 0 where the arithmetic fails.
double RLToRho(double returnLossDb); // 10^(x/20)
double CableLossToRho(double cableLossDb); // 10^(x/10)
double VSWRToRho(double vswr); // (x - 1) / (x + 1)
double TransmittedToRho(double transmittedPercent); // sqrt(1 - x/100); above 100 fails

// Out of a reflection coefficient, sign ignored. RhoToRL and RhoToCableLoss are floored at
// MinLossDb (0 and failures give MinLossDb) and have no upper bound.
double RhoToRL(double rho); // 20 log10 |x|
double RhoToCableLoss(double rho); // 10 log10 |x|
double RhoToVSWR(double rho); // (1 + |x|) / (1 - |x|), MaxVSWR from |x| >= 1 and above
double RhoToTransmitted(double rho); // (1 - x^2) * 100 within 0 .. 100; failures give 0

// Compositions through the reflection coefficient, so they keep its limits.
double RLToVSWR(double returnLossDb);
double RLToCableLoss(double returnLossDb);
double VSWRToRL(double vswr);
double VSWRToCableLoss(double vswr);
double CableLossToRL(double cableLossDb);
double CableLossToVSWR(double cableLossDb);

// Transmission traces: a gain in dB to a voltage ratio (0 where it fails), and the
// instrument's ratio x 10000 to a gain within MinGainDb .. MaxGainDb (0 and failures give
// MinGainDb).
double GainToRatio(double gainDb);
double ScaledRatioToGain(double scaledRatio);

} // namespace KorvMath
