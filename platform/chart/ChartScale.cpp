/*
 * Turns a chart model into two axis scales, and each scale into grid positions and tick labels.
 * For each direction the limits are picked first, then given a length, then rounded outwards if
 * they are an automatic y range; the spacings come last, because they are judged by the final
 * span. Ticks and labels are worked out later from the finished scale alone, without going back to
 * the model.
 */
#include "ChartScale.h"

#include "ChartModel.h"
#include "ChartProperties.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace chart {
namespace {

// More lines than these mean a spacing too fine for any screen: the chosen one is used.
constexpr double MaxMajorLines = 200.0;
constexpr double MaxMinorLines = 1000.0;
constexpr int MaxDecimals = 10;

struct Range
{
    double from;
    double to;
};

std::optional<Range> dataRange(const ChartModel& model, bool xAxis)
{
    // With these start values a model without a counted point leaves low above high, which is the
    // test for no data below. A NaN passed as the second argument of min or max loses the
    // comparison, so it moves neither limit.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (int subset = 0; subset < model.subsetCount(); ++subset) {
        for (int point = 0; point < model.pointCount(); ++point) {
            const double x = model.xAt(subset, point);
            const double y = model.yAt(subset, point);
            if (model.isEmptyPoint(x, y))
                continue;
            const double value = xAxis ? x : y;
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    if (low > high)
        return std::nullopt;
    return Range {low, high};
}

// Limits of 5 and 5 become 4.75 and 5.25, 0 and 0 become -1 and 1, and a NaN or infinite limit
// gives 0 to 1. Reversed limits pass unchanged.
Range withLength(Range range)
{
    if (!std::isfinite(range.from) || !std::isfinite(range.to))
        return {0.0, 1.0};
    if (range.from == range.to) {
        const double widen = range.from == 0.0 ? 1.0 : std::abs(range.from) * 0.05;
        return {range.from - widen, range.to + widen};
    }
    return range;
}

// A result of 0 tells the caller to choose a spacing itself. Over a span of 1000 a spacing of 1
// makes 1000 lines: too many for the major grid, just allowed for the minor one.
double usable(double given, double span, double maxLines)
{
    return given > 0.0 && std::isfinite(given) && span / given <= maxLines ? given : 0.0;
}

AxisScale axis(const ChartModel& model, bool xAxis)
{
    const bool zoomed = model.flag(Zoomed);
    const bool manual = model.integer(xAxis ? XScaleMode : YScaleMode) == 3;
    Range range {0.0, 1.0};
    if (zoomed)
        range = xAxis ? Range {model.number(ZoomMinX), model.number(ZoomMaxX)}
                      : Range {model.number(ZoomMinY), model.number(ZoomMaxY)};
    else if (manual)
        range = xAxis ? Range {model.number(XAxisMinimum), model.number(XAxisMaximum)}
                      : Range {model.number(ManualMinY), model.number(ManualMaxY)};
    else if (const auto data = dataRange(model, xAxis))
        range = *data;
    range = withLength(range);

    // Zoom or manual limits may run downwards, but the spacings need a positive span.
    double span = std::abs(range.to - range.from);
    if (!zoomed && !manual && !xAxis) {
        // An automatic y axis ends on grid lines.
        const double step = niceSpacing(span);
        // Data from 3 to 47 has a span of 44 and a step of 5, so the axis runs from 0 to 50. If
        // the rounding overflows, withLength falls back to 0 to 1.
        range = withLength({std::floor(range.from / step) * step, std::ceil(range.to / step) * step});
        span = range.to - range.from;
    }

    AxisScale scale;
    scale.from = range.from;
    scale.to = range.to;
    const bool gridGiven = model.flag(xAxis ? XGridManual : YGridManual);
    const double givenMajor = gridGiven ? model.number(xAxis ? XGridMajorSpacing : YGridMajorSpacing) : 0.0;
    const double givenMinor = gridGiven ? model.number(xAxis ? XGridMinorSpacing : YGridMinorSpacing) : 0.0;
    scale.major = usable(givenMajor, span, MaxMajorLines);
    if (scale.major == 0.0)
        scale.major = niceSpacing(span);
    scale.minor = usable(givenMinor, span, MaxMinorLines);
    if (scale.minor == 0.0)
        scale.minor = scale.major / 5.0;
    return scale;
}

QList<double> ticks(double low, double high, double spacing)
{
    QList<double> values;
    // In doubles 0.3 / 0.1 comes out just below 3, so without the tolerance an axis ending at 0.3
    // would lose its last tick.
    const double tolerance = spacing * 1e-9;
    const double first = std::ceil((low - tolerance) / spacing);
    const double last = std::floor((high + tolerance) / spacing);
    // Values far from zero next to a tiny spacing cannot be stepped through.
    if (!std::isfinite(first) || !std::isfinite(last) || last - first > MaxMinorLines || first + 1.0 == first)
        return values;
    // Each tick is a whole multiple of the spacing, not a running sum, so rounding errors do not
    // build up along the axis.
    for (double k = first; k <= last; k += 1.0) {
        const double value = k * spacing;
        values.append(std::abs(value) < tolerance ? 0.0 : value);
    }
    return values;
}

} // namespace

QList<double> AxisScale::majorTicks() const
{
    return ticks(low(), high(), major);
}

QList<double> AxisScale::minorTicks() const
{
    return ticks(low(), high(), minor);
}

QString AxisScale::label(double value) const
{
    // Finds the fewest decimals at which the major spacing becomes a whole number: 0.25 goes to
    // 2.5, then 25, so labels get two decimals.
    int decimals = 0;
    while (decimals < MaxDecimals) {
        const double scaled = major * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled))
            break;
        ++decimals;
    }
    const QString picture
        = decimals == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(decimals, u'0');
    return text::formatLocalePicture(value, picture);
}

ChartAxes axesOf(const ChartModel& model)
{
    return {axis(model, true), axis(model, false)};
}

double niceSpacing(double span)
{
    // Below the normal doubles the power of ten underflows to zero.
    const double raw = span / 10.0;
    if (!(span > 0.0) || !std::isfinite(span) || !std::isnormal(raw))
        return 1.0;
    // A span of 44 gives raw 4.4, power 1 and a spacing of 5; a span of 700 gives raw 70, power
    // 10, fraction 7 and a spacing of 100.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / power;
    const double nice = fraction <= 1.0 ? 1.0 : fraction <= 2.0 ? 2.0 : fraction <= 5.0 ? 5.0 : 10.0;
    return std::isnormal(nice * power) ? nice * power : 1.0;
}

} // namespace chart
