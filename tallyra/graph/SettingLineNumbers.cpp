#include "SettingLineNumbers.h"

#include <Numbers.h>

namespace settingtext {

QString shown(double value)
{
    return text::toLocaleSeparator(text::plainNumberText(value));
}

QString shownSigned(double value)
{
    return text::toLocaleSeparator(text::signedNumberText(value));
}

QString shownPicture(double value, QStringView pattern)
{
    // The patterns' literal parts are blanks, so only the number's point is converted.
    return text::toLocaleSeparator(text::formatPictureWithPoint(value, pattern));
}

QString padded(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '));
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace settingtext
