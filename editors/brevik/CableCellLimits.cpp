/*
 * Holds the number limits of a cable's cells in one place, so that typing, saving and uploading
 * judge a value by the same rules. Only the velocity's range is checked here; for column 3 it is
 * enough that the text is a number.
 */
#include "CableCellLimits.h"

#include <Blanks.h>
#include <Numbers.h>

namespace brevik::cablecells {

namespace {

using ScaledDecimal::Decimal;
using ScaledDecimal::Rounding;
using ScaledDecimal::WireField;

constexpr int VelocityColumn = 2;
constexpr int NumberColumn = 3;
constexpr qint64 ValueScale = 100000;

const QString VelocityRange = QStringLiteral("must be above 0 and at most 1.");

} // namespace

WireField velocityField()
{
    // Limits apply after scaling and rounding: 0.000006 becomes 0.6, rounds to 1 and is taken, and
    // 1.000004 rounds to 100000 and is taken as well.
    return {ValueScale, Rounding::NearestEven, 1, ValueScale};
}

WireField lossField()
{
    return {ValueScale, Rounding::NearestEven, 0, ScaledDecimal::MostSigned32};
}

WireField frequencyField(qint64 scale)
{
    return {scale, Rounding::Down, 0, ScaledDecimal::MostUnsigned32};
}

std::optional<QString> refusal(int col, const QString& text)
{
    if (col != VelocityColumn && col != NumberColumn)
        return std::nullopt;
    const QStringView typed = text::trimBlanks(text);
    if (typed.isEmpty())
        return std::nullopt;
    const std::optional<Decimal> value = Decimal::fromUserText(typed);
    if (!value)
        return QStringLiteral("not a number.");
    if (col == VelocityColumn && !velocityField().taken(*value))
        return VelocityRange;
    return std::nullopt;
}

std::optional<QString> uploadRefusal(int col, const QString& text)
{
    // Only the velocity gets this extra check; an empty column 3 still passes through refusal().
    if (col == VelocityColumn && text::trimBlanks(text).isEmpty())
        return VelocityRange;
    return refusal(col, text);
}

} // namespace brevik::cablecells
