/*
 * Pins the encoders that turn numbers and text into big-endian record bytes, and the writers that
 * place such bytes in a record. Tables of cases feed one parameterised test, each case holding a
 * call and either the hex it must give or null for a refusal. The encoders multiply by a scale,
 * add an offset, round to the nearest whole number and refuse what the field cannot hold. The
 * tests after the tables use 1-based positions in a blank-filled buffer and check clipping, the
 * failure text and the common header.
 */
#include "UploadFixture.h"

#include <functional>

namespace {

using namespace DecodeMod;

// The call is stored and not its result, so a refusal throws inside the test body, where it can be
// expected, and not while the tables are being built.
struct EncoderCase
{
    // Becomes the test's name through the generator lambdas, so it must be unique within its suite
    // and hold only letters, digits and underscores.
    const char* name;
    std::function<QByteArray()> encode;
    const char* bytes; // hex; nullptr when the value must be refused
};

// The range is checked after rounding. For 16 bits, 65535.4999999999 becomes 65535 and fits,
// 65535.5 becomes 65536 and is refused, and -32768.5 goes to the even -32768 and still fits.
class UploadEncoders : public testing::TestWithParam<EncoderCase>
{
};

// Rounding works on the decimal as written and not on its nearest binary value. 1.015 by 100 is
// 101.5 and gives 102 (66); 1.025 by 100 is 102.5 and gives 102 too, the even neighbour;
// 1234.5000000001 lies above its tie and gives 1235 (4D3).
TEST_P(UploadEncoders, EncodeOrRefuse)
{
    const EncoderCase& c = GetParam();
    // Both sides go through toHex with a separator, so a mismatch prints as readable bytes and the
    // tables may write their hex with or without blanks.
    if (c.bytes)
        EXPECT_EQ(c.encode().toHex(' '), hex(c.bytes).toHex(' '));
    else
        EXPECT_THROW(c.encode(), UploadFailure);
}

// The arguments after the value are scale and offset: -35.5 * 1000 + 270000 is 234500, hex 39404.
// A 32-bit field takes -2147483648 to 4294967295 and a 16-bit one -32768 to 65535, so -1 and 65535
// share the bytes FFFF. Text drops its blanks and stops at a unit: " 1 2.5 dB" reads as 12.5 and
// gives 12. With a key, the number is taken from that key's line.
INSTANTIATE_TEST_SUITE_P(UploadEncoders, UploadEncoders,
    testing::Values(
        EncoderCase {"level_offset", [] { return SingleToBytes(-35.5f, 1000, 270000); }, "00039404"},
        EncoderCase {"zero_dBm", [] { return SingleToBytes(0, 1000, 270000); }, "00041EB0"},
        EncoderCase {"carry", [] { return SingleToBytes(255.5f, 1, 0); }, "00000100"},
        EncoderCase {"half_down_to_even", [] { return SingleToBytes(2.5f, 1, 0); }, "00000002"},
        EncoderCase {"half_up_to_even", [] { return SingleToBytes(3.5f, 1, 0); }, "00000004"},
        EncoderCase {"unsigned_top", [] { return TextToLongBytes("4294967295", {}, 1, 0); }, "FFFFFFFF"},
        EncoderCase {"above_32_bits", [] { return TextToLongBytes("4294967296", {}, 1, 0); }, nullptr},
        EncoderCase {"below_32_bits", [] { return TextToLongBytes("-2147483649", {}, 1, 0); }, nullptr},
        EncoderCase {"long_minus_one", [] { return LongToBytes(-1, 1, 0); }, "FFFFFFFF"},
        EncoderCase {"unsigned_high", [] { return LongToBytes(1500000000, 2, 0); }, "B2D05E00"},
        EncoderCase {"text_frequency", [] { return TextToLongBytes("842.8", {}, 1000000, 0); }, "323C1B80"},
        EncoderCase {"int_4450", [] { return IntToBytes(4450); }, "1162"},
        EncoderCase {"int_minus_one", [] { return IntToBytes(-1); }, "FFFF"},
        EncoderCase {"text16_top", [] { return TextToIntBytes("65535", {}, 1, 0); }, "FFFF"},
        EncoderCase {"text16_wraps_no_more", [] { return TextToIntBytes("65536", {}, 1, 0); }, nullptr},
        EncoderCase {"text16_below", [] { return TextToIntBytes("-32769", {}, 1, 0); }, nullptr},
        EncoderCase {"text16_empty", [] { return TextToIntBytes("", {}, 1, 0); }, "0000"},
        EncoderCase {"text16_blanks_and_unit", [] { return TextToIntBytes(" 1 2.5 dB", {}, 1, 0); }, "000C"},
        EncoderCase {"text16_hex", [] { return TextToIntBytes("&H1F", {}, 1, 0); }, "001F"},
        EncoderCase {
            "text16_keyed", [] { return TextToIntBytes("A:\t1\r\nB:\t-2\r\n", "B:", 1, 0); }, "FFFE"},
        EncoderCase {"byte_minus_one", [] { return TextToByte("-1", {}); }, nullptr},
        EncoderCase {"byte_256", [] { return TextToByte("256", {}); }, nullptr},
        EncoderCase {"byte_half", [] { return TextToByte("12.5", {}); }, "0C"}),
    [](const testing::TestParamInfo<EncoderCase>& info) { return std::string(info.param.name); });

// Decimals scaled to whole units round as the decimals they are: a half stays a half.
INSTANTIATE_TEST_SUITE_P(EncodersKeepEveryHundredth, UploadEncoders,
    testing::Values(
        EncoderCase {"text16_half_up", [] { return TextToIntBytes("1.015", {}, 100, 0); }, "0066"},
        EncoderCase {"text16_negative_half", [] { return TextToIntBytes("-1.015", {}, 100, 0); }, "FF9A"},
        EncoderCase {"text16_x_x1", [] { return TextToIntBytes("19.81", {}, 100, 0); }, "07BD"},
        EncoderCase {"text16_x_x9", [] { return TextToIntBytes("0.29", {}, 100, 0); }, "001D"},
        EncoderCase {"text16_top", [] { return TextToIntBytes("655.35", {}, 100, 0); }, "FFFF"},
        EncoderCase {"text16_bottom", [] { return TextToIntBytes("-327.68", {}, 100, 0); }, "8000"},
        EncoderCase {"scaled16_half", [] { return ScaledIntBytes(2.675, 100, 0); }, "010C"},
        EncoderCase {"exact_long_half", [] { return TextToLongBytes("2.675", {}, 100, 0); }, "0000010C"},
        EncoderCase {
            "exact_long_megahertz", [] { return TextToLongBytes("4.1", {}, 1000000, 0); }, "003E8FA0"},
        EncoderCase {
            "exact_long_past_top", [] { return TextToLongBytes("42949672.96", {}, 100, 0); }, nullptr}),
    [](const testing::TestParamInfo<EncoderCase>& info) { return std::string(info.param.name); });

// The text's digits scaled exactly, the nearest with halves to even applied to that decimal.
INSTANTIATE_TEST_SUITE_P(ExactDecimalEncoders, UploadEncoders,
    testing::Values(EncoderCase {"text16_above_a_tie",
                        [] { return TextToIntBytes("1234.5000000001", {}, 1, 0); }, "04D3"},
        EncoderCase {
            "text16_below_a_half", [] { return TextToIntBytes("3.4999999999999", {}, 1, 0); }, "0003"},
        EncoderCase {"text16_tie_to_even", [] { return TextToIntBytes("1.025", {}, 100, 0); }, "0066"},
        EncoderCase {"text16_one_decimal", [] { return TextToIntBytes("-27.5", {}, 10, 0); }, "FEED"},
        EncoderCase {
            "text16_negative_tie_to_zero", [] { return TextToIntBytes("-0.002", {}, 250, 0); }, "0000"},
        EncoderCase {"text16_below_a_negative_tie",
            [] { return TextToIntBytes("-0.00200000000000001", {}, 250, 0); }, "FFFF"},
        EncoderCase {
            "text16_level_offset_tie", [] { return TextToIntBytes("-79.998", {}, 250, 25000); }, "1388"},
        EncoderCase {
            "text16_top_below_a_tie", [] { return TextToIntBytes("65535.4999999999", {}, 1, 0); }, "FFFF"},
        EncoderCase {"text16_tie_past_top", [] { return TextToIntBytes("65535.5", {}, 1, 0); }, nullptr},
        EncoderCase {"text16_tie_at_bottom", [] { return TextToIntBytes("-32768.5", {}, 1, 0); }, "8000"},
        EncoderCase {
            "text16_past_bottom", [] { return TextToIntBytes("-32768.5000000001", {}, 1, 0); }, nullptr},
        EncoderCase {"text16_zero", [] { return TextToIntBytes("0.000000", {}, 1000, 0); }, "0000"},
        EncoderCase {"exact_long_fifteen_digits",
            [] { return TextToLongBytes("1000.0000009995", {}, 1000000, 0); }, "3B9ACA01"},
        EncoderCase {
            "exact_long_offset_tie", [] { return TextToLongBytes("-2.0005", {}, 1000, 270000); }, "000416E0"},
        EncoderCase {
            "exact_long_six_decimals", [] { return TextToLongBytes("0.000125", {}, 100000, 0); }, "0000000C"},
        EncoderCase {"single_shortest_form", [] { return SingleToBytes(18.15f, 100, 0); }, "00000717"},
        EncoderCase {
            "scaled16_shortest_form", [] { return ScaledIntBytes(0.12345499999999, 100000, 0); }, "3039"},
        EncoderCase {"byte_tie_to_even", [] { return TextToByte("254.5", {}); }, "FE"},
        EncoderCase {"byte_tie_past_top", [] { return TextToByte("255.5", {}); }, nullptr}),
    [](const testing::TestParamInfo<EncoderCase>& info) { return std::string(info.param.name); });

// A text's own digits, where a 32-bit float would keep about seven of them.
INSTANTIATE_TEST_SUITE_P(TextRoadExact, UploadEncoders,
    testing::Values(EncoderCase {"below_two_to_32",
                        [] { return TextToLongBytes("4294.96729", {}, 1000000, 0); }, "FFFFFFFA"},
        EncoderCase {
            "top_below_a_tie", [] { return TextToLongBytes("4294.9672954999", {}, 1000000, 0); }, "FFFFFFFF"},
        EncoderCase {"tie_past_top", [] { return TextToLongBytes("4294.9672955", {}, 1000000, 0); }, nullptr},
        EncoderCase {"keyed_top", [] { return TextToLongBytes("A:\t1\r\nB:\t4294967295\r\n", "B:", 1, 0); },
            "FFFFFFFF"},
        EncoderCase {"bottom", [] { return TextToLongBytes("-2147483648", {}, 1, 0); }, "80000000"},
        EncoderCase {
            "tie_at_bottom", [] { return TextToLongBytes("-2147.4836485", {}, 1000000, 0); }, "80000000"},
        EncoderCase {"past_bottom", [] { return TextToLongBytes("-2147483649", {}, 1, 0); }, nullptr}),
    [](const testing::TestParamInfo<EncoderCase>& info) { return std::string(info.param.name); });

TEST(UploadEncodersFields, FieldPastTheEndFailsAndOneRunningPastItIsCut)
{
    QByteArray buffer = NewRecordBuffer(4);
    EXPECT_THROW(PutField(buffer, 5, 1, "A"), UploadFailure);
    // Only two bytes are left from position 3, so CD is dropped and the buffer does not grow. The
    // field's own width cuts as well: XY at width 1 writes X and leaves the blank at position 2.
    PutField(buffer, 3, 4, "ABCD");
    EXPECT_EQ(buffer, QByteArray("  AB"));
    PutField(buffer, 1, 1, "XY");
    EXPECT_EQ(buffer, QByteArray("X AB"));
}

TEST(UploadEncodersFields, KeyedFailureNamesTheKey)
{
    try {
        // FAIL returns from the test, so a byte that was accepted cannot end as a pass. The reason
        // has to open with the key and the refused value, which tells a reader which line of the
        // text to look at.
        TextToByte("Mode:\tx\r\nStatus Byte 1:\t300\r\n", "Status Byte 1:");
        FAIL() << "300 was written as a byte";
    } catch (const UploadFailure& failure) {
        EXPECT_TRUE(failure.reason.startsWith(u"Status Byte 1: 300")) << failure.reason.toStdString();
    }
}

// RecordLength is left unset, because PutRecordHeader writes the size of the buffer instead. Kind
// 64 and the three points come back in the checks as 40 and 0003.
sondrel::PlotRecordHeader header(const QString& name)
{
    sondrel::PlotRecordHeader h;
    h.Kind = 64;
    h.Date = QStringLiteral("12/15/2026");
    h.Time = QStringLiteral("16:45:00");
    h.RefName = name;
    h.DataPoints = 3;
    return h;
}

TEST(UploadEncodersHeader, NameIsCutToSixteenAfterItsNulsGo)
{
    QByteArray buffer = NewRecordBuffer(50);
    // The NUL has to go before the cut: twenty letters remain and A to P fill the sixteen places.
    // Cutting first would count the NUL and leave only fifteen letters.
    PutRecordHeader(buffer, header(QStringLiteral("ABCDEFGHIJ\0KLMNOPQRST")));
    // The length 50 (hex 32) comes first, then the kind and four zero bytes.
    EXPECT_EQ(bytesAt(buffer, 1, 7).toHex(' '), hex("0032 40 00000000").toHex(' '));
    EXPECT_EQ(bytesAt(buffer, 8, 18), QByteArray("12/15/202616:45:00"));
    EXPECT_EQ(bytesAt(buffer, 26, 16), QByteArray("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(bytesAt(buffer, 42, 2), hex("0003"));
    // The header ends at byte 43; what follows keeps the blanks of the new buffer.
    EXPECT_EQ(bytesAt(buffer, 44, 7), QByteArray(7, ' '));

    // This goes into the same buffer, so the eleven NULs also show that a short name wipes the
    // rest of the longer one before it.
    PutRecordHeader(buffer, header(QStringLiteral("Site4")));
    EXPECT_EQ(bytesAt(buffer, 26, 16), QByteArray("Site4") + QByteArray(11, '\0'));
}

TEST(UploadEncodersHeader, BufferBeyondTheLengthFieldFails)
{
    // The length has two bytes and stays within a signed 16-bit value, so 32767 (7FFF) is the
    // longest record and one byte more is refused, not wrapped.
    QByteArray buffer = NewRecordBuffer(32768);
    EXPECT_THROW(PutRecordHeader(buffer, header(QStringLiteral("x"))), UploadFailure);
    QByteArray longest = NewRecordBuffer(32767);
    PutRecordHeader(longest, header(QStringLiteral("x")));
    EXPECT_EQ(bytesAt(longest, 1, 2), hex("7FFF"));
}

} // namespace
