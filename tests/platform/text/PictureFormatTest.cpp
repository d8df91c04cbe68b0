/*
 * Checks how a number is laid out by a picture, a pattern of 0 and # places, a point, grouping
 * commas and literal text. Each named table covers one rule and runs through the same
 * formatPicture test. The last two tests cover the variants that keep a bare decimal point and
 * that take their separators from a given locale.
 */
#include "Numbers.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct PictureCase
{
    double value;
    const char* picture;
    const char* expected;
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << std::setprecision(17) << c.value << " as " << c.picture;
}

class TextFormatPicture : public testing::TestWithParam<PictureCase>
{
};

TEST_P(TextFormatPicture, Formats)
{
    const PictureCase c = GetParam();
    EXPECT_EQ(text::formatPicture(c.value, QString::fromLatin1(c.picture)), QLatin1String(c.expected))
        << c.value << " with \"" << c.picture << '"';
}

// Halves go away from zero here, so 2.5 gives 3 and -2.5 gives -3, unlike roundHalfEven, which
// gives 2 and -2. A carry may add a digit: 9.995 becomes 10.00.
INSTANTIATE_TEST_SUITE_P(Halves, TextFormatPicture,
    testing::Values(PictureCase {2.5, "0", "3"}, PictureCase {-2.5, "0", "-3"}, PictureCase {0.5, "0", "1"},
        PictureCase {1234.5678, "0.00", "1234.57"}, PictureCase {0.05, "0.0", "0.1"},
        // Rounding works on the decimal text, not on the binary value below it.
        PictureCase {2.675, "0.00", "2.68"}, PictureCase {1.005, "0.00", "1.01"},
        PictureCase {12.35, "0.0 dB", "12.4 dB"}, PictureCase {0.125, "0.00", "0.13"},
        PictureCase {9.995, "0.00", "10.00"}, PictureCase {99999.96, "0.0", "100000.0"}));

INSTANTIATE_TEST_SUITE_P(Scientific, TextFormatPicture,
    testing::Values(PictureCase {2.5119e-4, "Scientific", "2.51E-04"},
        PictureCase {25.119, "Scientific", "2.51E+01"}, PictureCase {1e-6, "Scientific", "1.00E-06"},
        PictureCase {0.0, "Scientific", "0.00E+00"}, PictureCase {-3.0e120, "Scientific", "-3.00E+120"}));

// The sign depends on the rounded result: -0.04 at one place is zero and is written without a
// minus. A kept minus goes before literal text, as in -$5.
INSTANTIATE_TEST_SUITE_P(Negatives, TextFormatPicture,
    testing::Values(PictureCase {-0.5, "0.0", "-0.5"}, PictureCase {-12.345, "0.0 dB", "-12.3 dB"},
        PictureCase {-0.04, "0.0", "0.0"}, PictureCase {-0.4, "0", "0"}, PictureCase {-0.0, "0.00", "0.00"},
        PictureCase {-0.004, "#0.00", "0.00"}, PictureCase {-5, "$0", "-$5"}));

// A 0 forces a digit and a # shows one only where it is needed, so 0.4 with "#" rounds to zero and
// leaves an empty text. With "0.##", 1.001 loses both decimals and the point with them.
INSTANTIATE_TEST_SUITE_P(Placeholders, TextFormatPicture,
    testing::Values(PictureCase {0, "0.000", "0.000"}, PictureCase {42, "00000000", "00000042"},
        PictureCase {3.14159265, "0.000000", "3.141593"}, PictureCase {0.25, "#0.00", "0.25"},
        PictureCase {5.25, "##0.0", "5.3"}, PictureCase {0.5, "#.00", ".50"}, PictureCase {0.4, "#", ""},
        PictureCase {1.5, "0.0#", "1.5"}, PictureCase {1.256, "0.0#", "1.26"},
        PictureCase {1.001, "0.##", "1"}, PictureCase {7, "dB", "dB"}));

// Digits before the point are kept even when the picture has fewer places for them.
INSTANTIATE_TEST_SUITE_P(MoreDigitsThanPicture, TextFormatPicture,
    testing::Values(PictureCase {123456, "0", "123456"}, PictureCase {12345.6, "##0.0", "12345.6"},
        PictureCase {123456789, "00000000", "123456789"}, PictureCase {-98765.4321, "0.00", "-98765.43"},
        PictureCase {1e20, "0", "100000000000000000000"}));

// A comma groups thousands when it stands between digit places; after the last one, as in "0, dB",
// it is ordinary text.
INSTANTIATE_TEST_SUITE_P(Grouping, TextFormatPicture,
    testing::Values(PictureCase {1850.2, "#,##0.000000", "1,850.200000"},
        PictureCase {1234567, "#,##0", "1,234,567"}, PictureCase {999, "#,##0", "999"},
        PictureCase {0, "#,##0", "0"}, PictureCase {-1234.56, "#,##0.0", "-1,234.6"},
        PictureCase {123456, "#,##0 bytes", "123,456 bytes"}, PictureCase {5, "0, dB", "5, dB"}));

// The word replaces the digit places while the literal text stays, so a unit still follows Inf.
INSTANTIATE_TEST_SUITE_P(NotFinite, TextFormatPicture,
    testing::Values(PictureCase {std::numeric_limits<double>::quiet_NaN(), "0.0", "NaN"},
        PictureCase {std::numeric_limits<double>::infinity(), "0.0 dB", "Inf dB"},
        PictureCase {-std::numeric_limits<double>::infinity(), "0", "-Inf"}));

TEST(TextFormatPictureWithPoint, KeepsThePointOfAPictureWithoutFractionDigits)
{
    // Against formatPicture the difference is the point: 1.001 with "0.##" gives "1." here and "1"
    // there. A picture without a point, such as "0", gains none.
    const struct
    {
        double value;
        const char* picture;
        const char* expected;
    } cases[] = {{12, "#.###", "12."}, {0, "#.###", "."}, {0.5, "#.0##", ".5"}, {-0.0004, "##.###", "."},
        {500, "#.####", "500."}, {40, "#0.0 ", "40.0 "}, {7, "0", "7"}, {1.001, "0.##", "1."}};
    for (const auto& c : cases) {
        EXPECT_EQ(
            text::formatPictureWithPoint(c.value, QString::fromLatin1(c.picture)), QLatin1String(c.expected))
            << c.value << " with \"" << c.picture << '"';
    }
}

TEST(TextFormatLocalePicture, WritesTheLocalesSeparators)
{
    // The locale is passed in, so the process-wide default need not be changed. German swaps the
    // two separators, while the picture itself keeps its comma and point.
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(text::formatLocalePicture(1850.2, u"#,##0.000000", german), "1.850,200000");
    EXPECT_EQ(text::formatLocalePicture(0.25, u"#0.0000", german), "0,2500");
    EXPECT_EQ(text::formatLocalePicture(1850.2, u"#,##0.000000", QLocale::c()), "1,850.200000");
}

} // namespace
