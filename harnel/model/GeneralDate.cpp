/*
 * Writes and reads dates and times in the user's locale. Both directions take their formats from
 * dateFormat and timeFormat, so a text made by text() is read by parse() under the same locale.
 * The zero date at midnight becomes an empty text.
 */
#include "GeneralDate.h"

#include <QLocale>

namespace harnel::general_date {
namespace general_date_forms {

// The locale's short date, with the year written in full so that it reads back the same.
QString dateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The test keeps a format that already has "yyyy" from being doubled to eight letters;
    // "dd.MM.yy" becomes "dd.MM.yyyy".
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// The locale's short time with seconds; the long form would add the time zone.
QString timeFormat()
{
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    // Seconds go right after the minutes, ahead of any AM/PM mark: "h:mm AP" becomes "h:mm:ss AP".
    if (!format.contains(QLatin1String("ss")))
        format.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
    return format;
}

} // namespace general_date_forms

QDateTime zeroDate()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

QString timeText(QTime time)
{
    return QLocale().toString(time, general_date_forms::timeFormat());
}

QString text(const QDateTime& stamp)
{
    const bool withDate = stamp.date() != zeroDate().date();
    const bool withTime = stamp.time() != QTime(0, 0);
    QStringList parts;
    if (withDate)
        parts.append(QLocale().toString(stamp.date(), general_date_forms::dateFormat()));
    if (withTime)
        parts.append(timeText(stamp.time()));
    return parts.join(QLatin1Char(' '));
}

QDateTime parse(const QString& text)
{
    const QLocale locale;
    const QString trimmed = text.trimmed();
    const QString date = general_date_forms::dateFormat();
    const QString time = general_date_forms::timeFormat();
    // The fullest form is tried first, then the date alone, then the time alone. A missing time
    // becomes midnight and a missing date the zero date, the same parts that text() leaves out.
    const QDateTime both = locale.toDateTime(trimmed, date + QLatin1Char(' ') + time);
    if (both.isValid())
        return both;
    const QDate dateOnly = locale.toDate(trimmed, date);
    if (dateOnly.isValid())
        return QDateTime(dateOnly, QTime(0, 0));
    const QTime timeOnly = locale.toTime(trimmed, time);
    if (timeOnly.isValid())
        return QDateTime(zeroDate().date(), timeOnly);
    return zeroDate();
}

} // namespace harnel::general_date
