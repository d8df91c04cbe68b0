/*
 * Combines everything after a plain prefix with the repeating scramble table, leaving the length
 * unchanged. The two current steps work on bytes and on UTF-16 units; the old records' step goes
 * through Windows-1252 and reuses the byte step.
 */
#include "Scramble.h"

#include "Codepage.h"
#include "ScrambleTable.h"

namespace File_IO {
namespace {

constexpr qsizetype PlainBytes = 14;
constexpr qsizetype PlainDbBytes = 2 * PlainBytes;

unsigned char tableByte(qsizetype scrambledIndex)
{
    // The index counts from the first scrambled byte and must not be negative: the remainder would
    // be negative too and the cast would make it huge.
    return ScrambleTable[static_cast<std::size_t>(scrambledIndex % qsizetype(ScrambleTable.size()))];
}

} // namespace

QByteArray Scramble_Dat_Text(const QByteArray& bytes)
{
    QByteArray result = bytes;
    for (qsizetype i = PlainBytes; i < result.size(); ++i)
        result[i] = static_cast<char>(static_cast<unsigned char>(result[i]) ^ tableByte(i - PlainBytes));
    return result;
}

QString Scramble_Db_Points(const QString& text)
{
    QString result = text;
    for (qsizetype c = PlainBytes; c < result.size(); ++c) {
        const qsizetype lowIndex = 2 * c;
        const unsigned low = result[c].unicode() & 0xFFu;
        const unsigned high = result[c].unicode() >> 8;
        // Character 14 takes table bytes 0 and 1, character 15 takes 2 and 3; character 17 takes 6
        // and then 0, as the table wraps.
        const unsigned newLow = low ^ tableByte(lowIndex - PlainDbBytes);
        const unsigned newHigh = high ^ tableByte(lowIndex + 1 - PlainDbBytes);
        result[c] = QChar(static_cast<char16_t>((newHigh << 8) | newLow));
    }
    return result;
}

QString Unscramble_Old_Db_Points(const QString& text)
{
    // Returned before the code page check, so a short text never becomes "Error".
    if (text.size() <= PlainBytes)
        return text;
    if (!text::isCp1252(text))
        return QStringLiteral("Error");
    // One byte per character, so the file's step covers exactly the characters from the 15th.
    return text::fromCp1252(Scramble_Dat_Text(text::toCp1252(text)));
}

} // namespace File_IO
