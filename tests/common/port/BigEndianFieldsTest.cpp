/*
 * Checks the conversions between big-endian byte fields and numbers in both directions, from two
 * tables of named cases. In the reader table, bytes go through a small adapter that gives the
 * result as a double, and one test body compares it with the expected number. The encoder table
 * goes the other way, from a number through ScaledDecimal::Decimal to bytes. Short inputs and
 * numbers outside a field's range are cases too, because the functions answer them with an
 * ordinary value instead of an error.
 */
#include "BigEndianFields.h"

#include <TestSupport.h>
#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::bytes;

struct ReaderCase
{
    const char* name;
    std::function<double(const QByteArray&)> reader;
    QByteArray input;
    // The number read, or the fallback the reader gives for a short input. The comparison is
    // exact, so a lost low bit fails the case.
    double expected;
};

class BigEndianFieldsReaders : public ::testing::TestWithParam<ReaderCase>
{
};

TEST_P(BigEndianFieldsReaders, ReadsValueOrFailureValue)
{
    EXPECT_EQ(GetParam().reader(GetParam().input), GetParam().expected);
}

// The adapters bring the readers to one signature so that they share a table. A double holds
// 32-bit integers exactly, so the widening itself cannot hide a difference.
const auto u1 = [](const QByteArray& b) { return double(SerialComm::Bytes1_To_Unsigned(b)); };
const auto u2 = [](const QByteArray& b) { return double(SerialComm::Bytes2_To_Unsigned(b)); };
const auto u4 = [](const QByteArray& b) { return SerialComm::Bytes4_To_Unsigned(b); };
const auto s2 = [](const QByteArray& b) { return double(SerialComm::Bytes2_To_Signed(b)); };
const auto s4 = [](const QByteArray& b) { return double(SerialComm::Bytes4_To_Signed(b)); };
const auto l4 = [](const QByteArray& b) { return double(SerialComm::Bytes4_To_Long(b)); };
const auto p5 = [](const QByteArray& b) { return SerialComm::Bytes5_To_Prefixed_Unsigned(b); };
// The list editors read a short input as 0.
const auto u2Editor = [](const QByteArray& b) { return double(SerialComm::Bytes2_To_Unsigned(b, 0)); };
const auto u4Editor = [](const QByteArray& b) { return SerialComm::Bytes4_To_Unsigned(b, 0); };

// A short field gives 65535 by default, even from s2, whose two-byte results end at 32767, while
// u1 and l4 give 0. Bytes after the field are ignored. The input 01 00 00 01 is 16777217: u4 keeps
// it, but s4 gives 16777216, the nearest value in single precision. l4 reads a set top bit as 0,
// and p5 takes its number from the four bytes after the first.
INSTANTIATE_TEST_SUITE_P(BigEndianFields, BigEndianFieldsReaders,
    ::testing::Values(ReaderCase {"u2", u2, bytes({0x01, 0x90}), 400},
        ReaderCase {"u2_extra_ignored", u2, bytes({0x01, 0x90, 0x77}), 400},
        ReaderCase {"u2_empty", u2, {}, 65535}, ReaderCase {"u2_single", u2, bytes({0x01}), 65535},
        ReaderCase {"u1_empty", u1, {}, 0}, ReaderCase {"u1", u1, bytes({0xFE}), 254},
        ReaderCase {"s2_minus_two", s2, bytes({0xFF, 0xFE}), -2},
        ReaderCase {"s2_top", s2, bytes({0x7F, 0xFF}), 32767},
        ReaderCase {"s2_bottom", s2, bytes({0x80, 0x00}), -32768},
        ReaderCase {"s2_single", s2, bytes({0x80}), 65535},
        ReaderCase {"s4_negative", s4, bytes({0xFF, 0xFF, 0xFF, 0x00}), -256},
        ReaderCase {"s4_minus_two", s4, bytes({0xFF, 0xFF, 0xFF, 0xFE}), -2},
        ReaderCase {"s4_single_precision", s4, bytes({0x01, 0x00, 0x00, 0x01}), 16777216},
        ReaderCase {"u4_exact", u4, bytes({0x01, 0x00, 0x00, 0x01}), 16777217},
        ReaderCase {"u4_top", u4, bytes({0xFF, 0xFF, 0xFF, 0xFE}), 4294967294.0},
        ReaderCase {"u4_short", u4, bytes({0xFF, 0xFF, 0xFF}), 65535},
        ReaderCase {"l4", l4, bytes({0x38, 0x8A, 0x7C, 0xC0, 0x01}), 948600000},
        ReaderCase {"l4_top", l4, bytes({0x7F, 0xFF, 0xFF, 0xFF}), 2147483647},
        ReaderCase {"l4_negative_reads_0", l4, bytes({0x80, 0x00, 0x00, 0x00}), 0},
        ReaderCase {"l4_short", l4, bytes({0x00, 0x00, 0x01}), 0},
        ReaderCase {"p5", p5, bytes({0x07, 0x00, 0x00, 0x01, 0x00}), 256},
        ReaderCase {"p5_short", p5, bytes({0x09, 0x00}), 65535},
        ReaderCase {"u2_editor_top", u2Editor, bytes({0xFF, 0xFF}), 65535},
        ReaderCase {"u2_editor_single", u2Editor, bytes({0xFF}), 0},
        ReaderCase {"u4_editor_extra_ignored", u4Editor, bytes({0x00, 0x00, 0x01, 0x00, 0x05}), 256},
        ReaderCase {"u4_editor_short", u4Editor, bytes({0x00, 0x01}), 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Prefix_Byte is shared state that outlives the call. The second input is too short for a number,
// yet its 9 must replace the 7 left by the first call.
TEST(BigEndianFields, PrefixByteKeepsFirstByteAlsoOfShortInput)
{
    SerialComm::Bytes5_To_Prefixed_Unsigned(bytes({0x07, 0x00, 0x00, 0x01, 0x00}));
    EXPECT_EQ(Prefix_Byte, 7);
    SerialComm::Bytes5_To_Prefixed_Unsigned(bytes({0x09}));
    EXPECT_EQ(Prefix_Byte, 9);
}

struct EncoderCase
{
    const char* name;
    std::function<QByteArray(const ScaledDecimal::Decimal&)> encoder;
    double value;
    QByteArray expected;
};

// Long_To_4Bytes takes a plain integer, so the whole number is formed here first. The table may
// hold only values that have a whole number within qint32, since neither the optional nor the cast
// is checked.
const auto long4 = [](const ScaledDecimal::Decimal& value) {
    return KorvCapture::Long_To_4Bytes(qint32(*value.whole(ScaledDecimal::Rounding::Down)));
};

class BigEndianFieldsEncoders : public ::testing::TestWithParam<EncoderCase>
{
};

TEST_P(BigEndianFieldsEncoders, EncodesOrGivesZeroBytes)
{
    // Hex text on both sides makes a failed case print its bytes legibly.
    EXPECT_EQ(GetParam().encoder(ScaledDecimal::Decimal::of(GetParam().value)).toHex(' '),
        GetParam().expected.toHex(' '));
}

// A number that does not fit gives zero bytes of the field's full width, the same bytes as a real
// 0. Fractions round towards minus infinity: 1000.75 goes out as 1000 (03 E8), but -0.5 as -1 (FF
// FF). The signed two-byte encoder also takes values above 32767, up to 65535, and refuses 65536
// and -65537.
INSTANTIATE_TEST_SUITE_P(BigEndianFields, BigEndianFieldsEncoders,
    ::testing::Values(
        EncoderCase {"u4", KorvCapture::Unsigned_To_4Bytes, 270000, bytes({0x00, 0x04, 0x1E, 0xB0})},
        EncoderCase {"u4_too_big", KorvCapture::Unsigned_To_4Bytes, 4294967296.0, QByteArray(4, '\0')},
        EncoderCase {"u4_negative", KorvCapture::Unsigned_To_4Bytes, -1, QByteArray(4, '\0')},
        EncoderCase {
            "u4_fraction", KorvCapture::Unsigned_To_4Bytes, 1000.75, bytes({0x00, 0x00, 0x03, 0xE8})},
        EncoderCase {"s4_minus_one", KorvCapture::Signed_To_4Bytes, -1, bytes({0xFF, 0xFF, 0xFF, 0xFF})},
        EncoderCase {"s4_too_small", KorvCapture::Signed_To_4Bytes, -4294967297.0, QByteArray(4, '\0')},
        EncoderCase {"u2_top", KorvCapture::Unsigned_To_2Bytes, 65535, bytes({0xFF, 0xFF})},
        EncoderCase {"u2", KorvCapture::Unsigned_To_2Bytes, 3402, bytes({0x0D, 0x4A})},
        EncoderCase {"u2_high_bit", KorvCapture::Unsigned_To_2Bytes_Arith, 33000, bytes({0x80, 0xE8})},
        EncoderCase {"u2_too_big", KorvCapture::Unsigned_To_2Bytes, 65536, QByteArray(2, '\0')},
        EncoderCase {"u2_negative", KorvCapture::Unsigned_To_2Bytes_Arith, -3, QByteArray(2, '\0')},
        EncoderCase {"s2_minus_one", KorvCapture::Signed_To_2Bytes, -1, bytes({0xFF, 0xFF})},
        EncoderCase {"s2_minus_half", KorvCapture::Signed_To_2Bytes, -0.5, bytes({0xFF, 0xFF})},
        EncoderCase {"s2_bottom", KorvCapture::Signed_To_2Bytes, -32768, bytes({0x80, 0x00})},
        EncoderCase {"s2_fraction", KorvCapture::Signed_To_2Bytes, 300.5, bytes({0x01, 0x2C})},
        EncoderCase {"s2_top", KorvCapture::Signed_To_2Bytes, 65535, bytes({0xFF, 0xFF})},
        EncoderCase {"s2_too_big", KorvCapture::Signed_To_2Bytes, 65536, QByteArray(2, '\0')},
        EncoderCase {"s2_too_small", KorvCapture::Signed_To_2Bytes, -65537, QByteArray(2, '\0')},
        EncoderCase {"long", long4, 65536, bytes({0x00, 0x01, 0x00, 0x00})},
        EncoderCase {"long_top", long4, 2147483647, bytes({0x7F, 0xFF, 0xFF, 0xFF})},
        EncoderCase {"long_negative", long4, -1, QByteArray(4, '\0')}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
