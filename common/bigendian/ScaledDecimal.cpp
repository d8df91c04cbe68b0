#include "ScaledDecimal.h"

#include <Numbers.h>
#include <algorithm>
#include <cmath>

namespace {

// Far above the error of a decimal read into a double and scaled once (a few units in its last
// place), far below any digit a record can carry.
constexpr double RelativeTolerance = 1e-12;

} // namespace

namespace ScaledDecimal {

double asDecimal(double scaled)
{
    if (!std::isfinite(scaled))
        return scaled;
    const double halves = std::nearbyint(scaled * 2) / 2;
    const double tolerance = RelativeTolerance * std::max(1.0, std::abs(scaled));
    return std::abs(scaled - halves) <= tolerance ? halves : scaled;
}

double wholeDown(double scaled)
{
    return std::floor(asDecimal(scaled));
}

qint64 nearestEven(double scaled)
{
    return text::roundHalfEven(asDecimal(scaled));
}

} // namespace ScaledDecimal
