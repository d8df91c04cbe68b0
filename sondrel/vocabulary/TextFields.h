#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// Reading the keyed lines of text trace files, and the small text helpers around instrument
// records. Keys match at the start of a line (after a line feed), case included, as prefixes:
// "Model" finds the line "Model:". A value ends at the end of its own line.
namespace DecodeMod {

// The value after the TAB of the key's line; "" when the key is absent or its line has no TAB.
QString GetTextValue(const QString& Text, const QString& Key);

// The TAB-separated fields after the key (found anywhere in the text) up to the end of its
// line, into Values; the highest index, -1 for none. The key missing, or no TAB on its line,
// gives -1 with Values unchanged.
qint32 GetTextList(const QString& Text, const QString& Key, QStringList& Values);

// The point readers of the kinds whose point lines carry their value right after the key: the
// whole value up to the line's TAB or end; "" when the key is absent.
QString GetGPSTesterEvent(const QString& Text, const QString& Key);
QString GetIdenACPRCount(const QString& Text, const QString& Key);
QString GetIdenSpectrumCount(const QString& Text, const QString& Key);
QString GetIdenConstellationCount(const QString& Text, const QString& Key);
QString GetIdenPowerTimeCount(const QString& Text, const QString& Key);
// The stamp after Key + " =" and one more character, found anywhere, to the end of its line.
QString GetSpectroTimeStamp(const QString& Text, const QString& Key);

// Count bytes from the 1-based Start, one character per byte (Windows-1252, NULs kept); "" when
// the field does not lie within the bytes. Positions before the first byte are skipped.
QString BytesToString(const QByteArray& Bytes, qint32 Start, qint32 Count);
// The text of a fixed-width field as shown and written to text trace files: cut before its
// first NUL (whole when it has none), so the instrument's zero fill never reaches the user.
QString CutAtNul(const QString& Text);
// BytesToString of a fixed-width field, cut before its first NUL.
QString FieldText(const QByteArray& Bytes, qint32 Start, qint32 Count);

// Every NUL removed, then blanks (spaces only) trimmed at both ends.
QString TrimNulls(const QString& Text);
// TrimNulls of the text, right-aligned with blanks to the text's own length.
QString PadLeftToLength(const QString& Text);

// "0000 0000" for values up to 255, else 16 bits in groups of four; bit 0 is the last digit.
QString ValueToBitString(qint32 Value);
// Blanks removed, each "1" from the end adds its power of two; other characters count 0.
qint64 BitStringToValue(const QString& Text);

// The file-name part (after the last "/" or "\") without its last extension and with its other
// dots dropped; "" when the name has no ".".
QString FileBaseName(const QString& Path);

// The .dat files' scramble step, its own inverse; nullopt when a character has no byte.
std::optional<QString> UnscrambleDat(const QString& Text);

// Waits on the current clock, handling events meanwhile.
void WaitMs(qint32 Milliseconds);

} // namespace DecodeMod
