/*
 * Checks how DecodeMod's text helpers cut fields out of traces, convert bytes and bit patterns,
 * shorten file names and scramble text. GetTextValue and GetTextList search the shared Trace
 * sample, while the other tests bring their own input. Most cases sit at a boundary, such as a key
 * without a line feed before it or a field that ends at the last byte. A failed lookup shows in
 * the result, as an empty string or -1.
 */
#include "Codepage.h"
#include "Scramble.h"
#include "TestSupport.h"
#include "TextFields.h"

#include <gtest/gtest.h>

namespace {

// The lines are irregular on purpose: the first has no line feed before it, "Time" has no TAB and
// is a prefix of "Timer:", and the last has no line end. Changing their order or ends would empty
// the cases below of meaning.
const QString Trace = QStringLiteral("Mode:\tGSM\r\n"
                                     "Model:\tKV-2000\r\n"
                                     "Ch Power (dBm)\t-12.5 \r\n"
                                     "Time\r\n"
                                     "Timer:\t12:00\r\n"
                                     "Values:\t12\t34\r\n"
                                     "Empty:\t\r\n"
                                     "Last:\tend");

TEST(TextHelpers, KeysMatchAtALineStartAsPrefixesWithinTheirOwnLine)
{
    EXPECT_EQ(DecodeMod::GetTextValue(Trace, QStringLiteral("Mode:")), u"")
        << "the first line has no line feed before it";
    EXPECT_EQ(DecodeMod::GetTextValue(u'\n' + Trace, QStringLiteral("Mode:")), u"GSM");
    // The key may be just the start of the label, since the value begins after the line's TAB. "Ch
    // Power" skips " (dBm)" in the same way, and the blank after -12.5 is kept.
    EXPECT_EQ(DecodeMod::GetTextValue(Trace, QStringLiteral("Model")), u"KV-2000");
    EXPECT_EQ(DecodeMod::GetTextValue(Trace, QStringLiteral("Ch Power")), u"-12.5 ");
    // The search stops at the first matching line and does not go on to "Timer:" and its 12:00.
    EXPECT_EQ(DecodeMod::GetTextValue(Trace, QStringLiteral("Time")), u"") << "its line has no TAB";
    EXPECT_EQ(DecodeMod::GetTextValue(Trace, QStringLiteral("model")), u"");
    EXPECT_EQ(DecodeMod::GetTextValue(Trace, QStringLiteral("Last:")), u"end");
}

TEST(TextHelpers, TextListsSplitTheKeysLine)
{
    // The entry shows that a failed lookup leaves the caller's list alone, while a successful one
    // replaces its contents.
    QStringList values {QStringLiteral("kept")};
    EXPECT_EQ(DecodeMod::GetTextList(Trace, QStringLiteral("Missing:"), values), -1);
    // The carriage return in the key rules out "Timer:".
    EXPECT_EQ(DecodeMod::GetTextList(Trace, QStringLiteral("Time\r"), values), -1);
    EXPECT_EQ(values, QStringList {QStringLiteral("kept")});
    // The result is the last index, not the count: two values give 1. That leaves -1 for a key
    // without values, as with "Empty:".
    EXPECT_EQ(DecodeMod::GetTextList(Trace, QStringLiteral("Values:"), values), 1);
    EXPECT_EQ(values, (QStringList {QStringLiteral("12"), QStringLiteral("34")}));
    EXPECT_EQ(DecodeMod::GetTextList(Trace, QStringLiteral("Empty:"), values), -1);
}

TEST(TextHelpers, PositionReadersReturnWholeValues)
{
    const QString event = QStringLiteral("Event text that is exactly fifty-one characters .A)");
    ASSERT_EQ(event.size(), 51);
    // The values end in different ways, at a TAB, at a line end or at the end of the text, and no
    // reader may take the terminator along.
    const QString text = QStringLiteral("\r\nGPS Tester Data 001:") + event
        + QStringLiteral("\t\r\n"
                         "ACPRSpectrumPower001:-123.45\t\r\n"
                         "PointsofSpectrumPower002:-1234.5\t\r\n"
                         "PointsofDemodConstellation003:1.2345\t\r\n"
                         "PointsofPowervsTime004:-12.3456789\r\n"
                         "Trace Time Stamp (005) = 2026/12/15 16:45:00.123");
    EXPECT_EQ(DecodeMod::GetGPSTesterEvent(text, QStringLiteral("GPS Tester Data 001:")), event);
    EXPECT_EQ(DecodeMod::GetIdenACPRCount(text, QStringLiteral("ACPRSpectrumPower001:")), u"-123.45");
    EXPECT_EQ(DecodeMod::GetIdenSpectrumCount(text, QStringLiteral("PointsofSpectrumPower002:")), u"-1234.5");
    EXPECT_EQ(DecodeMod::GetIdenConstellationCount(text, QStringLiteral("PointsofDemodConstellation003:")),
        u"1.2345");
    EXPECT_EQ(
        DecodeMod::GetIdenPowerTimeCount(text, QStringLiteral("PointsofPowervsTime004:")), u"-12.3456789");
    // The " = " between key and time is not part of the value.
    EXPECT_EQ(DecodeMod::GetSpectroTimeStamp(text, QStringLiteral("Trace Time Stamp (005)")),
        u"2026/12/15 16:45:00.123");
    EXPECT_EQ(DecodeMod::GetSpectroTimeStamp(text, QStringLiteral("Trace Time Stamp (006)")), u"");
    EXPECT_EQ(DecodeMod::GetIdenACPRCount(text, QStringLiteral("ACPRSpectrumPower009:")), u"");
}

TEST(TextHelpers, BytesToStringReadsFieldsWithinTheArray)
{
    QByteArray bytes(56, 'x');
    bytes.replace(48, 8, "ABCDEFGH");
    // Positions count from 1, so 50 is index 49 and seven bytes reach index 55, the last of 56.
    // From 51 the field would run one byte over, and the result is empty, not shortened.
    EXPECT_EQ(DecodeMod::BytesToString(bytes, 50, 7), u"BCDEFGH") << "a field ending at the last byte";
    EXPECT_EQ(DecodeMod::BytesToString(bytes, 51, 7), u"");
    // A NUL inside the field is kept, and byte 0x80 becomes the euro sign as in code page 1252.
    EXPECT_EQ(DecodeMod::BytesToString(QByteArray("A\0\x80", 3), 1, 3),
        QStringLiteral("A") + QChar(0) + QChar(0x20AC));
    EXPECT_EQ(DecodeMod::BytesToString(QByteArray("ABC"), 0, 2), u"A") << "position 0 lies before the bytes";
}

TEST(TextHelpers, NulsAndPadding)
{
    // The explicit length is needed because fromLatin1 would otherwise stop at the first NUL. The
    // blank at the end goes together with the NULs.
    EXPECT_EQ(DecodeMod::TrimNulls(QString::fromLatin1("\0\0AB\0 ", 6)), u"AB");
    // The length stays the same: NULs at the end turn into blanks at the front, three of them for
    // the eight characters of the time.
    EXPECT_EQ(DecodeMod::PadLeftToLength(QString::fromLatin1("ab\0", 3)), u" ab");
    EXPECT_EQ(DecodeMod::PadLeftToLength(QString::fromLatin1("12:30\0\0\0", 8)), u"   12:30");
}

TEST(TextHelpers, BitStrings)
{
    EXPECT_EQ(DecodeMod::ValueToBitString(160), u"1010 0000");
    // The width grows from 8 to 16 bits when the value needs it, yet -1 shows just eight ones.
    EXPECT_EQ(DecodeMod::ValueToBitString(4096), u"0001 0000 0000 0000");
    EXPECT_EQ(DecodeMod::ValueToBitString(-1), u"1111 1111");
    EXPECT_EQ(DecodeMod::BitStringToValue(QStringLiteral("0001 0000 0000 0001")), 4097);
    // Blanks are skipped, but another character holds its place as a zero bit: 1x1 reads as 101,
    // which is 5.
    EXPECT_EQ(DecodeMod::BitStringToValue(QStringLiteral("1x1")), 5);
}

TEST(TextHelpers, FileBaseNames)
{
    // Dots inside the name disappear along with the folder and the extension.
    EXPECT_EQ(DecodeMod::FileBaseName(QStringLiteral("traces/cdma.run1.RAW")), u"cdmarun1");
    EXPECT_EQ(DecodeMod::FileBaseName(QStringLiteral("C:\\traces\\cdma.run1.RAW")), u"cdmarun1");
    EXPECT_EQ(DecodeMod::FileBaseName(QStringLiteral("trace.RAW")), u"trace");
    // A name without a dot gives an empty result, and the dot in the folder's name does not stand
    // in for it.
    EXPECT_EQ(DecodeMod::FileBaseName(QStringLiteral("data.old/noext")), u"");
}

TEST(TextHelpers, UnscrambleDatIsTheDatFilesScrambleStep)
{
    // All 256 byte values go through, so each code page 1252 character is compared with File_IO's
    // result.
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    const QString plain = text::fromCp1252(bytes);
    const std::optional<QString> scrambled = DecodeMod::UnscrambleDat(plain);
    ASSERT_TRUE(scrambled);
    EXPECT_EQ(text::toCp1252(*scrambled), File_IO::Scramble_Dat_Text(bytes));
    // The step is its own inverse: applying it twice restores the text.
    EXPECT_EQ(DecodeMod::UnscrambleDat(*scrambled), plain);
    // Fourteen characters come back unchanged. The next text has fifteen, one of them without a
    // code page 1252 byte, and gives no result at all.
    EXPECT_EQ(DecodeMod::UnscrambleDat(QStringLiteral("fourteen chars")), u"fourteen chars");
    EXPECT_FALSE(DecodeMod::UnscrambleDat(QStringLiteral("fifteen chars \u4E00")));
}

} // namespace
