/*
 * Checks the lenient reader, which takes the number a text begins with, skips blanks even between
 * digits and gives 0 when there is none. The same reading is tested twice, as a double from
 * readNumber and as the digits themselves from readNumberText.
 */
#include "Numbers.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct ReadCase
{
    const char* text;
    double expected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class NumberReader : public testing::TestWithParam<ReadCase>
{
};

TEST_P(NumberReader, ReadsTheNumberTheTextBeginsWith)
{
    EXPECT_DOUBLE_EQ(text::readNumber(QString::fromLatin1(GetParam().text)), GetParam().expected);
}

// Blanks vanish inside a number, so "1 2 3" is 123. &H and &O start hexadecimal and octal: "&H1F"
// is 16 + 15 = 31 and "&O17" is 8 + 7 = 15, while "&O8" has no octal digit and gives 0.
INSTANTIATE_TEST_SUITE_P(Texts, NumberReader,
    testing::Values(ReadCase {"", 0}, ReadCase {"abc", 0}, ReadCase {"12.5 dB", 12.5},
        ReadCase {"1 2 3", 123}, ReadCase {" \t\n-7.5", -7.5}, ReadCase {"- 4 . 2 5", -4.25},
        ReadCase {"2.5E1", 25}, ReadCase {"2.5D1", 25}, ReadCase {"1e-2", 0.01}, ReadCase {"1E", 1},
        ReadCase {"&H1F", 31}, ReadCase {"&h ff", 255}, ReadCase {"&O17", 15}, ReadCase {"&O8", 0},
        ReadCase {"&X1", 0}, ReadCase {".5", 0.5}, ReadCase {".", 0}, ReadCase {"+3x", 3},
        ReadCase {"1,5", 1}, ReadCase {"1E-999", 0}));

TEST(NumberReader, AnExponentBeyondTheRangeIsInfiniteForTheCallerToRefuse)
{
    EXPECT_TRUE(std::isinf(text::readNumber(u"1E999")));
    EXPECT_TRUE(std::isinf(text::readNumber(u"-1E999")));
}

// The text of what the reader reads holds exactly the digits written, for an exact scaling.
TEST(NumberReader, GivesTheDigitsItReads)
{
    EXPECT_EQ(text::readNumberText(u" - 4 . 2 5 dB"), u"-4.25");
    EXPECT_EQ(text::readNumberText(u"1234.5000000001"), u"1234.5000000001");
    // The exponent letter D is written back as E, and the trailing x is dropped.
    EXPECT_EQ(text::readNumberText(u"2.5D1x"), u"2.5E1");
    EXPECT_EQ(text::readNumberText(u"1E"), u"1");
    EXPECT_EQ(text::readNumberText(u"&H1F"), u"31");
    EXPECT_EQ(text::readNumberText(u"abc"), QString());
}

} // namespace
