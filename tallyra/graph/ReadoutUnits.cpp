/*
 * Turns marker and limit readings into a number with a prefixed watt or volt unit, and converts
 * between dB units and linear volts or dBm. Marker functions change the value in place and put the
 * unit in the caller's header, while limit functions return the value and leave the unit in the
 * global Limit_Linear_Unit. Absolute watt readouts also set the factor global of the chosen unit,
 * which toWatts later divides by, so scaling has to come before that conversion back.
 */
#include "ReadoutUnits.h"

#include "GraphGlobals.h"

#include <AmplitudeUnits.h>
#include <KorvMath.h>
#include <Numbers.h>
#include <TraceStore.h>
#include <array>
#include <cmath>

namespace ReadoutUnits {
namespace {

struct Scaled
{
    double value;
    QString unit;
};

struct Step
{
    int exponent; // the row holds values from 10^-exponent on
    int divisorExponent; // and divides them by 10^-divisorExponent
    const char* unit;
};

// Rows below the unscaled first one ("W" or "V"), largest first.
constexpr std::array<Step, 4> WattSteps {{{3, 3, "mW"}, {6, 6, "uW"}, {9, 9, "nW"}, {15, 12, "pW"}}};
constexpr std::array<Step, 3> VoltSteps {{{3, 3, "mV"}, {6, 6, "uV"}, {9, 9, "nV"}}};
// The last row reaches down to 10^-15 but still divides by 10^-12, so 2e-14 V reads 0.02 pV.
constexpr std::array<Step, 4> LimitVoltSteps {{{3, 3, "mV"}, {6, 6, "uV"}, {9, 9, "nV"}, {15, 12, "pV"}}};

double tenToMinus(int exponent)
{
    return std::pow(10.0, -exponent);
}

// The first row whose lower bound the value reaches; nullopt below the last row.
template<std::size_t N> std::optional<Scaled> scaleBySteps(double value, const std::array<Step, N>& steps)
{
    // The first match wins, so the rows must run from largest to smallest: 0.05 stops at the first
    // row and gives 50 with its milli unit. Zero and negative values match no row.
    for (const Step& step : steps) {
        if (value >= tenToMinus(step.exponent))
            return Scaled {value / tenToMinus(step.divisorExponent), QString::fromLatin1(step.unit)};
    }
    return std::nullopt;
}

// A limit scaled to the first prefix it reaches, its unit left in Limit_Linear_Unit; values of
// one unit and above, and those below every prefix, keep the plain unit.
template<std::size_t N>
double scaledLimit(double limit, const std::array<Step, N>& steps, const QString& unit)
{
    const auto scaled = limit >= 1 ? std::nullopt : scaleBySteps(limit, steps);
    // Written on each call, also when nothing is scaled, so no unit from an earlier limit remains.
    Limit_Linear_Unit = scaled ? scaled->unit : unit;
    return scaled ? scaled->value : limit;
}

Scaled scaleWatts(double watts)
{
    if (watts >= 1)
        return {watts, QStringLiteral("W")};
    if (auto scaled = scaleBySteps(watts, WattSteps))
        return *scaled;
    // Whatever is below the last row ends here, zero included: 5e-16 W reads 0.5 fW. A negative
    // value would land here too, whatever its size, which is why withSign passes the magnitude.
    return {watts / tenToMinus(15), QStringLiteral("fW")};
}

Scaled scaleVolts(double volts)
{
    if (volts >= 1)
        return {volts, QStringLiteral("V")};
    if (auto scaled = scaleBySteps(volts, VoltSteps))
        return *scaled;
    // Zero and values under 1 nV have no row and stay in plain volts.
    return {volts, QStringLiteral("V")};
}

Scaled withSign(double value, Scaled (*scale)(double))
{
    // The scale is chosen by magnitude and the sign put back afterwards: -0.005 W becomes 5 mW,
    // then -5 mW.
    Scaled scaled = scale(std::abs(value));
    if (value < 0)
        scaled.value = -scaled.value;
    return scaled;
}

// The scaled watt units, their factor globals and the value each factor takes.
struct WattUnit
{
    const char* unit;
    double* factor;
    double value;
};

const WattUnit* wattUnit(const QString& unit)
{
    static const std::array<WattUnit, 5> units {{{"mW", &Milli_Factor, 1e3}, {"uW", &Micro_Factor, 1e6},
        {"nW", &Nano_Factor, 1e9}, {"pW", &Pico_Factor, 1e12}, {"fW", &Femto_Factor, 1e15}}};
    for (const WattUnit& entry : units) {
        if (unit == QLatin1StringView(entry.unit))
            return &entry;
    }
    // Plain "W" and the volt units have no factor; callers take null as no scaling.
    return nullptr;
}

void setFactor(const QString& unit)
{
    // Only the chosen unit's factor is written; the other factor globals keep their values, and
    // "W" changes none.
    if (const WattUnit* entry = wattUnit(unit))
        *entry->factor = entry->value;
}

void applyWatts(TraceHeader& own, double& value, double watts)
{
    const Scaled scaled = scaleWatts(watts);
    value = scaled.value;
    own.YUnits = scaled.unit;
    setFactor(scaled.unit);
}

qint16 publicAmplitudeUnit()
{
    // The unit comes from the public header, not from the header passed to the readout functions,
    // so slot 0 has to describe the trace being read.
    return Public_Trace_Header[0].AmplitudeUnit;
}

} // namespace

void MWReadoutFunction(TraceHeader& own, double& mkr_value)
{
    // The -3 turns milliwatts into watts: 10 dBm gives 0.01 W, which is then scaled to 10 mW.
    applyWatts(own, mkr_value, std::pow(10.0, mkr_value / 10 - 3));
}

void MWReadoutFunctionLinear(TraceHeader& own, double& mkr_value)
{
    // The value is in watts already, so it is rounded and scaled without a dB conversion.
    applyWatts(own, mkr_value, text::roundHalfEven(mkr_value, 15));
}

void MWReadoutDeltaFunction(TraceHeader& own, double& theValue)
{
    // A difference sets the value and unit but leaves the factor globals as the last absolute
    // readout set them.
    const Scaled scaled = withSign(theValue, scaleWatts);
    theValue = scaled.value;
    own.YUnits = scaled.unit;
}

void AFFunction(TraceHeader& own, double& mkr_value)
{
    const Scaled scaled = scaleVolts(mkr_value);
    mkr_value = scaled.value;
    own.YUnits = scaled.unit;
}

void AFDELTAFunction(TraceHeader& own, double& mkr_value)
{
    const Scaled scaled = withSign(mkr_value, scaleVolts);
    mkr_value = scaled.value;
    own.YUnits = scaled.unit;
}

void AFConvertUnit(double& mkr_value, double impedval)
{
    switch (publicAmplitudeUnit()) {
    case KorvMath::UNIT_DBM:
        // Power times impedance under the root gives volts: 0 dBm across 50 ohms is 0.001 W and
        // about 0.224 V. The other units are voltages already and do not use impedval.
        mkr_value = std::sqrt(std::pow(10.0, mkr_value / 10 - 3) * impedval);
        break;
    case KorvMath::UNIT_DBV:
        mkr_value = std::pow(10.0, mkr_value / 20);
        break;
    case KorvMath::UNIT_DBMV:
        // The -3 takes millivolts to volts, so 60 dBmV gives 1 V; the -6 below does the same for
        // microvolts.
        mkr_value = std::pow(10.0, mkr_value / 20 - 3);
        break;
    case KorvMath::UNIT_DBUV:
        mkr_value = std::pow(10.0, mkr_value / 20 - 6);
        break;
    default:
        break;
    }
}

void MWReadoutUnit(const TraceHeader& own, double& mkr_value)
{
    constexpr qint16 Family75Ohm = 11;
    // Both conditions must hold for the 75 ohm offsets; otherwise the 50 ohm ones apply.
    const bool seventyFive = own.ImpedanceCode != 0 && own.InstrumentFamily == Family75Ohm;
    switch (publicAmplitudeUnit()) {
    case KorvMath::UNIT_DBV:
        // Brings the reading to dBm: 1 V across 50 ohms is 20 mW, about 13 dBm, and across 75 ohms
        // 13.3 mW, about 11.25 dBm.
        mkr_value += seventyFive ? 11.25 : 13;
        break;
    case KorvMath::UNIT_DBMV:
        mkr_value -= seventyFive ? 48.75 : 47;
        break;
    case KorvMath::UNIT_DBUV:
        mkr_value -= seventyFive ? 108.75 : 107;
        break;
    default:
        break;
    }
}

double ReadoutFunction5093F_W(double limit)
{
    // Limits have no femtowatt step: one below 10^-15 W keeps its value and the unit "W".
    return scaledLimit(limit, WattSteps, QStringLiteral("W"));
}

double ReadoutFunction5093F_V(double limit)
{
    return scaledLimit(limit, LimitVoltSteps, QStringLiteral("V"));
}

double toWatts(double value, const QString& unit)
{
    const WattUnit* entry = wattUnit(unit);
    // Divides by the global, not the table's value, so that unit's factor must have been set: 5
    // with "mW" and a factor of 1000 gives 0.005 W.
    return entry ? value / *entry->factor : value;
}

} // namespace ReadoutUnits
