/*
 * Converts the x axis of a distance trace between feet, metres and nanoseconds. ConvertDtfUnits
 * rejects what cannot be converted before it touches the trace, stepOf reduces the unit pair to
 * one factor with its texts, and convertDistances applies that factor to the bounds and points and
 * rebuilds the axis title. The new unit code is stored last, since the factor depends on the old
 * one.
 */
#include "frmNewPEGraph.h"

#include <MessageBox.h>
#include <Numbers.h>
#include <ProgramInfo.h>
#include <algorithm>
#include <cmath>

namespace {

constexpr qint16 DistFeet = 0;
constexpr qint16 DistMeters = 1;
constexpr qint16 DistTime = 2;

// Feet per metre as the instruments store it, in single precision, the same both ways.
constexpr double FeetPerMeter = static_cast<float>(3.28084);
constexpr double LightMetersPerSecond = 3e8;
// This is 3e8 / 0.3048, not 3e8 times FeetPerMeter, so feet to time differs in the last digits
// from the way through metres.
constexpr double LightFeetPerSecond = 984251968.504;
constexpr double NanosecondsPerSecond = 1e9;

// One multiplier covers bounds and points alike; unit goes into XUnit, and titleWord opens the
// axis title with its bracket.
struct DistanceStep
{
    double factor;
    const char* unit;
    const char* titleWord;
};

const char* const DistanceWord = "Distance (";
const char* const TimeWord = "Time (";

// The factor and texts of a conversion between distance units; a zero velocity never reaches
// the time conversions.
std::optional<DistanceStep> stepOf(qint16 from, qint16 to, double pv)
{
    if (from == DistMeters && to == DistFeet)
        return DistanceStep {FeetPerMeter, "Feet", DistanceWord};
    if (from == DistFeet && to == DistMeters)
        return DistanceStep {1 / FeetPerMeter, "Meter", DistanceWord};
    // pv is a fraction of the speed of light. At 0.5 a metre takes 1e9 / (0.5 * 3e8), about 6.667
    // ns, so 10 m becomes 66.67 ns.
    if (from == DistMeters && to == DistTime)
        return DistanceStep {NanosecondsPerSecond / (pv * LightMetersPerSecond), "ns", TimeWord};
    if (from == DistFeet && to == DistTime)
        return DistanceStep {NanosecondsPerSecond / (pv * LightFeetPerSecond), "ns", TimeWord};
    if (from == DistTime && to == DistMeters)
        return DistanceStep {pv * LightMetersPerSecond / NanosecondsPerSecond, "Meter", DistanceWord};
    if (from == DistTime && to == DistFeet)
        return DistanceStep {pv * LightFeetPerSecond / NanosecondsPerSecond, "Feet", DistanceWord};
    return std::nullopt;
}

bool isDistanceUnit(qint16 unit)
{
    return unit >= DistFeet && unit <= DistTime;
}

double roundToCents(double value)
{
    // Rounds to two decimals, with ties going to the even digit: 66.6667 becomes 6667 hundredths,
    // then 66.67.
    return static_cast<double>(text::roundHalfEven(value * 100)) / 100;
}

void convertDistances(
    TraceHeader& header, std::array<double, TracePoints>& xs, const DistanceStep& step, bool timeConversion)
{
    if (!timeConversion || header.StartDistance != 0)
        header.StartDistance *= step.factor;
    header.StopDistance *= step.factor;
    // The stored stop distance is rounded for time conversions, but the points below keep full
    // precision, so the last x value may differ slightly from it.
    if (timeConversion)
        header.StopDistance = roundToCents(header.StopDistance);
    header.XUnit = QString::fromLatin1(step.unit);
    Public_Trace_Header[0].XUnit = header.XUnit;
    // Built after the bounds and unit have changed. For 0 to 10 m turned into feet it reads
    // "Distance (0.0 - 32.81 Feet)", with the locale's decimal sign.
    header.XAxisTitle = QString::fromLatin1(step.titleWord)
        + text::formatLocalePicture(header.StartDistance, u"0.0#") + QStringLiteral(" - ")
        + text::formatLocalePicture(header.StopDistance, u"0.0#") + QLatin1Char(' ') + header.XUnit.text()
        + QLatin1Char(')');
    const int n = std::clamp<int>(header.NumPoints, 0, TracePoints);
    std::transform(xs.begin(), xs.begin() + n, xs.begin(), [&](double x) { return x * step.factor; });
}

} // namespace

qint16 frmNewPEGraph::ConvertDtfUnits(qint16 Plotindex, qint16 toUnit)
{
    if (!isTraceSlot(Plotindex))
        return 0;
    const auto slot = static_cast<std::size_t>(Plotindex);
    TraceHeader& header = traces().Local_Trace_Header[slot];
    if (header.DistanceUnit == toUnit || !isDistanceUnit(toUnit))
        return 0;
    const bool timeConversion = header.DistanceUnit == DistTime || toUnit == DistTime;
    // Velocity is a divisor towards time and a factor back from it, so zero would give infinite or
    // all-zero distances. Feet to metres does not need it and passes.
    if (timeConversion && header.PropVelocity == 0) {
        ui::MsgBox(QStringLiteral(" Invalid propagation velocity, Can't proceed further!"), ui::vbCritical,
            App_Main::ProgramTitle);
        return 0;
    }
    // A trace whose own unit is none of the three only takes the new code.
    if (const auto step = stepOf(header.DistanceUnit, toUnit, header.PropVelocity)) {
        // A NaN or extremely small velocity gets past the zero test; stopping here leaves the
        // trace untouched.
        if (!std::isfinite(step->factor))
            return 0;
        convertDistances(header, traces().Local_Trace_Freq[slot], *step, timeConversion);
    }

    header.DistanceUnit = toUnit;
    Mark_Modified();
    return -1;
}
