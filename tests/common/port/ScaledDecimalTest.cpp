/*
 * Checks decimal arithmetic that scales, offsets and rounds values without binary rounding errors,
 * and the byte fields built from it. Values enter as text, as user text in the current locale, or
 * as binary numbers taken in their shortest or their exact decimal form. They then pass through
 * times, plus or shifted to whole, which gives a 64-bit integer or nothing. The later tests follow
 * the same values into WireField, which also enforces a field's limits, and into the shared
 * encoders, which turn a missing whole number into zero bytes.
 */
#include "ScaledDecimal.h"

#include "BigEndianEncoders.h"
#include "WireField.h"

#include <TestSupport.h>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using ScaledDecimal::Decimal;
using ScaledDecimal::Rounding;
using testsupport::bytes;

// A decimal text x scale + add, divided by divisor, rounded by the rule; nullopt: no whole number.
struct RuleCase
{
    const char* name;
    const char* decimal;
    qint64 scale;
    Rounding rule;
    // The two fields after this one have neutral defaults, so a case names them only when it adds
    // an offset or divides.
    std::optional<qint64> expected;
    qint64 add = 0;
    qint64 divisor = 1;
};

class ScaledDecimalRule : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(ScaledDecimalRule, RoundsTheExactDecimal)
{
    const RuleCase& c = GetParam();
    const std::optional<Decimal> decimal = Decimal::fromText(QString::fromLatin1(c.decimal));
    ASSERT_TRUE(decimal);
    // The offset is added after scaling and before the division, and rounding happens once, at the
    // end. For -2.0005 with scale 1000 and offset 270000 the sum is 267999.5, a tie that goes to
    // the even 268000.
    EXPECT_EQ(decimal->times(c.scale).plus(c.add).whole(c.rule, c.divisor), c.expected);
}

constexpr Rounding Down = Rounding::Down;
constexpr Rounding Even = Rounding::NearestEven;

// Down is the floor, not a cut towards zero: -1.115 x 100 is -111.5 and gives -112. NearestEven
// sends ties to the even neighbour, so 101.5 and 102.5 both give 102, while a digit far behind the
// tie still decides: 1.01499999999999 gives 101. With a divisor, the quotient is what gets
// rounded: 2.5 / 5 is 0.5 and gives 0. A text such as 1E+999 still parses, and only whole finds
// that it does not fit 64 bits.
INSTANTIATE_TEST_SUITE_P(ScaledDecimal, ScaledDecimalRule,
    ::testing::Values(RuleCase {"down_hundredths", "18.15", 100, Down, 1815},
        RuleCase {"down_fifteen_digits_below", "18.149999999999", 100, Down, 1814},
        RuleCase {"down_more_decimals", "12.345", 100, Down, 1234},
        RuleCase {"down_megahertz_in_hertz", "1000.0000009995", 1000000, Down, 1000000000},
        RuleCase {"down_megahertz_whole", "4.1", 1000000, Down, 4100000},
        RuleCase {"down_negative", "-2.5", 100, Down, -250},
        RuleCase {"down_negative_fraction", "-1.115", 100, Down, -112},
        RuleCase {"down_negative_tiny", "-0.0000000001", 1, Down, -1},
        RuleCase {"down_zero", "0", 1000000, Down, 0},
        RuleCase {"down_negative_zero", "-0.000", 100, Down, 0},
        RuleCase {"even_tie_up", "1.015", 100, Even, 102},
        RuleCase {"even_tie_down", "1.025", 100, Even, 102},
        RuleCase {"even_tie_below_at_15th", "1.01499999999999", 100, Even, 101},
        RuleCase {"even_tie_above_at_15th", "1.01500000000001", 100, Even, 102},
        RuleCase {"even_control_tie_above", "1234.5000000001", 1, Even, 1235},
        RuleCase {"even_control_below", "3.4999999999999", 1, Even, 3},
        RuleCase {"even_velocity_below_tie", "0.12345499999999", 100000, Even, 12345},
        RuleCase {"even_negative_tie", "-1.015", 100, Even, -102},
        RuleCase {"even_negative_tie_to_even", "-0.5", 1, Even, 0},
        RuleCase {"even_ten_decimals", "0.0000012345", 10000000000, Even, 12345},
        RuleCase {"even_six_decimals", "0.000125", 100000, Even, 12},
        RuleCase {"even_exponent", "4.1E+06", 1, Even, 4100000},
        RuleCase {"even_negative_exponent", "12345E-4", 1000, Even, 1234},
        RuleCase {"even_point_first", ".5", 3, Even, 2},
        RuleCase {"even_offset_added_tie", "-2.0005", 1000, Even, 268000, 270000},
        RuleCase {"even_scale_250", "-0.002", 250, Even, 0},
        RuleCase {"even_scale_250_tie", "0.006", 250, Even, 2},
        RuleCase {"even_negative_scale", "0.5", -1000, Even, 99500, 100000},
        RuleCase {"down_divided", "824.04", 1000000, Down, 82404000, 0, 10},
        RuleCase {"down_divided_inexact", "1", 1000000, Down, 333333, 0, 3},
        RuleCase {"even_divided_tie", "0.0000025", 1000000, Even, 0, 0, 5},
        RuleCase {"top_of_64_bits", "9223372036854775807", 1, Down, std::numeric_limits<qint64>::max()},
        RuleCase {"past_64_bits", "9223372036854775808", 1, Down, std::nullopt},
        RuleCase {"bottom_of_64_bits", "-9223372036854775808", 1, Down, std::numeric_limits<qint64>::min()},
        RuleCase {"past_a_double", "1E+999", 1, Down, std::nullopt},
        RuleCase {"below_a_double", "1E-999", 1, Down, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScaledDecimal, ComputedValuesTakeTheirShortestForm)
{
    // 18.15 x 100 in binary is 1814.999…; its decimal is 18.15.
    EXPECT_EQ(Decimal::of(18.15).times(100).whole(Down), 1815);
    // The double nearest to 0.57 lies slightly below it, so its exact value would round down to
    // 56999.
    EXPECT_EQ(Decimal::of(0.57).times(100000).whole(Down), 57000);
    // The shortest form gives the tie 101.5, which goes to the even 102. The double itself is a
    // little below 1.015 and would give 101.
    EXPECT_EQ(Decimal::of(1.015).times(100).whole(Even), 102);
    // A float's decimal is the float's own shortest form, not the double's it widens to.
    EXPECT_EQ(Decimal::of(1.1F).times(1000000).whole(Down), 1100000);
    EXPECT_EQ(Decimal::of(qint16(-3)).whole(Down), -3);
    // A difference of decimals is exact; a binary difference is the value it computed.
    EXPECT_EQ(Decimal::of(0.3).minus(Decimal::of(0.1)).minus(Decimal::of(0.2)).times(100).whole(Down), 0);
    // A shift moves the decimal point by powers of ten: 12.5 shifted by -1 is 1.25, then times
    // 1000 is 1250.
    EXPECT_EQ(Decimal::of(12.5).shifted(-1).times(1000).whole(Down), 1250);
    EXPECT_EQ(Decimal::of(-7.25).magnitude().times(1000).whole(Down), 7250);
}

TEST(ScaledDecimal, ExactlyIsEveryDigitOfTheBinaryValue)
{
    // The single nearest to 0.1 is 0.100000001490116119384765625. A shift of 18 places brings its
    // digits into the whole number, where of() would have shown only 0.1.
    EXPECT_EQ(Decimal::exactly(0.1F).shifted(18).whole(Down), 100000001490116119);
    EXPECT_EQ(Decimal::exactly(4294.96728515625F).times(1000000).whole(Down), 4294967285);
    EXPECT_EQ(Decimal::exactly(-2.5).whole(Even), -2);
    EXPECT_EQ(Decimal::exactly(1536.0).whole(Down), 1536);
    // The least single, 2^-149, and a double's top keep their digits, or are too large for a whole.
    EXPECT_EQ(Decimal::exactly(std::numeric_limits<float>::denorm_min()).shifted(63).whole(Down),
        1401298464324817070);
    EXPECT_EQ(Decimal::exactly(3e38F).shifted(-20).whole(Down), 3000000005497755757);
    // The value is kept, but it has far more digits than a 64-bit integer can hold, so there is no
    // whole number.
    EXPECT_FALSE(Decimal::exactly(std::numeric_limits<double>::max()).whole(Down));
    EXPECT_EQ(Decimal::exactly(-0.0).whole(Even), 0);
    // A value that is not finite can still be made into a Decimal; the refusal comes from whole.
    EXPECT_FALSE(Decimal::exactly(std::nan("")).whole(Down));
    EXPECT_FALSE(Decimal::exactly(-HUGE_VAL).whole(Down));
}

// A single takes its shortest decimal; only where that passes the field's end and the single's
// own value does not, that value goes out, at either end, by the field's own rounding.
TEST(InstrumentValuesFitBackField, ASingleThatFitsGoesOutAsItsOwnValueWhereItsShortestFormDoesNot)
{
    using ScaledDecimal::WireField;
    constexpr WireField hertz {1000000, Down, 0, ScaledDecimal::MostUnsigned32};
    // The neighbouring singles are about 0.0005 apart here, so the shortest form is 4294.9673.
    // That scales to 4294967300, past the top of 4294967295, and the single's own value,
    // 4294967285.15625, is rounded down instead.
    EXPECT_EQ(hertz.takenSingle(4294.96728515625F), 4294967285);
    // The shortest form, 4294.967, fits the field and is taken, although the single's own value
    // would give 4294966796.
    EXPECT_EQ(hertz.takenSingle(4294.966796875F), 4294967000) << "inside, the shortest form";
    // Both forms are past the top here, so nothing is sent in their place, not even the limit.
    EXPECT_FALSE(hertz.takenSingle(4294.9677734375F));
    EXPECT_EQ(hertz.takenSingle(0.0F), 0);
    EXPECT_FALSE(hertz.takenSingle(-0.000001F));
    constexpr WireField offsetSigned {
        1000000, Even, ScaledDecimal::LeastSigned32, ScaledDecimal::MostSigned32, -35873};
    // The last number of the field is an offset added after scaling. The shortest form,
    // -2147.4478, leads to -2147483673, below the least value. The single's own value leads to
    // -2147483626.90625, which rounds to -2147483627, 21 above the least.
    EXPECT_EQ(offsetSigned.takenSingle(-2147.44775390625F), ScaledDecimal::LeastSigned32 + 21);
    EXPECT_FALSE(offsetSigned.takenSingle(-2147.447998046875F));
    constexpr WireField word {100, Even, 0, ScaledDecimal::MostUnsigned16};
    EXPECT_EQ(word.takenSingle(655.35F), 65535);
    // The single lies just under 655.36, but times 100 it still rounds to 65536, so its own value
    // does not fit either.
    EXPECT_FALSE(word.takenSingle(655.36F));
    EXPECT_FALSE(word.takenSingle(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(word.takenSingle(std::numeric_limits<float>::infinity()));
}

TEST(ScaledDecimal, NoNumberIsNoWholeNumber)
{
    // A text counts as a number only as a whole: an empty mantissa, an unfinished exponent, a
    // comma or trailing letters refuse it.
    EXPECT_FALSE(Decimal::fromText(u""));
    EXPECT_FALSE(Decimal::fromText(u"."));
    EXPECT_FALSE(Decimal::fromText(u"1e"));
    EXPECT_FALSE(Decimal::fromText(u"1,5"));
    EXPECT_FALSE(Decimal::fromText(u"12abc"));
    EXPECT_FALSE(Decimal::of(std::nan("")).whole(Down));
    // Being no number survives the arithmetic; infinity times 0 must not turn into a valid 0.
    EXPECT_FALSE(Decimal::of(HUGE_VAL).times(0).whole(Down));
    EXPECT_FALSE(Decimal::of(-HUGE_VAL).plus(5).whole(Even));
    EXPECT_EQ(KorvCapture::Unsigned_To_4Bytes(Decimal::of(std::nan(""))), QByteArray(4, '\0'));
}

TEST(ScaledDecimal, UserTextTakesEitherDecimalSign)
{
    // The default locale belongs to the whole process, so it is kept here and put back at the end.
    // The checks are EXPECT, which lets a failed one still reach that last line.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Decimal::fromUserText(u" 18,15 ")->times(100).whole(Down), 1815);
    EXPECT_EQ(Decimal::fromUserText(u"18.15")->times(100).whole(Down), 1815);
    // German uses the point to group thousands, yet a text with both signs is refused instead of
    // being read as 1018.15.
    EXPECT_FALSE(Decimal::fromUserText(u"1.018,15"));
    QLocale::setDefault(previous);
}

// The shared encoders drop the exact decimal's fraction.
struct SharedEncoderCase
{
    const char* name;
    QByteArray (*encoder)(const Decimal&);
    const char* decimal;
    qint64 scale;
    QByteArray expected;
};

class SharedEncoders : public ::testing::TestWithParam<SharedEncoderCase>
{
};

TEST_P(SharedEncoders, EncodeTheScaledDecimalByItsRule)
{
    const SharedEncoderCase& c = GetParam();
    // The texts in the table must parse, since the optional is used here without a check.
    const Decimal decimal = *Decimal::fromText(QString::fromLatin1(c.decimal));
    EXPECT_EQ(c.encoder(decimal.times(c.scale)).toHex(' '), c.expected.toHex(' '));
}

// 18.15 x 100 is 1815, or 07 17, while 18.149999999999 stays below it and gives 07 16. Negative
// values go out in two's complement: -111 is FF 91. A result past the field's top gives zero
// bytes. The value -65536 also gives 00 00, because its low 16 bits are zero, whereas -65537 would
// end in FF FF if it were merely cut to size.
INSTANTIATE_TEST_SUITE_P(ScaledDecimal, SharedEncoders,
    ::testing::Values(
        SharedEncoderCase {"u2_x_x5", KorvCapture::Unsigned_To_2Bytes, "18.15", 100, bytes({0x07, 0x17})},
        SharedEncoderCase {"u2_fifteen_digits_below", KorvCapture::Unsigned_To_2Bytes, "18.149999999999", 100,
            bytes({0x07, 0x16})},
        SharedEncoderCase {"u2_top", KorvCapture::Unsigned_To_2Bytes, "655.35", 100, bytes({0xFF, 0xFF})},
        SharedEncoderCase {
            "u2_past_top", KorvCapture::Unsigned_To_2Bytes, "655.36", 100, bytes({0x00, 0x00})},
        SharedEncoderCase {
            "u2_arith_x_x3", KorvCapture::Unsigned_To_2Bytes_Arith, "1.13", 100, bytes({0x00, 0x71})},
        SharedEncoderCase {
            "s2_negative_x_x1", KorvCapture::Signed_To_2Bytes, "-1.11", 100, bytes({0xFF, 0x91})},
        SharedEncoderCase {
            "s2_negative_half", KorvCapture::Signed_To_2Bytes, "-2.5", 100, bytes({0xFF, 0x06})},
        SharedEncoderCase {"s2_lowest", KorvCapture::Signed_To_2Bytes, "-655.36", 100, bytes({0x00, 0x00})},
        SharedEncoderCase {
            "s2_below_bottom", KorvCapture::Signed_To_2Bytes, "-655.37", 100, bytes({0x00, 0x00})},
        SharedEncoderCase {"u4_hertz_below_the_next", KorvCapture::Unsigned_To_4Bytes, "1000.0000009995",
            1000000, bytes({0x3B, 0x9A, 0xCA, 0x00})},
        SharedEncoderCase {
            "u4_ten_hertz", KorvCapture::Unsigned_To_4Bytes, "0.57", 100000, bytes({0x00, 0x00, 0xDE, 0xA8})},
        SharedEncoderCase {"u4_top", KorvCapture::Unsigned_To_4Bytes, "4294.967295", 1000000,
            bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        SharedEncoderCase {"u4_past_top", KorvCapture::Unsigned_To_4Bytes, "4294.967296", 1000000,
            bytes({0x00, 0x00, 0x00, 0x00})},
        SharedEncoderCase {"u4_negative", KorvCapture::Unsigned_To_4Bytes, "-0.000001", 1000000,
            bytes({0x00, 0x00, 0x00, 0x00})},
        SharedEncoderCase {"s4_negative_x_x1", KorvCapture::Signed_To_4Bytes, "-1.11", 100,
            bytes({0xFF, 0xFF, 0xFF, 0x91})}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
