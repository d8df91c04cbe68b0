#include "CableCellLimits.h"

#include <Blanks.h>
#include <Numbers.h>

namespace brevik::cablecells {

namespace {

constexpr int VelocityColumn = 2;
constexpr int NumberColumn = 3;

const QString VelocityRange = QStringLiteral("must be above 0 and at most 1.");

} // namespace

std::optional<QString> refusal(int col, const QString& text)
{
    if (col != VelocityColumn && col != NumberColumn)
        return std::nullopt;
    const QStringView typed = text::trimBlanks(text);
    if (typed.isEmpty())
        return std::nullopt;
    const std::optional<double> value = text::parseUserNumber(typed);
    if (!value)
        return QStringLiteral("not a number.");
    if (col == VelocityColumn && !(*value > 0 && *value <= 1))
        return VelocityRange;
    return std::nullopt;
}

std::optional<QString> uploadRefusal(int col, const QString& text)
{
    if (col == VelocityColumn && text::trimBlanks(text).isEmpty())
        return VelocityRange;
    return refusal(col, text);
}

} // namespace brevik::cablecells
