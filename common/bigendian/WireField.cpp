/*
 * Scales, offsets and rounds an exact decimal into a record's whole number, then checks its range.
 */
#include "WireField.h"

namespace ScaledDecimal {

std::optional<qint64> WireField::carried(const Decimal& value) const
{
    return value.times(scale).plus(add).whole(rounding);
}

std::optional<qint64> WireField::taken(const Decimal& value) const
{
    // The range is tested after rounding: with Down and most 255, 255.9 is taken as 255.
    const std::optional<qint64> whole = carried(value);
    return whole && *whole >= least && *whole <= most ? whole : std::nullopt;
}

std::optional<qint64> WireField::takenSingle(float value) const
{
    if (const std::optional<qint64> shortest = taken(Decimal::of(value)))
        return shortest;
    return taken(Decimal::exactly(value));
}

} // namespace ScaledDecimal
