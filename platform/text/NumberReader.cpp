/*
 * Reads the number at the start of a text in two stages: the ignored characters are dropped from
 * the whole text, then the rest is read as radix digits if a radix prefix opens it, else as a
 * decimal. The decimal is first rewritten into a form that from_chars accepts; the text function
 * returns that form and the value function converts it. Both take the same steps, so they stop at
 * the same character.
 */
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
    // Larger than any radix, so the one comparison in radixNumber ends at a letter beyond F as it
    // does at an 8 in an octal number.
    return std::numeric_limits<int>::max();
}

double radixNumber(QStringView digits, int radix)
{
    // Summed in a double, so a long row of digits cannot wrap round as an integer would, though
    // above 2^53 low digits may be rounded. "1F" gives 1 * 16 + 15 = 31, and no digits give 0.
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

// The sign, mantissa and exponent the text begins with, in the fixed form; "" for no mantissa.
QString decimalText(QStringView text)
{
    qsizetype at = 0;
    QString number;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        number.append(text[at++]);
    QString mantissa;
    while (isDecimalDigit(text, at))
        mantissa.append(text[at++]);
    if (at < text.size() && text[at] == u'.') {
        mantissa.append(text[at++]);
        while (isDecimalDigit(text, at))
            mantissa.append(text[at++]);
    }
    if (mantissa.isEmpty() || mantissa == u".")
        return {};
    number.append(mantissa);
    // Reads ahead with its own index and adds the exponent only if it has digits: "2E+" gives "2".
    // A D is written as E because from_chars does not know it, so "1d3" gives "1E3".
    if (at < text.size() && (text[at].toUpper() == u'E' || text[at].toUpper() == u'D')) {
        qsizetype digits = at + 1;
        QString sign;
        if (digits < text.size() && (text[digits] == u'+' || text[digits] == u'-'))
            sign = text[digits++];
        QString exponent;
        while (isDecimalDigit(text, digits))
            exponent.append(text[digits++]);
        if (!exponent.isEmpty())
            number.append(u'E' + sign + exponent);
    }
    return number;
}

double decimalNumber(QStringView number)
{
    if (number.isEmpty())
        return 0;
    const bool negative = number.front() == u'-';
    // The sign is taken off because from_chars refuses a '+'; a '-' is put back at the end, so a
    // number too large can become a negative infinity.
    const QByteArray ascii = number.sliced(negative || number.front() == u'+' ? 1 : 0).toLatin1();
    double value = 0;
    const auto result = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    // from_chars reports values too large and too small with the same error and leaves value
    // unset, so the exponent's sign decides: "1E-400" gives 0 and "1E400" infinity.
    if (result.ec == std::errc::result_out_of_range)
        value = ascii.contains("E-") ? 0.0 : std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

// A hexadecimal or octal number ("&H1F", "&O17") as its radix; 0 for none.
int radixOf(QStringView kept)
{
    if (kept.size() < 2 || kept[0] != u'&')
        return 0;
    const QChar prefix = kept[1].toUpper();
    return prefix == u'H' ? 16 : prefix == u'O' ? 8 : 0;
}

} // namespace numberreader

double readNumber(QStringView text)
{
    const QString kept = numberreader::withoutIgnored(text);
    if (const int radix = numberreader::radixOf(kept))
        return numberreader::radixNumber(QStringView(kept).sliced(2), radix);
    return numberreader::decimalNumber(numberreader::decimalText(kept));
}

QString readNumberText(QStringView text)
{
    const QString kept = numberreader::withoutIgnored(text);
    if (const int radix = numberreader::radixOf(kept)) {
        char digits[64];
        const double value = numberreader::radixNumber(QStringView(kept).sliced(2), radix);
        // This to_chars overload writes the shortest text that reads back as the same double,
        // which 64 characters hold with room to spare.
        return QString::fromLatin1(
            digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr - digits);
    }
    return numberreader::decimalText(kept);
}

} // namespace text
