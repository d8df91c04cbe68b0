/*
 * Cuts lines of text into pieces and turns pieces into numbers. The number readers build on each
 * other: both list readers cut at commas and pass each piece to singleOfText, which narrows the
 * result of numberOfText. A number out of range travels up as an empty optional, and the list
 * readers answer it with zeros for the whole result.
 */
#include "TextSplitters.h"

#include "CheckedNumber.h"

#include <cmath>
#include <limits>

namespace File_IO {

QStringList Split_Text(QStringView text, QStringView delimiter, int places)
{
    QStringList parts;
    if (text.isEmpty())
        return parts;
    QStringView remainder = text;
    // The limit drops what is left rather than joining it to the last piece: "a, b,,c" cut at ","
    // with places 3 gives "a", "b" and "", and "c" is lost.
    while (parts.size() < places) {
        // An empty delimiter matches at the first character and takes it: one empty piece per
        // character that is left after trimming.
        if (delimiter.isEmpty()) {
            if (remainder.isEmpty())
                break;
            parts.append(QString());
            remainder = remainder.sliced(1).trimmed();
            continue;
        }
        const qsizetype found = remainder.indexOf(delimiter);
        if (found < 0) {
            parts.append(remainder.toString());
            break;
        }
        parts.append(remainder.first(found).toString());
        remainder = remainder.sliced(found + delimiter.size()).trimmed();
    }
    return parts;
}

QString part(const QStringList& parts, int n)
{
    return n >= 1 && n <= parts.size() ? parts.at(n - 1) : QString();
}

std::optional<double> numberOfText(QStringView text)
{
    // Blanks go before parsing, so "1 2" is read as 12, not as 1.
    QString compact = text.toString();
    compact.remove(QLatin1Char(' '));
    compact.remove(QLatin1Char('\t'));
    compact.remove(QLatin1Char('\n'));
    return checkedLeadingNumber(compact);
}

std::optional<float> singleOfText(QStringView text)
{
    const std::optional<double> number = numberOfText(text);
    // Tested before the cast, because converting a double beyond float's range is undefined
    // behaviour.
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*number);
}

std::array<float, 6> Read_Six_Numbers(QStringView line)
{
    std::array<float, 6> values {};
    QStringView rest = line;
    for (float& value : values) {
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        const std::optional<float> number = singleOfText(comma < 0 ? rest : rest.first(comma));
        // Numbers already stored are dropped too, so a caller never gets half a line.
        if (!number)
            return {};
        value = *number;
        if (comma < 0)
            break;
        rest = rest.sliced(comma + 1);
    }
    return values;
}

std::pair<float, float> Split_Number_Pair(QStringView text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    // Without a comma the second number is a present 0, so it does not count as out of range: "5"
    // gives 5 and 0.
    const std::optional<float> first = singleOfText(comma < 0 ? text : text.first(comma));
    const std::optional<float> second
        = comma < 0 ? std::optional<float>(0.0F) : singleOfText(text.sliced(comma + 1));
    if (!first || !second)
        return {0.0F, 0.0F};
    return {*first, *second};
}

} // namespace File_IO
