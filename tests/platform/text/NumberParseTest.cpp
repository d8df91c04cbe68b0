/*
 * Checks how text is turned into numbers and truth values, and how halves are rounded, by running
 * tables of inputs through parameterized tests. Two styles of reading stand side by side: val
 * takes the number a text begins with and falls back to 0, while parseNumber, the integer readers
 * and parseBool refuse a text that is not wholly a value and return an empty optional. The integer
 * cases also depend on the half-to-even rounding tested before them.
 */
#include "Numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct ValCase
{
    const char* text;
    double expected;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside
// ValCase; without it a failing case is shown as raw bytes. The quotes make empty and blank texts
// visible.
void PrintTo(const ValCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class TextFormatVal : public testing::TestWithParam<ValCase>
{
};

TEST_P(TextFormatVal, ReadsLeadingNumber)
{
    EXPECT_DOUBLE_EQ(text::val(QString::fromLatin1(GetParam().text)), GetParam().expected) << GetParam().text;
}

// An exponent mark without digits is left out of the number, so "1e+" reads as 1, and a second
// point ends it, so "1.5.3" reads as 1.5. An exponent too large for a double, as in "1e999", gives
// 0 and not infinity.
INSTANTIATE_TEST_SUITE_P(Texts, TextFormatVal,
    testing::Values(ValCase {"", 0}, ValCase {"   12", 12}, ValCase {"\t7", 7}, ValCase {".5", 0.5},
        ValCase {"-0.5", -0.5}, ValCase {"-.25", -0.25}, ValCase {"+3", 3}, ValCase {"1E+15", 1e15},
        ValCase {"2e-7", 2e-7}, ValCase {"12abc", 12}, ValCase {"abc", 0}, ValCase {"1.5.3", 1.5},
        ValCase {"1,5", 1}, ValCase {"1e", 1}, ValCase {"1e+", 1}, ValCase {"-", 0}, ValCase {".", 0},
        ValCase {"0.66 dB", 0.66}, ValCase {"1e999", 0}, ValCase {"nan", 0}, ValCase {"inf", 0}));

struct ParseCase
{
    const char* text;
    std::optional<double> expected;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class TextFormatParseNumber : public testing::TestWithParam<ParseCase>
{
};

TEST_P(TextFormatParseNumber, NeedsWholeText)
{
    EXPECT_EQ(text::parseNumber(QString::fromLatin1(GetParam().text)), GetParam().expected)
        << GetParam().text;
}

// An expected {} is an empty optional. Blanks are accepted around the number but not inside it,
// and a text that val would cut short, such as "12abc" or "1e", is refused.
INSTANTIATE_TEST_SUITE_P(Texts, TextFormatParseNumber,
    testing::Values(ParseCase {" 12.5 ", 12.5}, ParseCase {"+2", 2}, ParseCase {"-.5", -0.5},
        ParseCase {"1e5", 1e5}, ParseCase {"5.", 5}, ParseCase {"12abc", {}}, ParseCase {"", {}},
        ParseCase {"   ", {}}, ParseCase {"1e", {}}, ParseCase {".", {}}, ParseCase {"1,5", {}},
        ParseCase {"1 2", {}}, ParseCase {"1e999", {}}, ParseCase {"inf", {}}));

struct RoundCase
{
    double value;
    qint64 expected;
};

// Seventeen significant digits are enough to tell any two doubles apart.
void PrintTo(const RoundCase& c, std::ostream* os)
{
    *os << std::setprecision(17) << c.value;
}

class TextFormatRoundHalfEven : public testing::TestWithParam<RoundCase>
{
};

TEST_P(TextFormatRoundHalfEven, RoundsHalvesToEven)
{
    EXPECT_EQ(text::roundHalfEven(GetParam().value), GetParam().expected) << GetParam().value;
}

// NaN becomes 0, and values beyond qint64 stop at its limits, since converting them directly would
// be undefined.
INSTANTIATE_TEST_SUITE_P(Values, TextFormatRoundHalfEven,
    testing::Values(RoundCase {2.5, 2}, RoundCase {3.5, 4}, RoundCase {-2.5, -2}, RoundCase {-3.5, -4},
        RoundCase {0.5, 0}, RoundCase {1.5, 2}, RoundCase {2.4, 2}, RoundCase {2.6, 3}, RoundCase {-0.4, 0},
        RoundCase {std::numeric_limits<double>::quiet_NaN(), 0},
        RoundCase {1e30, std::numeric_limits<qint64>::max()},
        RoundCase {-1e30, std::numeric_limits<qint64>::min()}));

TEST(TextFormatRoundHalfEven, RoundsToDecimalPlacesWithHalvesToEven)
{
    // 0.125 and 0.375 are exact in binary, so these are real ties: 12.5 hundredths go to the even
    // 12, and 37.5 to the even 38.
    EXPECT_DOUBLE_EQ(text::roundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(text::roundHalfEven(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(text::roundHalfEven(12.3456, 2), 12.35);
    EXPECT_DOUBLE_EQ(text::roundHalfEven(-2.5, 0), -2);
    EXPECT_DOUBLE_EQ(text::roundHalfEven(4e-16, 15), 0);
    EXPECT_DOUBLE_EQ(text::roundHalfEven(0.00234, 15), 0.00234);
    // Scaled by 1e15 this is about 1.2e20, past the limit of about 9.2e18 where the integer
    // overload stops, yet the value must come back unchanged.
    EXPECT_DOUBLE_EQ(text::roundHalfEven(123456.5, 15), 123456.5) << "no digit at the 15th place";
    EXPECT_TRUE(std::isinf(text::roundHalfEven(std::numeric_limits<double>::infinity(), 2)));
}

struct IntegerCase
{
    const char* text;
    std::optional<qint16> int16;
    std::optional<qint32> int32;
};

void PrintTo(const IntegerCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class TextFormatInteger : public testing::TestWithParam<IntegerCase>
{
};

TEST_P(TextFormatInteger, ConvertsWithinRange)
{
    const IntegerCase c = GetParam();
    EXPECT_EQ(text::toInt16(QString::fromLatin1(c.text)), c.int16) << c.text;
    EXPECT_EQ(text::toInt32(QString::fromLatin1(c.text)), c.int32) << c.text;
}

// Rounding comes before the range check: "32767.5" becomes 32768 and no longer fits qint16, while
// "-32768.5" becomes the even -32768 and does. The lowest qint32 is written as a subtraction
// because 2147483648 is too large for an int literal.
INSTANTIATE_TEST_SUITE_P(Texts, TextFormatInteger,
    testing::Values(IntegerCase {" 7 ", 7, 7}, IntegerCase {"2.5", 2, 2}, IntegerCase {"-3.5", -4, -4},
        IntegerCase {"32767", 32767, 32767}, IntegerCase {"32767.5", {}, 32768},
        IntegerCase {"-32768.5", -32768, -32768}, IntegerCase {"32768", {}, 32768},
        IntegerCase {"-32769", {}, -32769}, IntegerCase {"2147483647", {}, 2147483647},
        IntegerCase {"2147483648", {}, {}}, IntegerCase {"-2147483648.4", {}, -2147483647 - 1},
        IntegerCase {"1E3", 1000, 1000}, IntegerCase {"abc", {}, {}}, IntegerCase {"7x", {}, {}},
        IntegerCase {"", {}, {}}));

struct BoolCase
{
    const char* text;
    std::optional<bool> expected;
};

void PrintTo(const BoolCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class TextFormatBool : public testing::TestWithParam<BoolCase>
{
};

TEST_P(TextFormatBool, ParsesTruthTexts)
{
    EXPECT_EQ(text::parseBool(QString::fromLatin1(GetParam().text)), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, TextFormatBool,
    testing::Values(BoolCase {"True", true}, BoolCase {"false", false}, BoolCase {"TRUE", true},
        BoolCase {" True ", true}, BoolCase {"#TRUE#", true}, BoolCase {"#FALSE#", false},
        BoolCase {"0", false}, BoolCase {"-1", true}, BoolCase {"1", true}, BoolCase {"0.0", false},
        BoolCase {"2.5", true}, BoolCase {"yes", {}}, BoolCase {"Truex", {}}, BoolCase {"", {}}));

TEST(TextFormatBool, WritesTrueAndFalse)
{
    EXPECT_EQ(text::boolText(true), QLatin1String("True"));
    EXPECT_EQ(text::boolText(false), QLatin1String("False"));
    // An empty optional does not equal false, so this also shows that the written text was
    // recognised.
    EXPECT_EQ(text::parseBool(text::boolText(false)), false);
}

// A number field of a text trace takes "," for its decimal sign as well as "."; grouping is no
// number.
TEST(TextTracesReadEitherDecimalSignFields, TakeACommaOrAPoint)
{
    EXPECT_EQ(text::parseWrittenNumber(u"43,217"), 43.217);
    EXPECT_EQ(text::parseWrittenNumber(u" -270,0 "), -270.0);
    EXPECT_EQ(text::parseWrittenNumber(u"8,14E-09"), 8.14e-9);
    EXPECT_EQ(text::parseWrittenNumber(u"43.217"), 43.217);
    EXPECT_EQ(text::parseWrittenNumber(u"600"), 600.0);
    EXPECT_EQ(text::parseWrittenNumber(u"1.000,5"), std::nullopt);
    EXPECT_EQ(text::parseWrittenNumber(u"1,000,5"), std::nullopt);
    EXPECT_EQ(text::parseWrittenNumber(u"1;5"), std::nullopt);
    EXPECT_EQ(text::parseWrittenNumber(u""), std::nullopt);
    EXPECT_EQ(text::parseNumber(u"43,217"), std::nullopt) << "the other readers stay as they were";
}

} // namespace
