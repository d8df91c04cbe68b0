#include "Numbers.h"

#include <QString>

#include <charconv>
#include <limits>

namespace text {
namespace numberreader {

bool isIgnored(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// The text without the characters the reader ignores, so that the number reads in one pass.
QString withoutIgnored(QStringView text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (!isIgnored(c))
            kept.append(c);
    }
    return kept;
}

int digitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return std::numeric_limits<int>::max();
}

double radixNumber(QStringView digits, int radix)
{
    double value = 0;
    for (QChar c : digits) {
        const int digit = digitValue(c);
        if (digit >= radix)
            break;
        value = value * radix + digit;
    }
    return value;
}

bool isDecimalDigit(QStringView text, qsizetype at)
{
    return at < text.size() && text[at] >= u'0' && text[at] <= u'9';
}

double decimalNumber(QStringView text)
{
    qsizetype at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        negative = text[at++] == u'-';
    QString mantissa;
    while (isDecimalDigit(text, at))
        mantissa.append(text[at++]);
    if (at < text.size() && text[at] == u'.') {
        mantissa.append(text[at++]);
        while (isDecimalDigit(text, at))
            mantissa.append(text[at++]);
    }
    if (mantissa.isEmpty() || mantissa == u".")
        return 0;
    QString exponent;
    if (at < text.size() && (text[at].toUpper() == u'E' || text[at].toUpper() == u'D')) {
        qsizetype digits = at + 1;
        QString sign;
        if (digits < text.size() && (text[digits] == u'+' || text[digits] == u'-'))
            sign = text[digits++];
        while (isDecimalDigit(text, digits))
            exponent.append(text[digits++]);
        if (!exponent.isEmpty())
            exponent.prepend(sign);
    }
    const QString number = exponent.isEmpty() ? mantissa : mantissa + u'e' + exponent;
    const QByteArray ascii = number.toLatin1();
    double value = 0;
    const auto result = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = exponent.startsWith(u'-') ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

} // namespace numberreader

double readNumber(QStringView text)
{
    const QString kept = numberreader::withoutIgnored(text);
    if (kept.size() >= 2 && kept[0] == u'&') {
        const QChar prefix = kept[1].toUpper();
        if (prefix == u'H')
            return numberreader::radixNumber(QStringView(kept).sliced(2), 16);
        if (prefix == u'O')
            return numberreader::radixNumber(QStringView(kept).sliced(2), 8);
    }
    return numberreader::decimalNumber(kept);
}

} // namespace text
