/*
 * Checks the encoder that turns a trace header with its magnitudes and phases into the record sent
 * to an instrument: a fixed part and a list of points. One test compares a complete sample with a
 * known record. The table tests then change a few header fields of a fresh sample and compare just
 * the bytes concerned, while others cover record length, point figures, refused headers and fields
 * sent as zeros. Byte positions are counted from 1, and both ends of a range are included.
 */
#include "UploadGolden.h"
#include "UploadSamples.h"

#include <CaUploadRecord.h>
#include <SaTraceLayout.h>
#include <functional>
#include <gtest/gtest.h>

using KorvCapture::CA_Upload_Record;

namespace {

class CaUploadRecordTest : public ::testing::Test
{
protected:
    // Upload_Layout is shared state, so it's filled before each test; the parameterised fixtures
    // inherit this step.
    void SetUp() override { KorvCapture::Set_SA_Layout(10, Upload_Layout, {}); }

    // The header and fixed part followed by every point, as the instrument receives them.
    static std::optional<QByteArray> wholeRecord(const SampleTrace& sample)
    {
        const auto record = CA_Upload_Record(sample.header, sample.magnitudes, sample.phases);
        // A refusal is passed on as an empty optional, so callers must know that the encoder
        // accepts the sample before they dereference the result.
        if (!record) {
            return std::nullopt;
        }
        QByteArray bytes = record->fixedPart;
        for (const QByteArray& point : record->points) {
            bytes += point;
        }
        return bytes;
    }
};

TEST_F(CaUploadRecordTest, ReturnLossTraceOfFamily16MatchesTheInstrumentsRecord)
{
    const SampleTrace sample = returnLossSample();
    const auto record = CA_Upload_Record(sample.header, sample.magnitudes, sample.phases);
    ASSERT_TRUE(record);
    // The sizes are checked ahead of the content: 314 fixed bytes and 130 points of 8 bytes make
    // 1354 bytes in all.
    EXPECT_EQ(record->fixedPart.size(), 314);
    ASSERT_EQ(record->points.size(), 130);
    for (const QByteArray& point : record->points) {
        EXPECT_EQ(point.size(), 8);
    }
    EXPECT_EQ(*wholeRecord(sample), returnLossSampleRecord())
        << differences(*wholeRecord(sample), returnLossSampleRecord());
}

class CaUploadRecordField : public CaUploadRecordTest, public ::testing::WithParamInterface<FieldCase>
{
};

TEST_P(CaUploadRecordField, IsEncodedAsTheTableSays)
{
    const FieldCase& c = GetParam();
    SampleTrace sample = returnLossSample();
    // The change is applied to a fresh sample before encoding, so no case sees the edits of
    // another and any field it leaves alone keeps the sample's value.
    c.change(sample.header);
    const auto record = CA_Upload_Record(sample.header, sample.magnitudes, sample.phases);
    ASSERT_TRUE(record) << c.what;
    EXPECT_EQ(at(record->fixedPart, c.first, c.last).toHex(' '), c.expected.toHex(' ')) << c.what;
}

// Family and firmware are set together because the pair decides which fields exist, where they sit
// and how they are scaled.
void family(TraceHeader& h, qint16 family, const char* firmware)
{
    h.InstrumentFamily = family;
    h.FirmwareVersion = firmware;
}

// Return-loss levels go out as positive thousandths of a dB. A bottom of -70 is held at -60 for
// family 17 and sent as 60000, but held at -54 for family 12 and sent as 54000; a top above 0 has
// no such form and becomes 0. For mode 7 the output power picks the mode byte, 33 at +6 dBm and 34
// at -30. A dBmV limit is first lowered by 47, so 17 becomes -30 dBm and is sent as 30000.
INSTANTIATE_TEST_SUITE_P(CaUploadRecord, CaUploadRecordField,
    ::testing::Values(FieldCase {"positive top is 0", [](TraceHeader& h) { h.ScaleMax = 3; }, 56, 59, Golden().u32(0)},
        FieldCase {"bottom floored at -60", [](TraceHeader& h) { family(h, 17, "4.20"), h.ScaleMin = -70; }, 60, 63,
            Golden().u32(60000)},
        FieldCase {"bottom floored at -54", [](TraceHeader& h) { family(h, 12, "1.00"), h.ScaleMin = -70; }, 60, 63,
            Golden().u32(54000)},
        FieldCase {"VSWR limit 0 sends 1",
            [](TraceHeader& h) {
                // A standing wave ratio can't be below 1, so a limit of 0 is raised to 1 and sent
                // as 1000 thousandths.
                h.MeasMode = 1;
                h.LimitValue = 0;
            },
            76, 79, Golden().u32(1000)},
        FieldCase {"VSWR top limited to 65.53",
            [](TraceHeader& h) {
                // Unlimited, 99 would be sent as 99000; the top is held at 65.53, which gives
                // 65530.
                h.MeasMode = 1;
                h.ScaleMax = 99;
            },
            56, 59, Golden().u32(65530)},
        FieldCase {"insertion loss at +6 dBm", [](TraceHeader& h) { h.MeasMode = 7, h.PowerOutput = 6; }, 3, 3,
            Golden().u8(33)},
        FieldCase {"insertion gain at -30 dBm", [](TraceHeader& h) { h.MeasMode = 7, h.PowerOutput = -30; }, 3, 3,
            Golden().u8(34)},
        FieldCase {"distance VSWR mode byte", [](TraceHeader& h) { h.MeasDomain = 1, h.MeasMode = 1; }, 3, 3,
            Golden().u8(17)},
        FieldCase {"two-port top, limit and segment",
            [](TraceHeader& h) {
                // Two-port levels are sent as their distance below 100 dB: 100 - (-2) is 102, sent
                // as 102000. The -5 used for limit and segment becomes 105. The limit carries it
                // in thousandths as 105000, but the segment has just 16 bits, at most 65535, and
                // so carries hundredths, 10500.
                h.MeasMode = 66;
                h.ScaleMax = -2;
                h.LimitValue = -5;
                h.LimitSegments[0].StartAmp = -5;
            },
            56, 59, Golden().u32(102000)},
        FieldCase {"two-port limit", [](TraceHeader& h) { h.MeasMode = 66, h.LimitValue = -5; }, 76, 79,
            Golden().u32(105000)},
        FieldCase {"two-port segment amplitude", [](TraceHeader& h) { h.MeasMode = 66, h.LimitSegments[0].StartAmp = -5; },
            86, 87, Golden().u16(10500)},
        FieldCase {"dBmV limit taken to dBm", [](TraceHeader& h) { h.AmplitudeUnit = 2, h.LimitValue = 17; }, 76, 79,
            Golden().u32(30000)},
        FieldCase {"family-30 distance segment in 0.1 um steps",
            [](TraceHeader& h) {
                // In steps of 0.1 um a distance of 12.5 m is 12.5 x 10000000, or 125000000. The
                // frequency case after this one takes 2.5 as GHz: 2500000000 Hz in units of 10 Hz
                // is 250000000.
                family(h, 30, "1.20");
                h.MeasDomain = 1;
                h.LimitSegments[0].StartFreq = 12.5;
            },
            82, 85, Golden().u32(125000000)},
        FieldCase {"family-30 frequencies in GHz", [](TraceHeader& h) { family(h, 30, "1.20"), h.StartFrequency = 2.5; },
            44, 47, Golden().u32(250000000)},
        FieldCase {"without the multiplier, Hz",
            [](TraceHeader& h) {
                // Version 4.15 comes before 4.2, where the multiplier starts, so 100 MHz is sent
                // in plain Hz.
                h.FirmwareVersion = "4.15";
                h.StartFrequency = 100;
            },
            44, 47, Golden().u32(100000000)},
        FieldCase {"metres and segmented limit in status byte 3",
            [](TraceHeader& h) {
                h.DistanceUnit = 1;
                h.LimitStatus = 4;
                h.CalStatus = 0;
                h.ICalStatus = 1;
            },
            184, 184, Golden().u8(128 + 64 + 16)},
        FieldCase {"distance set-up",
            [](TraceHeader& h) {
                // Distances are sent in steps of 1/100000, so 1.5 becomes 150000 and 30 becomes
                // 3000000. Velocity and insertion loss are set too, but their bytes, 170 to 177,
                // are outside the range compared here.
                h.MeasDomain = 1;
                h.StartDistance = 1.5;
                h.StopDistance = 30;
                h.PropVelocity = 0.5;
                h.InsertionLoss = 0.25;
            },
            150, 157, Golden().u32(150000).u32(3000000)},
        FieldCase {"velocity and insertion loss",
            [](TraceHeader& h) {
                h.PropVelocity = 0.5;
                h.InsertionLoss = 0.25;
            },
            170, 177, Golden().u32(50000).u32(25000)},
        FieldCase {"window code 3", [](TraceHeader& h) { h.DtfWindow = 3; }, 185, 185, Golden().u8(17)},
        FieldCase {"family 22 from 2.18 has the position tail", [](TraceHeader& h) { family(h, 22, "2.18"); }, 186, 198,
            Golden().u8(1).u16(2).s32(12300000).s32(-33500000).u16(100)},
        FieldCase {"family 22 at 2.10: zeros from 189", [](TraceHeader& h) { family(h, 22, "2.10"); }, 186, 314,
            Golden().u8(1).u16(2).zeros(126)},
        FieldCase {"family 12: status bytes at 178", [](TraceHeader& h) { family(h, 12, "1.00"); }, 178, 181,
            Golden().u8(1).u8(0).u8(33).u8(0)},
        FieldCase {"family 30: waveguide and smoothing",
            [](TraceHeader& h) {
                // The waveguide loss takes bytes 199 to 202, the cutoff 203 to 206 and the
                // smoothing 207, directly behind the position tail. Loss and cutoff are multiplied
                // by 100000: 0.02 gives 2000 and 6.5 gives 650000.
                family(h, 30, "1.15");
                h.WaveguideInsertLoss = 0.02;
                h.WaveguideCutoffFreq = 6.5;
                h.Smoothing = 3;
            },
            186, 207, Golden().u8(1).u16(2).s32(12300000).s32(-33500000).u16(100).u32(2000).u32(650000).u8(3)}));

// Decimals scaled to whole units are rounded down as the decimals they are: 0.57 x 100000 is
// 57000, not 56999.999… floored.
INSTANTIATE_TEST_SUITE_P(EncodersKeepEveryHundredth, CaUploadRecordField,
    ::testing::Values(FieldCase {"velocity and loss x.x7 and x.x3",
                          [](TraceHeader& h) {
                              h.PropVelocity = 0.57;
                              h.InsertionLoss = 1.13;
                          },
                          170, 177, Golden().u32(57000).u32(113000)},
        FieldCase {"distances x.x9 and x.x5",
            [](TraceHeader& h) {
                h.MeasDomain = 1;
                h.StartDistance = 0.29;
                h.StopDistance = 4.35;
            },
            150, 157, Golden().u32(29000).u32(435000)},
        FieldCase {"frequency x.x1 in Hz",
            [](TraceHeader& h) {
                // The expected value is the whole 4100000 Hz. One hertz less would mean that 4.1
                // had been scaled as its nearest binary fraction and then cut off.
                h.FirmwareVersion = "4.15";
                h.StartFrequency = 4.1;
            },
            44, 47, Golden().u32(4100000)},
        FieldCase {"negative latitude",
            [](TraceHeader& h) { family(h, 22, "2.18"), h.GpsLatitudeDeg = -1.14; }, 186, 198,
            Golden().u8(1).u16(2).s32(-1140000).s32(-33500000).u16(100)},
        FieldCase {"waveguide x.x7 and x.x3",
            [](TraceHeader& h) {
                family(h, 30, "1.15");
                h.WaveguideInsertLoss = 0.57;
                h.WaveguideCutoffFreq = 1.13;
                h.Smoothing = 3;
            },
            186, 207,
            Golden().u8(1).u16(2).s32(12300000).s32(-33500000).u16(100).u32(57000).u32(113000).u8(3)}));

// The trace's decimals scaled exactly and rounded down: 15 significant digits, negatives, steps.
INSTANTIATE_TEST_SUITE_P(ExactDecimalEncoders, CaUploadRecordField,
    ::testing::Values(FieldCase {"velocity and loss of fifteen digits",
                          [](TraceHeader& h) {
                              // Scaled by 100000 the loss is 1814999.9999, and it must come out as
                              // 1814999; rounding to the nearest unit would give 1815000.
                              h.PropVelocity = 0.12345499999999;
                              h.InsertionLoss = 18.149999999999;
                          },
                          170, 177, Golden().u32(12345).u32(1814999)},
        FieldCase {"distances of one and six decimals",
            [](TraceHeader& h) {
                // 0.000015 x 100000 is 1.5, which goes out as 1.
                h.MeasDomain = 1;
                h.StartDistance = 0.1;
                h.StopDistance = 0.000015;
            },
            150, 157, Golden().u32(10000).u32(1)},
        FieldCase {"frequency a hair below its next hertz",
            [](TraceHeader& h) {
                // This is 1000000000.9995 Hz, and the fraction is dropped however close it is to
                // the next hertz.
                h.FirmwareVersion = "4.15";
                h.StartFrequency = 1000.0000009995;
            },
            44, 47, Golden().u32(1000000000)},
        FieldCase {"frequency in steps of ten hertz",
            [](TraceHeader& h) {
                // With the multiplier the frequency is 100000000.99999 steps of 10 Hz, so
                // 100000000 is sent. Rounding down also holds for negative values: the latitude in
                // the next case is -1234567.89 millionths of a degree and goes out as -1234568,
                // away from zero.
                h.FirmwareVersion = "4.2";
                h.FreqMultiplier = 10;
                h.StartFrequency = 1000.0000099999;
            },
            44, 47, Golden().u32(100000000)},
        FieldCase {"negative latitude of fifteen digits",
            [](TraceHeader& h) { family(h, 22, "2.18"), h.GpsLatitudeDeg = -1.23456789012345; }, 186, 198,
            Golden().u8(1).u16(2).s32(-1234568).s32(-33500000).u16(100)}));

struct LengthCase
{
    qint16 family;
    const char* firmware;
    qint16 points;
    // Empty means that no record can be made for this family, firmware and point count; fixedBytes
    // is then not looked at.
    std::optional<quint16> word;
    int fixedBytes;
};

class CaUploadRecordLength : public CaUploadRecordTest, public ::testing::WithParamInterface<LengthCase>
{
};

TEST_P(CaUploadRecordLength, WordAndFixedPartFollowFamilyAndFirmware)
{
    const LengthCase& c = GetParam();
    SampleTrace sample = returnLossSample();
    family(sample.header, c.family, c.firmware);
    sample.header.NumPoints = c.points;
    // The length function and the encoder must agree: both accept a header or both refuse it, and
    // the word returned here has to be the one in the record's first two bytes.
    EXPECT_EQ(KorvCapture::CA_Record_Length_Word(sample.header), c.word);
    const auto record = CA_Upload_Record(sample.header, sample.magnitudes, sample.phases);
    ASSERT_EQ(record.has_value(), c.word.has_value());
    if (record) {
        EXPECT_EQ(at(record->fixedPart, 1, 2), Golden().u16(*c.word).bytes());
        EXPECT_EQ(record->fixedPart.size(), c.fixedBytes);
        EXPECT_EQ(record->points.size(), c.points);
    }
}

// The length word isn't simply the size of the record: family 17 with 517 points sends 4386,
// although 314 + 517 x 8 is 4450. The fixed part grows with the firmware, for family 23 from 250
// bytes at 1.80 to 314 at 1.81, and for family 19 from 215 at 1.58 to 314 at 1.60.
INSTANTIATE_TEST_SUITE_P(CaUploadRecord, CaUploadRecordLength,
    ::testing::Values(LengthCase {16, "4.20", 259, 2386, 314}, LengthCase {24, "1.00", 401, 2004, 314},
        LengthCase {17, "4.20", 517, 4386, 314}, LengthCase {30, "1.20", 259, 2322, 314},
        LengthCase {31, "1.10", 130, 1290, 313}, LengthCase {22, "1.70", 130, 1290, 250},
        LengthCase {23, "1.81", 130, 1290, 314}, LengthCase {23, "1.80", 130, 1290, 250},
        LengthCase {19, "1.58", 517, 4323, 215}, LengthCase {19, "1.60", 130, 1227, 314},
        LengthCase {12, "1.00", 259, 2259, 215},
        // No record: a point count outside the table, 401 points outside its families, an
        // unknown family.
        LengthCase {16, "4.20", 200, std::nullopt, 0}, LengthCase {30, "1.20", 401, std::nullopt, 0},
        LengthCase {12, "1.00", 401, std::nullopt, 0}, LengthCase {13, "1.00", 130, std::nullopt, 0}));

TEST_F(CaUploadRecordTest, PointsAreReflectionOrRatioFiguresByMode)
{
    struct Case
    {
        qint16 mode;
        double value;
        quint32 sent;
    };
    // Reflection modes send thousandths of the reflection coefficient. A return loss of -20 dB is
    // 0.1, so 100; a VSWR of 1.5 is 0.5 / 2.5 = 0.2, so 200. Cable loss counts twice, there and
    // back, so -10 also gives 100. Modes 7 and 66 have scales of their own, and the same -20 gives
    // 1000000 and 1000. The phase is in tenths of a degree, 12.5 giving 125.
    for (const Case& c : {Case {0, -20, 100}, Case {1, 1.5, 200}, Case {6, -10, 100}, Case {7, -20, 1000000},
             Case {66, -20, 1000}}) {
        SampleTrace sample = returnLossSample();
        sample.header.MeasMode = c.mode;
        sample.magnitudes[5] = c.value;
        sample.phases[5] = 12.5;
        const auto record = CA_Upload_Record(sample.header, sample.magnitudes, sample.phases);
        ASSERT_TRUE(record) << c.mode;
        EXPECT_EQ(record->points[5].toHex(' '), Golden().u32(c.sent).s32(125).bytes().toHex(' ')) << c.mode;
    }
}

TEST_F(CaUploadRecordTest, FieldsThatCannotBeEncodedStopTheRecord)
{
    // Calibration kind and smoothing have one byte each, so values outside 0 to 255 are refused
    // instead of being cut down. Families 22 and 23 choose their record by firmware number, which
    // fails for text such as "V1.9" or an empty string. The last case would divide the frequency
    // by zero.
    const std::vector<std::pair<const char*, std::function<void(TraceHeader&)>>> cases {
        {"calibration kind above 255", [](TraceHeader& h) { h.CalibrationKind = 256; }},
        {"negative calibration kind", [](TraceHeader& h) { h.CalibrationKind = -1; }},
        {"family 23 with a firmware that is no number", [](TraceHeader& h) { family(h, 23, "V1.9"); }},
        {"family 22 with an empty firmware", [](TraceHeader& h) { family(h, 22, ""); }},
        {"smoothing above 255", [](TraceHeader& h) { family(h, 31, "1.20"), h.Smoothing = 300; }},
        {"no multiplier to divide by", [](TraceHeader& h) { h.FreqMultiplier = 0; }},
    };
    for (const auto& [what, change] : cases) {
        SampleTrace sample = returnLossSample();
        change(sample.header);
        EXPECT_FALSE(CA_Upload_Record(sample.header, sample.magnitudes, sample.phases)) << what;
    }
}

TEST_F(CaUploadRecordTest, FieldsOutOfTheirRangeGoOutAsZeros)
{
    SampleTrace sample = returnLossSample();
    sample.header.StopFrequency = 500000; // above 2^32 in 10-Hz units
    // A negative marker has no unsigned 16-bit form. Unlike the headers of the preceding test,
    // this one still yields a record, with zeros in the affected bytes.
    sample.header.MarkerPoint1 = -3;
    const auto record = CA_Upload_Record(sample.header, sample.magnitudes, sample.phases);
    ASSERT_TRUE(record);
    EXPECT_EQ(at(record->fixedPart, 48, 51), Golden().zeros(4).bytes());
    EXPECT_EQ(at(record->fixedPart, 64, 65), Golden().zeros(2).bytes());
}

} // namespace
