/*
 * Reads numbers by first measuring how far the number grammar reaches and only then converting
 * that stretch, so from_chars is not offered words such as "inf" that it would accept. val() takes
 * the number at the start of a text, while parseNumber() demands that it fill the trimmed text.
 * The comma and locale readers rewrite their separator to "." and go through parseNumber(), as do
 * the integer and bool readers. Failure is nullopt, except in val(), which gives 0.
 */
#include "Blanks.h"
#include "Numbers.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace text {
namespace {

bool isDigit(QStringView text, qsizetype at)
{
    return at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
}

bool isSign(QStringView text, qsizetype at)
{
    return at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-'));
}

qsizetype skipDigits(QStringView text, qsizetype at)
{
    while (isDigit(text, at))
        ++at;
    return at;
}

// Length of the number at the start of the text: sign, digits, point, digits, and an
// exponent only when digits follow its letter; 0 when no mantissa digit is there.
qsizetype leadingNumberLength(QStringView text)
{
    qsizetype at = isSign(text, 0) ? 1 : 0;
    const qsizetype mantissaStart = at;
    at = skipDigits(text, at);
    qsizetype mantissaDigits = at - mantissaStart;
    if (at < text.size() && text[at] == QLatin1Char('.')) {
        const qsizetype fractionStart = ++at;
        at = skipDigits(text, at);
        mantissaDigits += at - fractionStart;
    }
    // Digits on both sides of the point count together, so "5." and ".5" are numbers and "." is
    // not.
    if (mantissaDigits == 0)
        return 0;
    if (at < text.size() && (text[at] == QLatin1Char('E') || text[at] == QLatin1Char('e'))) {
        // "2E" and "2E+" both measure 1, so val() reads 2 from them and parseNumber() refuses
        // them.
        const qsizetype exponentDigits = isSign(text, at + 1) ? at + 2 : at + 1;
        if (isDigit(text, exponentDigits))
            at = skipDigits(text, exponentDigits);
    }
    return at;
}

// A checked number text to a double; nullopt when it lies beyond the double's range.
std::optional<double> toDouble(QStringView number)
{
    std::string ascii = number.toString().toStdString();
    // from_chars accepts a leading '-' but no '+'.
    if (!ascii.empty() && ascii.front() == '+')
        ascii.erase(0, 1);
    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

template<typename Integer> std::optional<Integer> toInteger(QStringView text)
{
    const std::optional<double> number = parseNumber(text);
    if (!number)
        return std::nullopt;
    const double rounded = std::nearbyint(*number);
    // Tested after rounding and before the cast, which is undefined for a value outside the type's
    // range. For qint16, "32767.4" rounds to 32767 and passes; "32767.5" rounds to 32768 and is
    // refused.
    if (rounded < std::numeric_limits<Integer>::min() || rounded > std::numeric_limits<Integer>::max())
        return std::nullopt;
    return static_cast<Integer>(rounded);
}

} // namespace

double val(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    const QStringView rest = text.sliced(start);
    const qsizetype length = leadingNumberLength(rest);
    if (length == 0)
        return 0;
    // Underflow and overflow give 0: a stable value rather than an infinity to carry on.
    return toDouble(rest.first(length)).value_or(0);
}

std::optional<double> parseNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    const qsizetype length = leadingNumberLength(trimmed);
    // The test for 0 is needed on its own, since an empty text has a length equal to its size.
    if (length == 0 || length != trimmed.size())
        return std::nullopt;
    return toDouble(trimmed);
}

std::optional<double> parseWrittenNumber(QStringView text)
{
    // A text with both signs goes on unchanged and fails at its comma. Two commas become two
    // points, which fail as well.
    if (text.contains(QLatin1Char('.')) || !text.contains(QLatin1Char(',')))
        return parseNumber(text);
    return parseNumber(text.toString().replace(QLatin1Char(','), QLatin1Char('.')));
}

std::optional<double> parseLocaleNumber(QStringView text)
{
    const QString separator = QLocale().decimalPoint();
    if (separator == QLatin1String("."))
        return parseNumber(text);
    // Must come before the replacement: parseNumber would otherwise accept "1.5" under a comma
    // locale.
    if (text.contains(QLatin1Char('.')))
        return std::nullopt;
    QString invariant = text.toString();
    return parseNumber(invariant.replace(separator, QLatin1String(".")));
}

std::optional<QString> userNumberText(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    // The file form is tried first, so "1.5" is taken as typed under any locale, and "1,5" reaches
    // the second try.
    if (parseNumber(trimmed))
        return trimmed;
    if (!parseLocaleNumber(trimmed))
        return std::nullopt;
    return QString(trimmed).replace(QLocale().decimalPoint(), QLatin1String("."));
}

std::optional<double> parseUserNumber(QStringView text)
{
    const std::optional<QString> number = userNumberText(text);
    return number ? parseNumber(*number) : std::nullopt;
}

qint64 roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // nearbyint rounds halves to even in the default rounding mode; the range is clamped so
    // that the conversion is always defined.
    constexpr double Limit = static_cast<double>(std::numeric_limits<qint64>::max()); // 2^63
    const double rounded = std::nearbyint(value);
    // The two limits differ: 2^63 is one above the largest qint64 and must be clamped, while -2^63
    // is the smallest one and converts as it is.
    if (rounded >= Limit)
        return std::numeric_limits<qint64>::max();
    if (rounded < -Limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

double roundHalfEven(double value, int places)
{
    // From 2^53 on, a double has no fraction left to round.
    constexpr double WholeNumbersOnly = 9007199254740992.0;
    const double scale = std::pow(10.0, places);
    const double scaled = value * scale;
    // Also catches a finite value whose product with the scale overflows. In the normal case 0.125
    // at two places scales to 12.5, rounds to 12 and gives 0.12.
    if (!std::isfinite(scaled) || std::abs(scaled) >= WholeNumbersOnly)
        return value;
    return std::nearbyint(scaled) / scale;
}

std::optional<qint16> toInt16(QStringView text)
{
    return toInteger<qint16>(text);
}

std::optional<qint32> toInt32(QStringView text)
{
    return toInteger<qint32>(text);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> parseBool(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0
        || trimmed.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0)
        return false;
    // Tried after the words: "0.0" is false, "-1" is true, and an empty text falls through to
    // nullopt.
    if (const std::optional<double> number = parseNumber(trimmed))
        return *number != 0;
    return std::nullopt;
}

} // namespace text
