/*
 * Reads date and time texts by matching the trimmed text against anchored patterns and then
 * letting QDate or QTime judge the captured numbers. A text of the wrong shape and one that names
 * an impossible day or hour both end as nullopt.
 */
#include "CaptureDateTexts.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

constexpr int PivotYear = 30; // two-digit years below it are 20xx, the others 19xx

int fullYear(const QString& digits)
{
    const int year = digits.toInt();
    // The number of digits written decides, not the value: "05" gives 2005, "30" gives 1930 and
    // "0005" stays year 5.
    if (digits.size() > 2) {
        return year;
    }
    return year < PivotYear ? 2000 + year : 1900 + year;
}

int monthOfAbbreviation(const QString& name)
{
    static const QStringList months {QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
        QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"), QStringLiteral("jul"),
        QStringLiteral("aug"), QStringLiteral("sep"), QStringLiteral("oct"), QStringLiteral("nov"),
        QStringLiteral("dec")};
    // indexOf gives -1 for an unknown name, so the result is then 0, which the caller takes as no
    // month.
    return int(months.indexOf(name.toLower())) + 1;
}

std::optional<QDate> validDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}

} // namespace

namespace text {

std::optional<QDate> Parse_Capture_Date(QStringView Text)
{
    static const QRegularExpression numeric(QStringLiteral(R"(^(\d{1,2})/(\d{1,2})/(\d{2}|\d{4})$)"));
    static const QRegularExpression named(QStringLiteral(R"(^(\d{1,2})-([A-Za-z]{3})-(\d{2}|\d{4})$)"));
    const QString trimmed = Text.trimmed().toString();
    if (const auto match = numeric.match(trimmed); match.hasMatch()) {
        // The pattern checks only the shape: "2/30/24" matches it, and validDate refuses the day.
        return validDate(fullYear(match.captured(3)), match.captured(1).toInt(), match.captured(2).toInt());
    }
    if (const auto match = named.match(trimmed); match.hasMatch()) {
        const int month = monthOfAbbreviation(match.captured(2));
        if (month == 0) {
            return std::nullopt;
        }
        return validDate(fullYear(match.captured(3)), month, match.captured(1).toInt());
    }
    return std::nullopt;
}

std::optional<QTime> Parse_Capture_Time(QStringView Text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?$)"));
    const auto match = pattern.match(Text.trimmed().toString());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    int hour = match.captured(1).toInt();
    const QString half = match.captured(4).toUpper();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives
        // 12 and 3 PM gives 15.
        hour = hour % 12 + (half == QLatin1String("PM") ? 12 : 0);
    }
    // Seconds left out give an empty capture, which toInt reads as 0. Without AM or PM the hour
    // was not checked above, so 24:00 is refused here.
    const QTime time(hour, match.captured(2).toInt(), match.captured(3).toInt());
    if (!time.isValid()) {
        return std::nullopt;
    }
    return time;
}

QDate Zero_Capture_Date()
{
    return QDate(1899, 12, 30);
}

} // namespace text
