/*
 * Picks keyed values out of trace text, extracts fixed-width fields from record bytes, and
 * converts bit patterns and file names. The point readers all go through valueAfterKey, while
 * FieldText chains BytesToString and CutAtNul. GetTextValue, UnscrambleDat and WaitMs rely on
 * other modules for the actual work. Input that is not found or does not fit is reported by an
 * empty text, -1 or nullopt rather than by an exception.
 */
#include "TextFields.h"

#include "APIDeclares.h"
#include "Codepage.h"
#include "Scramble.h"
#include "TextValues.h"

#include <algorithm>

namespace DecodeMod {
namespace textfields {

qsizetype endOfLine(const QString& text, qsizetype from)
{
    // Stopping at either CR or LF keeps the CR of a Windows line ending out of the value. A last
    // line without a line break ends at the text's size.
    qsizetype end = from;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    return end;
}

// The rest of the line from the given position, up to its first TAB or its end.
QString fieldFrom(const QString& text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && text[end] != u'\t' && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    return text.mid(from, end - from);
}

// The value written right after the key of a line that begins with it.
QString valueAfterKey(const QString& text, const QString& key)
{
    // The line feed is part of the search, so a key on the very first line is not found. In
    // "A\nKey5\t7" the match for "Key" is at 1 and the value starts at 1 + 1 + 3 = 5, giving "5".
    const qsizetype line = text.indexOf(u'\n' + key);
    if (line < 0)
        return {};
    return fieldFrom(text, line + 1 + key.size());
}

} // namespace textfields

QString GetTextValue(const QString& Text, const QString& Key)
{
    return File_IO::GetTextValue(Text, Key);
}

qint32 GetTextList(const QString& Text, const QString& Key, QStringList& Values)
{
    const qsizetype key = Text.indexOf(Key);
    if (key < 0)
        return -1;
    const qsizetype lineEnd = textfields::endOfLine(Text, key + Key.size());
    // This search can run on into later lines, so the TAB only counts when it lies before lineEnd.
    const qsizetype tab = Text.indexOf(u'\t', key + Key.size());
    if (tab < 0 || tab >= lineEnd)
        return -1;
    const QString fields = Text.mid(tab + 1, lineEnd - tab - 1);
    // Splitting an empty text would give one empty field, so that case is set to an empty list and
    // returns -1. Empty fields between TABs are kept: "1\t\t3" gives three values and returns 2.
    Values = fields.isEmpty() ? QStringList() : fields.split(u'\t');
    return qint32(Values.size()) - 1;
}

QString GetGPSTesterEvent(const QString& Text, const QString& Key)
{
    return textfields::valueAfterKey(Text, Key);
}

QString GetIdenACPRCount(const QString& Text, const QString& Key)
{
    return textfields::valueAfterKey(Text, Key);
}

QString GetIdenSpectrumCount(const QString& Text, const QString& Key)
{
    return textfields::valueAfterKey(Text, Key);
}

QString GetIdenConstellationCount(const QString& Text, const QString& Key)
{
    return textfields::valueAfterKey(Text, Key);
}

QString GetIdenPowerTimeCount(const QString& Text, const QString& Key)
{
    return textfields::valueAfterKey(Text, Key);
}

QString GetSpectroTimeStamp(const QString& Text, const QString& Key)
{
    const QString label = Key + QStringLiteral(" =");
    const qsizetype at = Text.indexOf(label);
    if (at < 0)
        return {};
    // The extra 1 skips the character after the equals sign, and the minimum keeps the position
    // inside the text when the label ends it. For "Time = 12:00" the stamp starts at 7.
    const qsizetype stamp = std::min(at + label.size() + 1, Text.size());
    return Text.mid(stamp, textfields::endOfLine(Text, stamp) - stamp);
}

QString BytesToString(const QByteArray& Bytes, qint32 Start, qint32 Count)
{
    // The 1-based position of the last byte, worked out in 64 bits so that a large Start and Count
    // cannot overflow. Start 3 with Count 4 ends at 6 and takes four bytes from offset 2.
    const qint64 last = qint64(Start) + Count - 1;
    if (Count <= 0 || last > Bytes.size())
        return {};
    const qint64 first = std::max<qint64>(Start, 1);
    return text::fromCp1252(QByteArrayView(Bytes).sliced(first - 1, last - first + 1));
}

QString CutAtNul(const QString& Text)
{
    const qsizetype nul = Text.indexOf(QChar(u'\0'));
    return nul < 0 ? Text : Text.left(nul);
}

QString FieldText(const QByteArray& Bytes, qint32 Start, qint32 Count)
{
    // The full width must lie within the bytes even when a NUL comes early; a record cut short
    // inside the field gives empty text.
    return CutAtNul(BytesToString(Bytes, Start, Count));
}

QString TrimNulls(const QString& Text)
{
    QString kept = Text;
    // NULs go first so that blanks standing before them become the end of the text and are trimmed
    // too.
    kept.remove(QChar(u'\0'));
    qsizetype begin = 0;
    qsizetype end = kept.size();
    while (begin < end && kept[begin] == u' ')
        ++begin;
    while (end > begin && kept[end - 1] == u' ')
        --end;
    return kept.mid(begin, end - begin);
}

QString PadLeftToLength(const QString& Text)
{
    // The width is that of the untrimmed text, NULs included: "AB" followed by two NULs becomes
    // two blanks and "AB".
    return TrimNulls(Text).rightJustified(Text.size(), u' ');
}

QString ValueToBitString(qint32 Value)
{
    const int bits = Value <= 255 ? 8 : 16;
    QString pattern = bits == 8 ? QStringLiteral("0000 0000") : QStringLiteral("0000 0000 0000 0000");
    const qsizetype length = pattern.size();
    for (int i = 0; i < bits; ++i) {
        // i / 4 steps over the blanks between groups. Bit 4 lands at 9 - 1 - (4 + 1) = 3, the end
        // of the first group, so 18 gives "0001 0010".
        if (Value & (1 << i))
            pattern[length - 1 - (i + i / 4)] = u'1';
    }
    return pattern;
}

qint64 BitStringToValue(const QString& Text)
{
    QString digits = Text;
    digits.remove(u' ');
    qint64 value = 0;
    // k is the bit number, counted from the last digit. Stopping at 63 digits keeps the sum out of
    // the sign bit; digits further left are ignored.
    for (qsizetype k = 0; k < digits.size() && k < 63; ++k) {
        if (digits[digits.size() - 1 - k] == u'1')
            value += qint64(1) << k;
    }
    return value;
}

QString FileBaseName(const QString& Path)
{
    // A missing separator counts as -1, so a bare name is taken from position 0. The dot is then
    // searched in the name alone, so dots in folder names have no effect: "a.b/my.trace.dat" gives
    // "mytrace".
    const qsizetype separator = std::max(Path.lastIndexOf(u'/'), Path.lastIndexOf(u'\\'));
    const QString name = Path.mid(separator + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return {};
    return name.left(dot).remove(u'.');
}

std::optional<QString> UnscrambleDat(const QString& Text)
{
    // The scramble step works on bytes, so one character that has no byte rejects the whole text
    // before anything is converted.
    if (!text::isCp1252(Text))
        return std::nullopt;
    return text::fromCp1252(File_IO::Scramble_Dat_Text(text::toCp1252(Text)));
}

void WaitMs(qint32 Milliseconds)
{
    APIDeclares::Wait_ms(Milliseconds);
}

} // namespace DecodeMod
