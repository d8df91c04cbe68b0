/*
 * Turns doubles, and numbers held as file text, into cell text with the user's decimal separator,
 * padding to a least number of decimals while keeping those the value itself holds.
 */
#include "CellNumbers.h"

#include <DecimalDigits.h>
#include <Numbers.h>
#include <algorithm>
#include <cmath>

namespace editorframe::cellnumbers {

namespace {

constexpr int LeastDecimals = 3;
constexpr int SignificantDigits = 15;

// The decimals the value holds in its significant digits, trailing zeros left out.
int decimalsHeld(double value)
{
    if (!std::isfinite(value))
        return 0;
    const text::DecimalDigits decimal = text::DecimalDigits::of(value, SignificantDigits);
    return int(decimal.digits.size()) - decimal.integerDigits;
}

} // namespace

QString atLeastThreeDecimals(double value)
{
    return atLeastDecimals(value, LeastDecimals);
}

QString atLeastDecimals(double value, int least)
{
    // 1500 has the digits 15 and four integer digits, so decimalsHeld gives -2 and least wins;
    // 0.8523 gives 4, which beats 3.
    const int decimals = std::max(least, decimalsHeld(value));
    return text::toLocaleSeparator(
        text::formatPicture(value, QStringLiteral("0.") + QString(decimals, u'0')));
}

QString fileNumber(QStringView value)
{
    return value.trimmed().isEmpty() ? QString() : atLeastThreeDecimals(text::val(value));
}

QString allDecimals(double value)
{
    return text::toLocaleSeparator(text::plainNumberText(value));
}

} // namespace editorframe::cellnumbers
