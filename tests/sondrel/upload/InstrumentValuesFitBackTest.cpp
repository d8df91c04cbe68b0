/*
 * Checks the encoders that turn values into the bytes of a record, at the ends of each field and
 * just past them. A table of cases, each one encoder call with either the expected bytes or the
 * expected refusal, drives a parameterised test. The scaled encoders send value x scale + offset,
 * rounded to a whole number, and a value that does not fit raises UploadFailure with a reason. Two
 * further tests decode wire values near the ends and encode them again, and build a whole record
 * to see the field named in the reason.
 */
#include "UploadFixture.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace DecodeMod;

// An encoder of the record road at one end of its field: the bytes it writes (hex), or, when the
// value is refused, the reason it gives.
struct EdgeCase
{
    // Ends up in the name of the generated test through edgeName.
    const char* name;
    // Held as a function because the call may throw, and that has to happen inside the test body,
    // where it is caught, not while the table is being built.
    std::function<QByteArray()> encode;
    // Null means the value must be refused, and refusal then has to hold the reason; otherwise
    // refusal is not looked at.
    const char* bytes;
    const char* refusal = nullptr;
};

// In the cases below a single with a fraction goes out by its shortest decimal while that fits:
// 4294.966796875 reads 4294.967 and is sent as 4294967000, FFFFFED8. At the field's end its own
// value takes over: 4294.96728515625 x 1000000 rounds to 4294967285, FFFFFFF5. A whole single goes
// out exactly, 4294967040 as FFFFFF00. A 32-bit field takes -2147483648 to 4294967295, so the
// signed and the unsigned range both fit.
class InstrumentValuesFitBack : public testing::TestWithParam<EdgeCase>
{
};

TEST_P(InstrumentValuesFitBack, EachEndOfTheFieldTakesWhatItHolds)
{
    // The whole-number cases need arithmetic wider than 32 bits: 2147483647 x 2 + 1 = 4294967295
    // must come out as FFFFFFFF, and one more must be refused, not wrapped to 0.
    const EdgeCase& c = GetParam();
    if (c.bytes) {
        // Both sides are compared as spaced hex, so a mismatch prints in a readable form.
        EXPECT_EQ(c.encode().toHex(' '), hex(c.bytes).toHex(' '));
        return;
    }
    // Returning bytes is itself the failure here. An exception of another type is not caught and
    // is reported by GoogleTest.
    try {
        const QByteArray sent = c.encode();
        ADD_FAILURE() << "sent " << sent.toHex(' ').toStdString();
    } catch (const UploadFailure& failure) {
        // The reason quotes the number before rounding, to 15 significant digits:
        // -2147447998.046875 - 35873 reads -2147483871.04688.
        EXPECT_EQ(failure.reason, QLatin1String(c.refusal));
    }
}

// GoogleTest needs these names to be unique within a suite and made of letters, digits and
// underscores, so a new case must keep to that.
std::string edgeName(const testing::TestParamInfo<EdgeCase>& info)
{
    return info.param.name;
}

// Singles at the largest and least whole number of a 32-bit field, the next single inside and the
// next outside. Where a single's shortest decimal passes the field's end and the single does not
// (4294.96728515625 is 4294.9673 at its shortest), the single's own value goes out.
INSTANTIATE_TEST_SUITE_P(Singles, InstrumentValuesFitBack,
    testing::Values(EdgeCase {"hertz_largest_single",
                        [] { return SingleToBytes(4294.96728515625f, 1000000, 0); }, "FFFFFFF5"},
        EdgeCase {
            "hertz_inside_largest", [] { return SingleToBytes(4294.966796875f, 1000000, 0); }, "FFFFFED8"},
        EdgeCase {"hertz_past_largest", [] { return SingleToBytes(4294.9677734375f, 1000000, 0); }, nullptr,
            "4294967773.4375 does not fit 32 bits"},
        EdgeCase {
            "hertz_least_single", [] { return SingleToBytes(-2147.483642578125f, 1000000, 0); }, "80000030"},
        EdgeCase {
            "hertz_inside_least", [] { return SingleToBytes(-2147.4833984375f, 1000000, 0); }, "800000F8"},
        EdgeCase {"hertz_past_least", [] { return SingleToBytes(-2147.48388671875f, 1000000, 0); }, nullptr,
            "-2147483886.71875 does not fit 32 bits"},
        // A field whose offset brings its least value to a single whose shortest form passes it.
        EdgeCase {"offset_least_single", [] { return SingleToBytes(-2147.44775390625f, 1000000, -35873); },
            "80000015"},
        EdgeCase {"offset_past_least", [] { return SingleToBytes(-2147.447998046875f, 1000000, -35873); },
            nullptr, "-2147483871.04688 does not fit 32 bits"},
        EdgeCase {"level_offset_largest_single",
            [] { return SingleToBytes(4294.697265625f, 1000000, 270000); }, "FFFFFFE2"},
        EdgeCase {"level_largest", [] { return SingleToBytes(4294697.0f, 1000, 270000); }, "FFFFFED8"},
        EdgeCase {"level_inside_largest", [] { return SingleToBytes(4294696.5f, 1000, 270000); }, "FFFFFCE4"},
        EdgeCase {"level_past_largest", [] { return SingleToBytes(4294697.5f, 1000, 270000); }, nullptr,
            "4294967500 does not fit 32 bits"},
        EdgeCase {"level_least", [] { return SingleToBytes(-2147753.5f, 1000, 270000); }, "80000094"},
        EdgeCase {"level_inside_least", [] { return SingleToBytes(-2147753.25f, 1000, 270000); }, "800001C0"},
        EdgeCase {"level_past_least", [] { return SingleToBytes(-2147753.75f, 1000, 270000); }, nullptr,
            "-2147483750 does not fit 32 bits"},
        EdgeCase {"rho_largest", [] { return SingleToBytes(65537.0f, 65535, 0); }, "FFFFFFFF"},
        EdgeCase {"rho_inside_largest", [] { return SingleToBytes(65536.9921875f, 65535, 0); }, "FFFFFD70"},
        EdgeCase {"rho_past_largest", [] { return SingleToBytes(65537.0078125f, 65535, 0); }, nullptr,
            "4294967806.99219 does not fit 32 bits"},
        EdgeCase {"rho_least_tie_to_even", [] { return SingleToBytes(-32768.5f, 65535, 0); }, "80000000"},
        EdgeCase {"rho_past_least", [] { return SingleToBytes(-32768.50390625f, 65535, 0); }, nullptr,
            "-2147483903.49609 does not fit 32 bits"},
        EdgeCase {"whole_largest", [] { return SingleToBytes(4294967040.0f, 1, 0); }, "FFFFFF00"},
        EdgeCase {"whole_past_largest", [] { return SingleToBytes(4294967296.0f, 1, 0); }, nullptr,
            "4294967296 does not fit 32 bits"},
        EdgeCase {"whole_past_least", [] { return SingleToBytes(-2147483904.0f, 1, 0); }, nullptr,
            "-2147483904 does not fit 32 bits"},
        EdgeCase {
            "frequency_error_largest", [] { return SingleToBytes(4293967104.0f, 1, 1000000); }, "FFFFFF40"},
        EdgeCase {"frequency_error_past_least", [] { return SingleToBytes(-2148483840.0f, 1, 1000000); },
            nullptr, "-2147483840 does not fit 32 bits"},
        EdgeCase {"not_a_number",
            [] { return SingleToBytes(std::numeric_limits<float>::quiet_NaN(), 1000000, 0); }, nullptr,
            "NaN does not fit 32 bits"},
        EdgeCase {"infinite",
            [] { return SingleToBytes(std::numeric_limits<float>::infinity(), 1000, 270000); }, nullptr,
            "Inf does not fit 32 bits"},
        EdgeCase {"minus_infinite",
            [] { return SingleToBytes(-std::numeric_limits<float>::infinity(), 1, 0); }, nullptr,
            "-Inf does not fit 32 bits"}),
    edgeName);

// The other encoders of the record road at the ends of their fields: a whole number is exact, a
// single widened to a double is its own value already, and a text keeps its own digits, even
// where a single's shortest form reads them.
INSTANTIATE_TEST_SUITE_P(OtherEncoders, InstrumentValuesFitBack,
    testing::Values(EdgeCase {"long_largest", [] { return LongToBytes(2147483647, 2, 1); }, "FFFFFFFF"},
        EdgeCase {"long_past_largest", [] { return LongToBytes(2147483647, 2, 2); }, nullptr,
            "4294967296 does not fit 32 bits"},
        EdgeCase {"long_least", [] { return LongToBytes(-2147483647, 1, -1); }, "80000000"},
        EdgeCase {"long_past_least", [] { return LongToBytes(-2147483648, 1, -1); }, nullptr,
            "-2147483649 does not fit 32 bits"},
        EdgeCase {"scaled16_largest_single", [] { return ScaledIntBytes(655.35f, 100, 0); }, "FFFF"},
        EdgeCase {"scaled16_inside_largest", [] { return ScaledIntBytes(655.34f, 100, 0); }, "FFFE"},
        EdgeCase {"scaled16_past_largest", [] { return ScaledIntBytes(655.36f, 100, 0); }, nullptr,
            "65535.9985351562 does not fit 16 bits"},
        EdgeCase {"scaled16_least_single", [] { return ScaledIntBytes(-327.68f, 100, 0); }, "8000"},
        EdgeCase {"scaled16_inside_least", [] { return ScaledIntBytes(-327.67f, 100, 0); }, "8001"},
        EdgeCase {"scaled16_past_least", [] { return ScaledIntBytes(-327.69f, 100, 0); }, nullptr,
            "-32769.0002441406 does not fit 16 bits"},
        EdgeCase {"scaled16_level_largest", [] { return ScaledIntBytes(62.142f, 250, 50000); }, "FFFF"},
        EdgeCase {"scaled16_level_past_largest", [] { return ScaledIntBytes(62.142002f, 250, 50000); },
            nullptr, "65535.5005264282 does not fit 16 bits"},
        EdgeCase {"scaled16_not_a_number", [] { return ScaledIntBytes(std::nan(""), 250, 50000); }, nullptr,
            "NaN does not fit 16 bits"},
        EdgeCase {"byte_largest_single", [] { return ValueToByte(255.49998f); }, "FF"},
        EdgeCase {"byte_past_largest_tie", [] { return ValueToByte(255.5f); }, nullptr,
            "255.5 does not fit one byte"},
        EdgeCase {"byte_least_tie_to_even", [] { return ValueToByte(-0.5f); }, "00"},
        EdgeCase {"byte_past_least", [] { return ValueToByte(-0.50000006f); }, nullptr,
            "-0.500000059604645 does not fit one byte"},
        EdgeCase {
            "byte_infinite", [] { return ValueToByte(HUGE_VAL); }, nullptr, "Inf does not fit one byte"},
        EdgeCase {"int16_largest", [] { return IntToBytes(32767); }, "7FFF"},
        EdgeCase {"int16_least", [] { return IntToBytes(-32768); }, "8000"},
        EdgeCase {"text_keeps_its_digits_past_largest",
            [] { return TextToLongBytes("4294.9673", {}, 1000000, 0); }, nullptr,
            "4294967300 does not fit 32 bits"},
        EdgeCase {"text_largest", [] { return TextToLongBytes("4294.967295", {}, 1000000, 0); }, "FFFFFFFF"},
        EdgeCase {"text_least", [] { return TextToLongBytes("-2147.483648", {}, 1000000, 0); }, "80000000"},
        EdgeCase {"text16_largest", [] { return TextToIntBytes("655.35", {}, 100, 0); }, "FFFF"},
        EdgeCase {"text16_past_least", [] { return TextToIntBytes("-327.69", {}, 100, 0); }, nullptr,
            "-32769 does not fit 16 bits"},
        EdgeCase {"text_byte_largest", [] { return TextToByte("255.4", {}); }, "FF"},
        EdgeCase {"text_byte_past_least", [] { return TextToByte("-0.6", {}); }, nullptr,
            "-0.6 does not fit one byte"}),
    edgeName);

// Whatever a frequency or reflection field's 32 bits carried, the single a record decodes it into
// goes back into them: the first and last 4096 wire values, decoded as the records decode them
// (wire / scale, held in a single).
TEST(InstrumentValuesFitBackWire, EveryWireValueNearTheEndsGoesBackWithinASinglesStep)
{
    struct Field
    {
        const char* name;
        double scale;
        // A negative least also marks the field as signed when the bytes are read back.
        qint64 least;
        qint64 most;
    };
    constexpr qint64 Span = 4096;
    for (const Field& field :
        {Field {"hertz", 1000000, 0, 4294967295}, Field {"signed hertz", 1000000, -2147483648, 2147483647},
            Field {"reflection", 65535, 0, 4294967295}}) {
        // The first range starts at the least value and the second stops at the largest, with both
        // ends included.
        for (const auto& [from, to] :
            {std::pair {field.least, field.least + Span}, std::pair {field.most - Span, field.most}}) {
            // A 64-bit counter can step past 4294967295 and end the loop; an unsigned 32-bit one
            // would wrap to 0 there.
            for (qint64 wire = from; wire <= to; ++wire) {
                // Divided as a double and narrowed once, so this is the single nearest to the
                // quotient: 4294967295 / 1000000 becomes 4294.96728515625.
                const float decoded = float(double(wire) / field.scale);
                // The wire value lies within half a step of the single, the value sent within one.
                const double step = double(std::nextafter(std::fabs(decoded), HUGE_VALF) - std::fabs(decoded))
                    * field.scale;
                try {
                    const QByteArray sent = SingleToBytes(decoded, field.scale, 0);
                    // The highest byte comes first. Each goes through quint8 because a plain char
                    // of FF may be negative and would set all the upper bits when widened.
                    const quint32 bits = quint32(quint8(sent[0])) << 24 | quint32(quint8(sent[1])) << 16
                        | quint32(quint8(sent[2])) << 8 | quint32(quint8(sent[3]));
                    // The same bits stand for two numbers: 80000000 is -2147483648 in a signed
                    // field and 2147483648 in an unsigned one.
                    const qint64 back = field.least < 0 ? qint64(qint32(bits)) : qint64(bits);
                    // Singles between 4096 and 8192 lie 1/2048 apart, about 488 hertz at this
                    // scale, and that is the tolerance at the top; 4294967295 comes back as
                    // 4294967285. Near zero the step all but vanishes, and the added 1 allows for
                    // rounding to a whole number.
                    ASSERT_LE(std::abs(double(back - wire)), step + 1) << field.name << " " << wire;
                } catch (const UploadFailure& failure) {
                    // A number that came out of the field has to fit it again, so a refusal is an
                    // error here. FAIL leaves the test at the first one, which keeps thousands of
                    // values from each reporting it.
                    FAIL() << field.name << " " << wire << ": " << failure.reason.toStdString();
                }
            }
        }
    }
}

// A record holding what no field takes names the field and sends nothing.
TEST(InstrumentValuesFitBackWire, ANonFiniteValueOfARecordIsRefusedByItsField)
{
    sondrel::PlotRecordHeader header;
    header.Kind = 0;
    header.RecordLength = 4460;
    header.DataPoints = 517;
    for (const float value :
        {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        // A new record for each value, so StartFrequency is the one field that differs from the
        // defaults.
        sondrel::VnaRecord record;
        record.StartFrequency = value;
        try {
            UpLoadVNAFromRecord(header, record);
            ADD_FAILURE() << "a record was built of " << value;
        } catch (const UploadFailure& failure) {
            // The field's name stands in front of the encoder's own reason. The test uses isnan
            // because NaN compares unequal even to itself.
            EXPECT_EQ(failure.reason,
                QStringLiteral("StartFrequency %1 does not fit 32 bits")
                    .arg(std::isnan(value) ? "NaN" : "Inf"));
        }
    }
}

} // namespace
