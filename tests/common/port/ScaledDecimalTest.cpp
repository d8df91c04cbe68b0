#include "ScaledDecimal.h"

#include "BigEndianEncoders.h"

#include <TestSupport.h>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::bytes;

// A decimal scaled as the records scale it; the product in binary lies just off the whole number
// for most of these.
struct SharedEncoderCase
{
    const char* name;
    std::function<QByteArray(double)> encoder;
    double decimal;
    double scale;
    QByteArray expected;
};

class SharedEncoders : public ::testing::TestWithParam<SharedEncoderCase>
{
};

TEST_P(SharedEncoders, EncodeTheScaledDecimalByItsRule)
{
    const SharedEncoderCase& c = GetParam();
    EXPECT_EQ(c.encoder(c.decimal * c.scale).toHex(' '), c.expected.toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(EncodersKeepEveryHundredth, SharedEncoders,
    ::testing::Values(
        SharedEncoderCase {"u2_x_x5", KorvCapture::Unsigned_To_2Bytes, 18.15, 100, bytes({0x07, 0x17})},
        SharedEncoderCase {"u2_x_x1", KorvCapture::Unsigned_To_2Bytes, 19.81, 100, bytes({0x07, 0xBD})},
        SharedEncoderCase {"u2_x_x5_low", KorvCapture::Unsigned_To_2Bytes, 4.35, 100, bytes({0x01, 0xB3})},
        SharedEncoderCase {"u2_x_x9", KorvCapture::Unsigned_To_2Bytes, 2.09, 100, bytes({0x00, 0xD1})},
        SharedEncoderCase {
            "u2_more_decimals_floored", KorvCapture::Unsigned_To_2Bytes, 12.345, 100, bytes({0x04, 0xD2})},
        SharedEncoderCase {"u2_top", KorvCapture::Unsigned_To_2Bytes, 655.35, 100, bytes({0xFF, 0xFF})},
        SharedEncoderCase {"u2_past_top", KorvCapture::Unsigned_To_2Bytes, 655.36, 100, bytes({0x00, 0x00})},
        SharedEncoderCase {
            "u2_arith_x_x3", KorvCapture::Unsigned_To_2Bytes_Arith, 1.13, 100, bytes({0x00, 0x71})},
        SharedEncoderCase {
            "s2_negative_x_x1", KorvCapture::Signed_To_2Bytes, -1.11, 100, bytes({0xFF, 0x91})},
        SharedEncoderCase {"s2_negative_half", KorvCapture::Signed_To_2Bytes, -2.5, 100, bytes({0xFF, 0x06})},
        SharedEncoderCase {"s2_bottom", KorvCapture::Signed_To_2Bytes, -327.68, 100, bytes({0x80, 0x00})},
        // A difference that is zero in decimal is zero, not the top of the range.
        SharedEncoderCase {"s2_zero_from_a_difference", KorvCapture::Signed_To_2Bytes, 0.3 - 0.1 - 0.2, 100,
            bytes({0x00, 0x00})},
        SharedEncoderCase {"u4_megahertz_in_hertz", KorvCapture::Unsigned_To_4Bytes, 4.1, 1000000,
            bytes({0x00, 0x3E, 0x8F, 0xA0})},
        SharedEncoderCase {"u4_megahertz_in_ten_hertz", KorvCapture::Unsigned_To_4Bytes, 0.57, 100000,
            bytes({0x00, 0x00, 0xDE, 0xA8})},
        SharedEncoderCase {
            "u4_top", KorvCapture::Unsigned_To_4Bytes, 4294.967295, 1000000, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        SharedEncoderCase {"u4_past_top", KorvCapture::Unsigned_To_4Bytes, 4294.967296, 1000000,
            bytes({0x00, 0x00, 0x00, 0x00})},
        SharedEncoderCase {
            "s4_negative_x_x1", KorvCapture::Signed_To_4Bytes, -1.11, 100, bytes({0xFF, 0xFF, 0xFF, 0x91})}),
    [](const auto& info) { return std::string(info.param.name); });

struct RuleCase
{
    const char* name;
    std::function<double(double)> rule;
    double decimal;
    double scale;
    double expected;
};

class SnapThenRule : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(SnapThenRule, GivesTheDecimalsWholeNumber)
{
    const RuleCase& c = GetParam();
    EXPECT_EQ(c.rule(c.decimal * c.scale), c.expected);
}

const auto down = [](double scaled) { return ScaledDecimal::wholeDown(scaled); };
const auto nearest = [](double scaled) { return double(ScaledDecimal::nearestEven(scaled)); };

INSTANTIATE_TEST_SUITE_P(EncodersKeepEveryHundredth, SnapThenRule,
    ::testing::Values(RuleCase {"down_x_x5", down, 18.15, 100, 1815},
        RuleCase {"down_more_decimals", down, 12.345, 100, 1234},
        RuleCase {"down_negative", down, -2.5, 100, -250},
        RuleCase {"down_negative_x_x1", down, -1.11, 100, -111},
        // A value truly below the whole number stays below it.
        RuleCase {"down_just_below_kept", down, 18.149999, 100, 1814},
        RuleCase {"nearest_half_up_to_even", nearest, 1.015, 100, 102},
        RuleCase {"nearest_half_down_to_even", nearest, 0.000125, 100000, 12},
        RuleCase {"nearest_negative_half", nearest, -1.015, 100, -102},
        RuleCase {"nearest_x_x9", nearest, 0.57, 100000, 57000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EncodersKeepEveryHundredth, NoNumberStaysNoNumber)
{
    EXPECT_TRUE(std::isnan(ScaledDecimal::asDecimal(std::nan(""))));
    EXPECT_TRUE(std::isinf(ScaledDecimal::asDecimal(HUGE_VAL)));
    EXPECT_EQ(KorvCapture::Unsigned_To_4Bytes(std::nan("")), QByteArray(4, '\0'));
}

} // namespace
