/*
 * Translates between codes and texts by walking a small table from the top, so with duplicate rows
 * the first one wins. Text missing from the table falls back on the number in its parentheses,
 * which each function narrows to its own result type.
 */
#include "CodeText.h"

#include "Numbers.h"
#include "TraceKinds.h"

#include <QLatin1StringView>

#include <cmath>
#include <limits>
#include <optional>

namespace DecodeMod {
namespace codetext {

std::optional<qint32> lookUp(std::span<const CodeText> table, const QString& text)
{
    for (const CodeText& row : table) {
        if (text == QLatin1StringView(row.text))
            return row.code;
    }
    return std::nullopt;
}

} // namespace codetext

QString codeToText(std::span<const CodeText> table, qint32 code, const QString& outOfTable)
{
    for (const CodeText& row : table) {
        if (row.code == code)
            return QLatin1StringView(row.text).toString();
    }
    return outOfTable;
}

QString unknownByteText(qint32 code)
{
    return QStringLiteral("Unknown(") + ByteToHex(quint8(code)) + QStringLiteral("h)");
}

quint8 textToByteCode(std::span<const CodeText> table, const QString& text)
{
    if (const std::optional<qint32> code = codetext::lookUp(table, text))
        return quint8(*code);
    const qint16 fallback = NumberInParens(text);
    // A fallback outside a byte becomes 0 and is not wrapped: 300 gives 0, not 44.
    return fallback >= 0 && fallback <= 255 ? quint8(fallback) : 0;
}

qint16 textToIntegerCode(std::span<const CodeText> table, const QString& text)
{
    if (const std::optional<qint32> code = codetext::lookUp(table, text))
        return qint16(*code);
    return NumberInParens(text);
}

qint16 readInteger(QStringView text)
{
    const double value = text::readNumber(text);
    // Infinity and NaN have no whole number to round to, so they leave before the rounding.
    if (!std::isfinite(value))
        return 0;
    const qint64 rounded = text::roundHalfEven(value);
    // Checked after rounding, so 32767.5 becomes 32768 and gives 0.
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        return 0;
    return qint16(rounded);
}

} // namespace DecodeMod
