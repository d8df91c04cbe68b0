/*
 * Writes numbers as text along one path: shortestText() takes rounded digits from DecimalDigits,
 * picks exponent or fixed form by the decimal exponent and puts the sign back. The number writers
 * differ in the digit count and limits they pass, or in the blank or zero they then add or remove.
 * The point stays "." until toLocaleSeparator() swaps it for display.
 */
#include "DecimalDigits.h"
#include "Numbers.h"

#include <QLocale>

#include <cmath>

namespace text {
namespace {

// Exponent form outside [1e-5, 1e15): the same limits for every precision, so that a file
// never mixes forms for the same magnitude.
constexpr int SmallestFixedExponent = -5;
constexpr int FirstExponentFormExponent = 15;
// Texts shown in a graph keep the fixed form down to 1e-15.
constexpr int SmallestPlainFixedExponent = -15;

QString exponentForm(const DecimalDigits& decimal)
{
    // Needs at least one digit, which shortestText ensures by returning "0" earlier. 250000 is
    // "25" with 6 integer digits and gives "2.5E+05".
    QString mantissa = QString::fromLatin1(decimal.digits.substr(0, 1));
    if (decimal.digits.size() > 1)
        mantissa += QLatin1Char('.') + QString::fromLatin1(decimal.digits.substr(1));
    const int exponent = decimal.integerDigits - 1;
    return mantissa + QLatin1Char('E') + QLatin1Char(exponent < 0 ? '-' : '+')
        + QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
}

QString fixedForm(const DecimalDigits& decimal)
{
    QString integer = QString::fromLatin1(decimal.integerPart());
    if (integer.isEmpty())
        integer = QStringLiteral("0");
    // 0.005 is "5" with -2 integer digits, so 1 + 2 = 3 places follow the point; 1200 gives 2 - 4,
    // so there is no fraction.
    const int fractionDigits = static_cast<int>(decimal.digits.size()) - decimal.integerDigits;
    if (fractionDigits <= 0)
        return integer;
    return integer + QLatin1Char('.') + QString::fromLatin1(decimal.fractionPart(fractionDigits));
}

QString shortestText(double value, int significantDigits, int smallestFixedExponent = SmallestFixedExponent,
    int firstExponentFormExponent = FirstExponentFormExponent)
{
    if (!std::isfinite(value))
        return QString::fromLatin1(nonFiniteText(value));
    const DecimalDigits decimal = DecimalDigits::of(value, significantDigits);
    if (decimal.isZero())
        return QStringLiteral("0");
    // Taken from the rounded digits, so a carry counts: 999999999999999.9 at 15 digits becomes
    // 1E+15.
    const int exponent = decimal.integerDigits - 1;
    const bool useExponent = exponent < smallestFixedExponent || exponent >= firstExponentFormExponent;
    const QString magnitude = useExponent ? exponentForm(decimal) : fixedForm(decimal);
    return value < 0 ? QLatin1Char('-') + magnitude : magnitude;
}

} // namespace

QString numberText(double value)
{
    return shortestText(value, 15);
}

QString singleText(float value)
{
    // A float widens to double exactly, so rounding the double to 7 digits is the float's text.
    return shortestText(value, 7);
}

QString generalSingleText(float value)
{
    constexpr int SingleDigits = 7;
    // The digit count is also the limit: 1234567 has exponent 6 and stays fixed, 10000000 has 7
    // and gives "1E+07".
    return shortestText(value, SingleDigits, SmallestFixedExponent, SingleDigits);
}

QString plainNumberText(double value)
{
    return shortestText(value, 15, SmallestPlainFixedExponent);
}

QString signedNumberText(double value)
{
    const QString plain = plainNumberText(value);
    // NaN fails this comparison and gets no blank.
    return value >= 0 ? QLatin1Char(' ') + plain : plain;
}

QString strText(double value)
{
    QString plain = plainNumberText(value);
    // Index of the first character after the sign. "-0.5" has "0." there and becomes "-.5"; a
    // plain "0" has no point and keeps its zero.
    const qsizetype digits = plain.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (plain.mid(digits, 2) == QLatin1String("0."))
        plain.remove(digits, 1);
    return digits == 0 && value >= 0 ? QLatin1Char(' ') + plain : plain;
}

QString toLocaleSeparator(const QString& numberText)
{
    QString shown = numberText;
    return shown.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace text
