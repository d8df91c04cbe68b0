/*
 * Checks the conversion between Windows-1252 bytes and Unicode text in both directions. One test
 * sends every byte value there and back, and a table ties chosen bytes to their exact characters,
 * which a round trip alone would not prove. The last test covers characters that the code page
 * does not have.
 */
#include "Codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFormatCodepage, EveryByteRoundTrips)
{
    QByteArray all;
    // The counter is an int because an unsigned char would wrap to 0 and never reach 256.
    for (int byte = 0; byte < 256; ++byte)
        all.append(static_cast<char>(byte));
    const QString text = text::fromCp1252(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_TRUE(text::isCp1252(text));
    EXPECT_EQ(text::toCp1252(text), all);
}

struct ByteChar
{
    unsigned char byte;
    char16_t unit;
};

void PrintTo(const ByteChar& c, std::ostream* os)
{
    *os << "byte " << int(c.byte);
}

class TextFormatCodepageTable : public testing::TestWithParam<ByteChar>
{
};

TEST_P(TextFormatCodepageTable, MapsBothWays)
{
    const ByteChar c = GetParam();
    const QByteArray bytes(1, static_cast<char>(c.byte));
    EXPECT_EQ(text::fromCp1252(bytes), QString(QChar(c.unit)));
    EXPECT_EQ(text::toCp1252(QString(QChar(c.unit))), bytes);
}

// Bytes without a character of their own, such as 0x81, map to the control character of the same
// number. Others below 0xA0 move, as 0x80 does to U+20AC, and from 0xA0 on byte and character
// number agree.
INSTANTIATE_TEST_SUITE_P(HighBytes, TextFormatCodepageTable,
    testing::Values(ByteChar {0x00, 0x0000}, ByteChar {0x41, 0x0041}, ByteChar {0x80, 0x20AC},
        ByteChar {0x81, 0x0081}, ByteChar {0x8A, 0x0160}, ByteChar {0x8D, 0x008D}, ByteChar {0x8F, 0x008F},
        ByteChar {0x90, 0x0090}, ByteChar {0x92, 0x2019}, ByteChar {0x99, 0x2122}, ByteChar {0x9D, 0x009D},
        ByteChar {0x9F, 0x0178}, ByteChar {0xA0, 0x00A0}, ByteChar {0xB0, 0x00B0}, ByteChar {0xE9, 0x00E9},
        ByteChar {0xFF, 0x00FF}));

TEST(TextFormatCodepage, CharactersOutsideBecomeOneQuestionMarkEach)
{
    // Omega, a C1 control that the code page does not use, a character beyond the basic
    // plane (a surrogate pair), and a character of Latin Extended-A.
    const QString outside
        = QStringLiteral("A\u03A9B\u0080C") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("\u0100");
    // The surrogate pair is two units but gives one mark, so the text ends in two marks, not
    // three.
    EXPECT_EQ(text::toCp1252(outside), QByteArray("A?B?C??"));
    EXPECT_FALSE(text::isCp1252(outside));
    EXPECT_TRUE(text::isCp1252(QStringLiteral("Caf\u00E9 \u20AC 50")));
}

} // namespace
