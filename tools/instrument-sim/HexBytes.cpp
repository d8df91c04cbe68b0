/*
 * Converts between bytes and hexadecimal text, refusing stray characters itself because
 * QByteArray::fromHex would skip them.
 */
#include "HexBytes.h"

namespace sim {

std::optional<QByteArray> parseHex(QStringView text)
{
    QByteArray digits;
    for (const QChar c : text) {
        if (c.isSpace()) {
            continue;
        }
        const bool hexDigit = (c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f');
        if (!hexDigit) {
            return std::nullopt;
        }
        digits.append(char(c.unicode()));
    }
    // Blanks are already gone, so "1 2" passes as the single byte 0x12, and empty text gives an
    // empty array.
    if (digits.size() % 2 != 0) {
        return std::nullopt;
    }
    return QByteArray::fromHex(digits);
}

QString hexText(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
}

} // namespace sim
