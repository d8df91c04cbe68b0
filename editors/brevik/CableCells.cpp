/*
 * Formats numbers for cells; only threeDecimals needs the locale's separator, as whole numbers
 * have none.
 */
#include "CableCells.h"

#include <Numbers.h>

namespace brevik::cablecells {

QString threeDecimals(double value)
{
    return text::toLocaleSeparator(text::formatPicture(value, u"0.000"));
}

QString wholeNumber(double value)
{
    return text::formatPicture(value, u"0");
}

} // namespace brevik::cablecells
