#include "DecimalDigits.h"
#include "Numbers.h"

#include <cmath>

namespace text {
namespace {

// The digits a double holds reliably: rounding starts from this decimal form, so 2.675
// (stored as 2.67499999...) rounds to 2.68 as it reads.
constexpr int SignificantDigits = 15;

bool isPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

// The picture split into literal text around one number field of placeholders with at
// most one point.
struct Picture
{
    QStringView prefix;
    QStringView integerField;
    QStringView fractionField;
    bool hasPoint = false;
    QStringView suffix;

    static std::optional<Picture> parse(QStringView picture)
    {
        qsizetype start = 0;
        while (start < picture.size() && !isPlaceholder(picture[start]) && picture[start] != QLatin1Char('.'))
            ++start;
        if (start == picture.size())
            return std::nullopt;

        Picture parsed;
        parsed.prefix = picture.first(start);
        qsizetype end = start;
        while (end < picture.size() && isPlaceholder(picture[end]))
            ++end;
        parsed.integerField = picture.sliced(start, end - start);
        if (end < picture.size() && picture[end] == QLatin1Char('.')) {
            parsed.hasPoint = true;
            const qsizetype fractionStart = ++end;
            while (end < picture.size() && isPlaceholder(picture[end]))
                ++end;
            parsed.fractionField = picture.sliced(fractionStart, end - fractionStart);
        }
        parsed.suffix = picture.sliced(end);
        return parsed;
    }

    // '0' forces a digit from the first '0' of the integer field on.
    int minimumIntegerDigits() const
    {
        const qsizetype firstZero = integerField.indexOf(QLatin1Char('0'));
        return firstZero < 0 ? 0 : static_cast<int>(integerField.size() - firstZero);
    }
};

QString integerText(const DecimalDigits& decimal, int minimumDigits)
{
    QString digits = QString::fromLatin1(decimal.integerPart());
    if (digits.size() < minimumDigits)
        digits.prepend(QString(minimumDigits - digits.size(), QLatin1Char('0')));
    return digits;
}

// Trailing zeros go where the picture has '#'; '0' positions keep theirs.
QString fractionText(const DecimalDigits& decimal, QStringView field)
{
    QString digits = QString::fromLatin1(decimal.fractionPart(static_cast<int>(field.size())));
    while (!digits.isEmpty() && digits.back() == QLatin1Char('0')
        && field[digits.size() - 1] == QLatin1Char('#'))
        digits.chop(1);
    return digits;
}

QString formatNumberField(double value, QStringView picture, bool pointAlwaysShown)
{
    const std::optional<Picture> parsed = Picture::parse(picture);
    if (!parsed)
        return picture.toString();

    const QString literalBefore = parsed->prefix.toString();
    const QString literalAfter = parsed->suffix.toString();
    if (!std::isfinite(value))
        return literalBefore + QString::fromLatin1(nonFiniteText(value)) + literalAfter;

    const DecimalDigits decimal = DecimalDigits::of(value, SignificantDigits)
                                      .roundedTo(static_cast<int>(parsed->fractionField.size()));
    QString number = integerText(decimal, parsed->minimumIntegerDigits());
    const QString fraction = fractionText(decimal, parsed->fractionField);
    if (parsed->hasPoint && (pointAlwaysShown || !fraction.isEmpty()))
        number += QLatin1Char('.') + fraction;

    // A value that rounds to zero shows no sign: never "-0.0".
    const bool negative = value < 0 && !decimal.isZero();
    return (negative ? QStringLiteral("-") : QString()) + literalBefore + number + literalAfter;
}

} // namespace

QString formatPicture(double value, QStringView picture)
{
    if (picture == u"Scientific") {
        if (!std::isfinite(value))
            return QString::fromLatin1(nonFiniteText(value));
        // printf's form: two decimals, the exponent's sign and at least two of its digits.
        return QString::asprintf("%.2E", value);
    }
    return formatNumberField(value, picture, false);
}

QString formatPictureWithPoint(double value, QStringView picture)
{
    return formatNumberField(value, picture, true);
}

} // namespace text
