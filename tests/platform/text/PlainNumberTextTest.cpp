/*
 * Checks number texts meant for display: a plain form, a signed form that puts a blank where a
 * minus would stand, and strText, which also drops the zero before the point. A last test checks
 * the change of the decimal point to that of the default locale.
 */
#include "Numbers.h"

#include <QLocale>

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct PlainCase
{
    double value;
    const char* plain;
    const char* signedText;
};

class TextFormatPlainNumberText : public testing::TestWithParam<PlainCase>
{
};

TEST_P(TextFormatPlainNumberText, WritesTheGeneralAndTheSignedText)
{
    const PlainCase& c = GetParam();
    EXPECT_EQ(text::plainNumberText(c.value), QLatin1String(c.plain));
    EXPECT_EQ(text::signedNumberText(c.value), QLatin1String(c.signedText));
}

// Small values are written out down to 1e-15, which needs 15 decimals, and 1e-16 switches to an
// exponent. At the large end the switch comes at 1e15. NaN gets no leading blank in the signed
// form.
INSTANTIATE_TEST_SUITE_P(Doubles, TextFormatPlainNumberText,
    testing::Values(PlainCase {0, "0", " 0"}, PlainCase {-0.0, "0", " 0"}, PlainCase {12, "12", " 12"},
        PlainCase {-2.5, "-2.5", "-2.5"}, PlainCase {0.1 + 0.2, "0.3", " 0.3"},
        PlainCase {1.0 / 3, "0.333333333333333", " 0.333333333333333"},
        PlainCase {1e-6, "0.000001", " 0.000001"},
        PlainCase {-2.5e-12, "-0.0000000000025", "-0.0000000000025"},
        PlainCase {1e-15, "0.000000000000001", " 0.000000000000001"}, PlainCase {1e-16, "1E-16", " 1E-16"},
        PlainCase {1234567.125, "1234567.125", " 1234567.125"},
        PlainCase {999999999999999, "999999999999999", " 999999999999999"},
        PlainCase {1e15, "1E+15", " 1E+15"}, PlainCase {NAN, "NaN", "NaN"}));

TEST(TextFormatStrText, DropsTheZeroBeforeThePointAndKeepsTheSignPlace)
{
    EXPECT_EQ(text::strText(2.50), " 2.5");
    EXPECT_EQ(text::strText(0.66), " .66");
    EXPECT_EQ(text::strText(-0.5), "-.5");
    EXPECT_EQ(text::strText(0), " 0");
    EXPECT_EQ(text::strText(-12.25), "-12.25");
    EXPECT_EQ(text::strText(1500), " 1500");
    EXPECT_EQ(text::strText(1.0 / 3), " .333333333333333");
}

TEST(TextFormatLocaleSeparator, ShowsTheDecimalPointOfTheUsersLocale)
{
    // A default-constructed QLocale is the current default. It is kept and set again at the end
    // because setDefault acts on the whole process and would otherwise affect later tests.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(text::toLocaleSeparator(QStringLiteral("-0.5 MHz")), QStringLiteral("-0,5 MHz"));
    EXPECT_EQ(text::toLocaleSeparator(QStringLiteral("900")), QStringLiteral("900"));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(text::toLocaleSeparator(QStringLiteral("-0.5 MHz")), QStringLiteral("-0.5 MHz"));
    QLocale::setDefault(previous);
}

} // namespace
