/*
 * Checks how doubles and floats are written as text that does not depend on the locale, with at
 * most 15 significant digits for a double and 7 for a float. Doubles are also read back through
 * val and written again, which ties the writer to the reader.
 */
#include "Numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct DoubleCase
{
    double value;
    const char* expected;
};

void PrintTo(const DoubleCase& c, std::ostream* os)
{
    *os << std::setprecision(17) << c.value;
}

class TextFormatNumberText : public testing::TestWithParam<DoubleCase>
{
};

TEST_P(TextFormatNumberText, WritesInvariantText)
{
    const DoubleCase c = GetParam();
    EXPECT_EQ(text::numberText(c.value), QLatin1String(c.expected));
    // Everything written reads back to the same 15 digits.
    if (std::isfinite(c.value)) {
        // NaN and the infinities are kept out of this round trip because val reads the words nan
        // and inf as 0.
        EXPECT_EQ(text::numberText(text::val(text::numberText(c.value))), QLatin1String(c.expected));
    }
}

// The choice of notation follows the rounded value: 999999999999999.9 rounds at 15 digits to 1E+15
// and so gets an exponent. At the small end 1e-5 is still written out and 1e-6 is not. Negative
// zero loses its sign.
INSTANTIATE_TEST_SUITE_P(Doubles, TextFormatNumberText,
    testing::Values(DoubleCase {0, "0"}, DoubleCase {-0.0, "0"}, DoubleCase {1, "1"},
        DoubleCase {-2.5, "-2.5"}, DoubleCase {0.5, "0.5"}, DoubleCase {0.1 + 0.2, "0.3"},
        DoubleCase {1.0 / 3, "0.333333333333333"}, DoubleCase {1234.5, "1234.5"},
        DoubleCase {1e-5, "0.00001"}, DoubleCase {1e-6, "1E-06"}, DoubleCase {-1.5e-7, "-1.5E-07"},
        DoubleCase {999999999999999, "999999999999999"}, DoubleCase {999999999999999.9, "1E+15"},
        DoubleCase {1e15, "1E+15"}, DoubleCase {123456789012345678.0, "1.23456789012346E+17"},
        DoubleCase {1e100, "1E+100"}, DoubleCase {2.5e-300, "2.5E-300"},
        DoubleCase {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        DoubleCase {-std::numeric_limits<double>::infinity(), "-Inf"}));

struct FloatCase
{
    float value;
    const char* expected;
};

void PrintTo(const FloatCase& c, std::ostream* os)
{
    *os << std::setprecision(17) << c.value;
}

class TextFormatSingleText : public testing::TestWithParam<FloatCase>
{
};

TEST_P(TextFormatSingleText, WritesSevenDigits)
{
    EXPECT_EQ(text::singleText(GetParam().value), QLatin1String(GetParam().expected));
}

// A float cannot hold 16777217 and stores 16777216, which seven digits turn into 16777220.
INSTANTIATE_TEST_SUITE_P(Singles, TextFormatSingleText,
    testing::Values(FloatCase {0.1f, "0.1"}, FloatCase {3.14159265f, "3.141593"}, FloatCase {-2.5f, "-2.5"},
        FloatCase {100000.0f, "100000"}, FloatCase {16777217.0f, "16777220"}, FloatCase {1e-6f, "1E-06"},
        FloatCase {6500.0f, "6500"}, FloatCase {0.0f, "0"}));

} // namespace
