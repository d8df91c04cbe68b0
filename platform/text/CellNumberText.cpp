/*
 * Swaps a cell's decimal separator between file and locale form, only where the whole text parses
 * as a number.
 */
#include "CellNumberText.h"

#include "Numbers.h"

#include <QLocale>

namespace text {

QString shownCellText(const QString& stored)
{
    return parseNumber(stored) ? toLocaleSeparator(stored) : stored;
}

QString storedCellText(const QString& typed)
{
    const QString separator = QLocale().decimalPoint();
    // Text already in the file form is kept even under a comma locale.
    if (separator == QLatin1String(".") || parseNumber(typed) || !parseLocaleNumber(typed))
        return typed;
    QString stored = typed;
    return stored.replace(separator, QLatin1String("."));
}

} // namespace text
