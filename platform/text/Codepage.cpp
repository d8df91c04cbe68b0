#include "Codepage.h"

#include <array>
#include <optional>

namespace text {
namespace {

// Characters of the bytes 0x80..0x9F. The five bytes the code page leaves undefined keep the
// C1 control of their own value, so that every byte string converts and converts back.
constexpr std::array<char16_t, 32> HighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

constexpr int BlockStart = 0x80;
constexpr int BlockEnd = 0xA0;

QChar charOf(unsigned char byte)
{
    if (byte >= BlockStart && byte < BlockEnd)
        return QChar(HighControlBlock[byte - BlockStart]);
    return QChar(byte);
}

std::optional<char> byteOf(char16_t unit)
{
    if (unit < BlockStart || (unit >= BlockEnd && unit <= 0xFF))
        return static_cast<char>(unit);
    for (int i = 0; i < BlockEnd - BlockStart; ++i) {
        if (HighControlBlock[i] == unit)
            return static_cast<char>(BlockStart + i);
    }
    return std::nullopt;
}

} // namespace

QByteArray toCp1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        // A character outside the basic plane is one character: one '?', not two.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.append(byteOf(unit.unicode()).value_or('?'));
    }
    return bytes;
}

QString fromCp1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(charOf(static_cast<unsigned char>(byte)));
    return text;
}

bool isCp1252(QStringView text)
{
    for (const QChar unit : text) {
        if (!byteOf(unit.unicode()))
            return false;
    }
    return true;
}

} // namespace text
