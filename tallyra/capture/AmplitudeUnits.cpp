/*
 * Converts amplitudes between units and turns dBm levels into scaled watts. A general conversion
 * goes first to volts and then to the target, and each step hands back an empty optional when its
 * arithmetic fails, so the caller's value is written only after both succeed. The watt scaling
 * also writes shared state: the unit text of trace header 0 and one of the global factors.
 */
#include "AmplitudeUnits.h"

#include "CaptureGlobals.h"
#include "KorvMath.h"
#include "TraceStore.h"

#include <QString>

#include <cmath>
#include <optional>

double Milli_Factor = 0;
double Micro_Factor = 0;
double Nano_Factor = 0;
double Pico_Factor = 0;
double Femto_Factor = 0;

namespace {

constexpr double PowerMeterMode = 64;

// Overflow in pow or a division shows up as infinity or NaN; turning both into nullopt here lets
// the callers test for one kind of failure.
std::optional<double> finite(double value)
{
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<double> rootOf(double value)
{
    return value >= 0 ? finite(std::sqrt(value)) : std::nullopt;
}

// Watts out of a level in dBm.
std::optional<double> wattsOf(double dBm)
{
    // Dividing by 10 gives decades above a milliwatt and the 3 moves to watts, so 30 dBm gives
    // 10^0 = 1 W.
    return finite(std::pow(10.0, dBm / 10 - 3));
}

std::optional<double> voltsOf(double value, qint16 unit, double impedance)
{
    switch (unit) {
    case KorvMath::UNIT_DBM: {
        const auto watts = wattsOf(value);
        return watts ? rootOf(*watts * impedance) : std::nullopt;
    }
    case KorvMath::UNIT_DBV:
        return finite(std::pow(10.0, value / 20));
    case KorvMath::UNIT_DBMV:
        return finite(std::pow(10.0, value / 20 - 3));
    case KorvMath::UNIT_DBUV:
        return finite(std::pow(10.0, value / 20 - 6));
    case KorvMath::UNIT_V:
        return finite(value);
    case KorvMath::UNIT_W:
        return rootOf(value * impedance);
    default:
        return 0.0;
    }
}

std::optional<double> decibelsOf(double ratio, double factor)
{
    const auto logarithm = KorvMath::Log10OrZero(ratio);
    return logarithm ? finite(factor * *logarithm) : std::nullopt;
}

std::optional<double> wattsAcross(double volts, double impedance)
{
    return impedance != 0 ? finite(volts * volts / impedance) : std::nullopt;
}

// Keeps two outcomes apart: known false means the unit code was not recognised, while known true
// with an empty value means the arithmetic failed.
struct Target
{
    bool known = false;
    std::optional<double> value;
};

// The target must be one of the codes exactly; any other value is no unit.
Target fromVolts(double volts, double unit, double impedance)
{
    // Written as a negated range so that NaN is rejected too, and placed before the cast to qint16
    // so that only small whole numbers reach it.
    if (!(unit >= double(KorvMath::UNIT_DBM) && unit <= double(KorvMath::UNIT_W)
            && unit == std::floor(unit))) {
        return {};
    }
    switch (qint16(unit)) {
    case KorvMath::UNIT_DBM: {
        const auto watts = wattsAcross(volts, impedance);
        // For example, 1 V across 50 ohms is 0.02 W, a ratio of 20 to a milliwatt, or about 13
        // dBm.
        return {true, watts ? decibelsOf(*watts / 1e-3, 10) : std::nullopt};
    }
    case KorvMath::UNIT_DBV:
        return {true, decibelsOf(volts, 20)};
    case KorvMath::UNIT_DBMV:
        return {true, decibelsOf(volts / 1e-3, 20)};
    case KorvMath::UNIT_DBUV:
        return {true, decibelsOf(volts / 1e-6, 20)};
    case KorvMath::UNIT_V:
        return {true, volts};
    default:
        return {true, wattsAcross(volts, impedance)};
    }
}

// The lower bound and the divisor are separate because a band can reach below one of its own unit:
// pW starts at 1e-15 W but divides by 1e-12.
struct PowerBand
{
    double lowest; // watts; the band holds every power from here up to the band above
    double divisor;
    const char* unit;
    double* factor;
    double factorValue;
};

// Highest first; W has no factor.
const PowerBand FullChain[] = {
    {1, 1, "W", nullptr, 0},
    {1e-3, 1e-3, "mW", &Milli_Factor, 1e3},
    {1e-6, 1e-6, "uW", &Micro_Factor, 1e6},
    {1e-9, 1e-9, "nW", &Nano_Factor, 1e9},
    {1e-15, 1e-12, "pW", &Pico_Factor, 1e12},
    {0, 1e-15, "fW", &Femto_Factor, 1e15},
};
const PowerBand PowerMeterChain[] = {
    {1, 1, "W", nullptr, 0},
    {1e-3, 1e-3, "mW", &Milli_Factor, 1e3},
    {1e-6, 1e-6, "uW", &Micro_Factor, 1e6},
    {1e-15, 1e-9, "nW", &Nano_Factor, 1e9},
};

template<std::size_t N> void scaleInto(double watts, double& value, const PowerBand (&chain)[N])
{
    // Stored first so that a power below the last band stays in watts. In the full chain 0.01 W
    // skips W, matches mW and becomes 10, with Milli_Factor set to 1000.
    value = watts;
    for (const PowerBand& band : chain) {
        if (watts >= band.lowest) {
            value = watts / band.divisor;
            Public_Trace_Header[0].YUnits = QString::fromLatin1(band.unit);
            // The factors of the other bands keep their earlier values, and a power in the W band
            // changes none of them.
            if (band.factor) {
                *band.factor = band.factorValue;
            }
            return;
        }
    }
}

} // namespace

namespace KorvCapture {

bool Convert_Amplitude_Unit(double value, double& result, qint16 from_unit, double to_unit, double impedance)
{
    const auto volts = voltsOf(value, from_unit, impedance);
    if (!volts) {
        return false;
    }
    const Target converted = fromVolts(*volts, to_unit, impedance);
    if (converted.known && !converted.value) {
        return false;
    }
    if (converted.known) {
        result = *converted.value;
    }
    return true;
}

bool Scale_dBm_To_Watts(double& value)
{
    const auto watts = wattsOf(value);
    if (!watts) {
        return false;
    }
    if (Captured_Trace_Mode == PowerMeterMode) {
        scaleInto(*watts, value, PowerMeterChain);
    } else {
        scaleInto(*watts, value, FullChain);
    }
    return true;
}

} // namespace KorvCapture
