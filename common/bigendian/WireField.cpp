#include "WireField.h"

namespace ScaledDecimal {

std::optional<qint64> WireField::carried(const Decimal& value) const
{
    return value.times(scale).whole(rounding);
}

std::optional<qint64> WireField::taken(const Decimal& value) const
{
    const std::optional<qint64> whole = carried(value);
    return whole && *whole >= least && *whole <= most ? whole : std::nullopt;
}

} // namespace ScaledDecimal
