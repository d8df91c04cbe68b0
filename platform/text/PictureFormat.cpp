#include "DecimalDigits.h"
#include "Numbers.h"

#include <QLocale>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace text {
namespace {

// The digits a double holds reliably: rounding starts from this decimal form, so 2.675
// (stored as 2.67499999...) rounds to 2.68 as it reads.
constexpr int SignificantDigits = 15;

bool isPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

// A ',' between placeholders of the integer field asks for thousands grouping.
bool isGroupMark(QStringView picture, qsizetype at)
{
    return picture[at] == QLatin1Char(',') && at + 1 < picture.size() && isPlaceholder(picture[at + 1]);
}

// The characters the number is written with.
struct Separators
{
    QString group;
    QString decimal;
};

// The picture split into literal text around one number field of placeholders with at
// most one point.
struct Picture
{
    QStringView prefix;
    QStringView integerField;
    QStringView fractionField;
    bool hasPoint = false;
    bool grouped = false;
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
        while (end < picture.size()
            && (isPlaceholder(picture[end]) || (end > start && isGroupMark(picture, end)))) {
            parsed.grouped = parsed.grouped || picture[end] == QLatin1Char(',');
            ++end;
        }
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
        return firstZero < 0 ? 0
                             : static_cast<int>(integerField.sliced(firstZero).count(QLatin1Char('0'))
                                 + integerField.sliced(firstZero).count(QLatin1Char('#')));
    }
};

QString integerText(const DecimalDigits& decimal, int minimumDigits, const QString* groupSeparator)
{
    QString digits = QString::fromLatin1(decimal.integerPart());
    if (digits.size() < minimumDigits)
        digits.prepend(QString(minimumDigits - digits.size(), QLatin1Char('0')));
    if (groupSeparator) {
        for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
            digits.insert(at, *groupSeparator);
    }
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

QString formatNumberField(
    double value, QStringView picture, bool pointAlwaysShown, const Separators& separators = {u","_s, u"."_s})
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
    QString number
        = integerText(decimal, parsed->minimumIntegerDigits(), parsed->grouped ? &separators.group : nullptr);
    const QString fraction = fractionText(decimal, parsed->fractionField);
    if (parsed->hasPoint && (pointAlwaysShown || !fraction.isEmpty()))
        number += separators.decimal + fraction;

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

QString formatLocalePicture(double value, QStringView picture, const QLocale& locale)
{
    if (picture == u"Scientific")
        return formatPicture(value, picture).replace(QLatin1Char('.'), locale.decimalPoint());
    return formatNumberField(value, picture, false, {locale.groupSeparator(), locale.decimalPoint()});
}

} // namespace text
