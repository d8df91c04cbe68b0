/*
 * Checks the spectrum upload record that SA_Upload_Record encodes from a trace header, its linked
 * trace and the levels. SetUp makes one good family 23 trace; a test changes some fields, calls
 * build and compares a stretch of bytes with a Golden sequence. Positions count from 1 and include
 * both ends. Most single fields are covered by tables of FieldCase rows, which run through one
 * parameterised test. Families 16 and 19, the carrier and interference pair, values kept from a
 * capture and refused input have tests of their own.
 */
#include "UploadGolden.h"

#include <CaptureGlobals.h>
#include <SaTraceLayout.h>
#include <SaUploadRecord.h>
#include <functional>
#include <gtest/gtest.h>

using KorvCapture::SaRecordRole;

namespace {

// With three points the usual record has 400 + 4 * 3 = 412 bytes, the first point at byte 401.
constexpr int Points = 3;

class SaUploadRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KorvCapture::Set_SA_Layout(10, Upload_Layout, {});
        // With no identity noted, the values kept from a capture do not apply to the test's trace.
        Captured_Trace_Identity = {};
        // Both headers are emptied here, not left to construction, because the last test calls
        // SetUp again for each of its cases.
        trace = {};
        linked = {};
        trace.InstrumentFamily = 23;
        trace.FirmwareVersion = "3.20";
        trace.MeasMode = 9;
        trace.NumPoints = Points;
        trace.StartFrequency = 100;
        trace.StopFrequency = 200;
        trace.ScaleMax = -10;
        trace.ScaleMin = -110;
        trace.TransmissionCal = QStringLiteral("100");
        trace.SubTitle = QStringLiteral("Carrier");
        linked.SubTitle = QStringLiteral("Interferer");
        levels = {-60, -50, -40};
        linkedLevels = {-70, -71, -72};
    }

    // The role decides which levels are encoded, the carrier's or the linked trace's, while both
    // headers are passed either way. The capture values are worked out anew from the trace in each
    // call, so a change to its stamp counts at once. No value comes back when a field cannot be
    // encoded.
    std::optional<QByteArray> build(SaRecordRole role = SaRecordRole::First)
    {
        const auto& points = role == SaRecordRole::First ? levels : linkedLevels;
        return KorvCapture::SA_Upload_Record(
            trace, linked, points, role, KorvCapture::SA_Capture_Values(trace));
    }

    TraceHeader trace;
    TraceHeader linked;
    std::array<double, Points> levels {};
    std::array<double, Points> linkedLevels {};
};

TEST_F(SaUploadRecordTest, SweepAndScaleOfAFamily23Trace)
{
    const auto record = build();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->size(), 400 + 4 * Points);
    EXPECT_EQ(at(*record, 1, 3), Golden().u16(1888).u8(48).bytes());
    // Start, stop, centre and span go out in Hz. The scale top is in thousandths of a dB above
    // -270, so -10 gives 260000; the last number is a tenth of the 100 dB span in thousandths,
    // 10000.
    EXPECT_EQ(at(*record, 44, 67).toHex(' '),
        Golden()
            .u32(100000000)
            .u32(200000000)
            .u32(150000000)
            .u32(100000000)
            .u32(260000)
            .u32(10000)
            .bytes()
            .toHex(' '));
}

class SaUploadRecordField : public SaUploadRecordTest, public ::testing::WithParamInterface<FieldCase>
{
};

TEST_P(SaUploadRecordField, IsEncodedAsTheTableSays)
{
    const FieldCase& c = GetParam();
    // The change is made on the good trace of SetUp, so a row names just the fields that matter to
    // its bytes.
    c.change(trace);
    const auto record = build();
    ASSERT_TRUE(record) << c.what;
    EXPECT_EQ(at(*record, c.first, c.last).toHex(' '), c.expected.toHex(' ')) << c.what;
}

void segmentsOn(TraceHeader& h, std::initializer_list<int> segments)
{
    for (const int n : segments) {
        // Segments are numbered from 1 in the tables and from 0 in the array.
        h.LimitSegments[size_t(n - 1)].SegmentOn = 1;
    }
}

INSTANTIATE_TEST_SUITE_P(SaUploadRecord, SaUploadRecordField,
    ::testing::Values(
        FieldCase {"family 22 divides by the scale factor",
            [](TraceHeader& h) {
                h.InstrumentFamily = 22;
                // 3000 MHz divided by 10 is 300 MHz, sent as 300000000.
                h.FreqScaleFactor = 10;
                h.StopFrequency = 3000;
            },
            48, 51, Golden().u32(300000000)},
        FieldCase {"family 23 does not",
            [](TraceHeader& h) {
                // Without the division 3000 MHz is 3000000000 Hz, more than a signed 32-bit number
                // can hold (2147483647), so the field has to be unsigned.
                h.FreqScaleFactor = 10;
                h.StopFrequency = 3000;
            },
            48, 51, Golden().u32(3000000000u)},
        FieldCase {"dBV limit taken to dBm",
            [](TraceHeader& h) {
                // At 50 ohms dBm lies 13 above dBV: -20 dBV is -7 dBm, sent as 263000.
                h.AmplitudeUnit = 1;
                h.LimitValue = -20;
            },
            80, 83, Golden().u32(263000)},
        FieldCase {"linear top of 1 V at 50 ohms",
            [](TraceHeader& h) {
                // 1 V across 50 ohms is 20 mW, or 13.01 dBm, hence 283010.
                h.MeasUnit = "V";
                h.ScaleMax = 1;
                h.ScaleMin = 0.001;
            },
            60, 63, Golden().u32(283010)},
        FieldCase {"limit bytes, segmented on",
            [](TraceHeader& h) {
                h.LimitStatus = 4;
                segmentsOn(h, {2, 5, 10});
            },
            278, 280, Golden().u8(229).u8(58).u8(64)},
        FieldCase {"limit bytes, single off: segments count as off",
            [](TraceHeader& h) {
                h.LimitStatus = 1;
                segmentsOn(h, {1});
            },
            278, 280, Golden().u8(164).u8(42).u8(0)},
        FieldCase {"limit bytes, single on",
            [](TraceHeader& h) {
                h.LimitStatus = 3;
                segmentsOn(h, {1, 6});
            },
            278, 280, Golden().u8(182).u8(106).u8(0)},
        FieldCase {"segment levels in offset form, frequencies by the scale factor",
            [](TraceHeader& h) {
                // Segment frequencies are divided by the factor for family 23 too, although its
                // sweep is not: 150 MHz goes out as 15000000 and 160 as 16000000. The levels -30
                // and -35 become 240000 and 235000.
                h.FreqScaleFactor = 10;
                h.LimitSegments[0] = {1, 150, -30, 160, -35};
            },
            84, 99, Golden().u32(15000000).u32(240000).u32(16000000).u32(235000)},
        FieldCase {"delta, preamplifier and settings bytes",
            [](TraceHeader& h) {
                // The settings byte at 277 has no 128 here, since that bit marks a dBm trace and
                // this amplitude unit is another one; the next row shows it set.
                h.MarkerOn2 = -1;
                h.MarkerDeltaRef3 = 1;
                h.PreampOn = 1;
                h.Detection = 3;
                h.AmplitudeUnit = 2;
                h.ChanPwrOn = -1;
                h.LinearUnitVolts = 1;
            },
            275, 277, Golden().u8(2).u8(4 + 32).u8(6 + 16 + 32)},
        FieldCase {"settings byte marks a dBm trace of the extended set", [](TraceHeader&) {}, 277, 277,
            Golden().u8(128)},
        FieldCase {"function byte",
            [](TraceHeader& h) {
                h.TraceMath = 2;
                h.MaxHold = 1.0;
                h.TransmissionCal = QStringLiteral("1");
                h.OccBwOn = 1;
            },
            314, 314, Golden().u8(2 + 4 + 16 + 64)},
        FieldCase {"impedance codes 1 and 2",
            [](TraceHeader& h) {
                h.ImpedanceCode = 2;
                // The loss goes out in thousandths of a dB, 0.5 as 500, and the scale factor after
                // it as the plain number 10.
                h.ImpedanceLoss = 0.5;
                h.FreqScaleFactor = 10;
            },
            315, 319, Golden().u8(18).u16(500).u16(10)},
        FieldCase {"75-ohm adapters send the 50-ohm byte", [](TraceHeader& h) { h.ImpedanceCode = 11; }, 315, 315,
            Golden().u8(0)},
        FieldCase {"firmware 3.20: position and status flag",
            [](TraceHeader& h) {
                // The 59 bytes are one blank, latitude and longitude in millionths of a degree,
                // the altitude, 25 blanks, the status flag at byte 378 and 22 more blanks.
                h.InstrumentFamily = 30;
                h.GpsLatitudeDeg = 12.3;
                h.GpsLongitudeDeg = -33.5;
                h.GpsAltitude = 100;
                h.SaStatusFlag = 7;
            },
            342, 400,
            Golden().blanks(1).s32(12300000).s32(-33500000).u16(100).blanks(25).u8(7).blanks(22)},
        FieldCase {"firmware 3.10: blanks",
            [](TraceHeader& h) {
                h.InstrumentFamily = 30;
                h.FirmwareVersion = "3.10";
                // Altitude and flag are set so that they would show among the blanks if this
                // firmware were sent them.
                h.GpsAltitude = 100;
                h.SaStatusFlag = 7;
            },
            342, 400, Golden().blanks(59)},
        FieldCase {"a point with a reference offset",
            [](TraceHeader& h) { h.RefLevelOffset = 5; }, 401, 404, Golden().u32(215000)},
        FieldCase {"limit of a linear display in watts",
            [](TraceHeader& h) {
                // 0.001 W is 0 dBm, which is 270000 in offset form.
                h.MeasUnit = "W";
                h.LimitValue = 0.001;
            },
            80, 83, Golden().u32(270000)}));

// Sums, halves and differences of the trace's decimals are taken in decimal: 0.3 - 0.1 is 0.2.
INSTANTIATE_TEST_SUITE_P(ExactDecimalEncoders, SaUploadRecordField,
    ::testing::Values(FieldCase {"sweep of one decimal",
                          [](TraceHeader& h) {
                              // In binary floating point 0.3 - 0.1 falls just short of 0.2, and
                              // cutting it to whole Hz could give 199999.
                              h.StartFrequency = 0.1;
                              h.StopFrequency = 0.3;
                          },
                          44, 59, Golden().u32(100000).u32(300000).u32(200000).u32(200000)},
        FieldCase {"sweep of fifteen digits",
            [](TraceHeader& h) {
                // Fractions of a Hz are dropped, not rounded: the start is 1000000000.9995 Hz and
                // goes out as 1000000000. The centre, 1000000001.499745, and the span, 1.00049,
                // are cut in the same way, after the sum and difference are taken from the full
                // decimals.
                h.StartFrequency = 1000.0000009995;
                h.StopFrequency = 1000.00000199999;
            },
            44, 59, Golden().u32(1000000000).u32(1000000001).u32(1000000001).u32(1)},
        FieldCase {"scale span of a tenth",
            [](TraceHeader& h) {
                // The top is 270 - 10.1 = 259.9, sent as 259900; the span of 100.2 has a tenth of
                // 10.02, sent as 10020.
                h.ScaleMax = -10.1;
                h.ScaleMin = -110.3;
            },
            60, 67, Golden().u32(259900).u32(10020)},
        FieldCase {"a point's level and offset summed in decimal",
            [](TraceHeader& h) { h.RefLevelOffset = 1.001; }, 401, 404, Golden().u32(211001)}));

TEST_F(SaUploadRecordTest, PointsInWattsAndVoltsAreTakenToDbm)
{
    // 0.001 W is 0 dBm and 0.002 W is 3.01 dBm, so the first two points become 270000 and 273010.
    levels = {0.001, 0.002, 0.01};
    trace.AmplitudeUnit = 5;
    auto record = build();
    ASSERT_TRUE(record);
    EXPECT_EQ(at(*record, 401, 408), Golden().u32(270000).u32(273010).bytes());
    levels[1] = 1;
    trace.AmplitudeUnit = 4;
    trace.ImpedanceCode = 10; // 75 ohms: 1 V is 11.249 dBm
    record = build();
    ASSERT_TRUE(record);
    EXPECT_EQ(at(*record, 405, 408), Golden().u32(281249).bytes());
}

TEST_F(SaUploadRecordTest, Family16HasTheShortLayout)
{
    trace.InstrumentFamily = 16;
    trace.Attenuation = 10;
    trace.Averaging = 4;
    trace.RefLevelOffset = 2;
    trace.OccBwPercent = 99;
    const auto record = build();
    ASSERT_TRUE(record);
    // The header is 321 bytes here instead of 400, so the points start at byte 322.
    EXPECT_EQ(record->size(), 321 + 4 * Points);
    EXPECT_EQ(at(*record, 252, 264), Golden().zeros(9).u32(10000).bytes());
    EXPECT_EQ(at(*record, 287, 291), Golden().u8(4).u32(272000).bytes());
    EXPECT_EQ(at(*record, 292, 321), Golden().blanks(30).bytes());
    // The reference offset is added to the point as in the longer layout: -60 + 2 is -58, sent as
    // 212000.
    EXPECT_EQ(at(*record, 322, 325), Golden().u32(210000 + 2000).bytes());
    EXPECT_EQ(at(*record, 283, 283), Golden().u8(0).bytes()); // no extended-set bit
}

TEST_F(SaUploadRecordTest, Family19UpTo158HasItsOwnLayout)
{
    trace.InstrumentFamily = 19;
    trace.FirmwareVersion = "1.58";
    trace.TriggerType = 2;
    trace.VideoTriggerLevel = 250000;
    const auto record = build();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->size(), 400 + 4 * Points);
    // The video trigger level goes out as it stands; it is not moved by 270 as levels in dBm are.
    EXPECT_EQ(at(*record, 306, 319), Golden().blanks(4).u8(2).u8(0).u32(0).u32(250000).bytes());
    EXPECT_EQ(at(*record, 320, 400), Golden().blanks(81).bytes());
}

TEST_F(SaUploadRecordTest, CarrierToInterferencePairCarriesBothSets)
{
    trace.CIMeasurement = 1.0;
    trace.LinkedTraceNumber = 5;
    trace.CarrierType = QStringLiteral("Narrowband FHSS");
    trace.CarrierPower = -20;
    trace.InterferenceNB = -80;
    trace.InterferenceWB = -90;
    trace.FreqRangeA = 1000;
    linked.FreqRangeA = 2000;
    // Both records come from the same two headers. The role alone picks the title, the frequency
    // range, the interference byte, the power beside it and the points.
    const auto first = build(SaRecordRole::First);
    const auto second = build(SaRecordRole::Second);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(at(*first, 26, 41), Golden().text("Carrier", 16, '\0').bytes());
    EXPECT_EQ(at(*second, 26, 41), Golden().text("Interferer", 16, '\0').bytes());
    EXPECT_EQ(at(*first, 320, 323), Golden().u32(1000).bytes());
    EXPECT_EQ(at(*second, 320, 323), Golden().u32(2000).bytes());
    // Byte 328 is the linked trace's number in both records. The carrier's record has its own
    // power, -20 as 250000, and the second has the narrowband figure, -80 as 190000; both end with
    // the wideband one, -90 as 180000.
    EXPECT_EQ(
        at(*first, 328, 337).toHex(' '), Golden().u8(5).u8(1).u32(250000).u32(180000).bytes().toHex(' '));
    EXPECT_EQ(
        at(*second, 328, 337).toHex(' '), Golden().u8(5).u8(15).u32(190000).u32(180000).bytes().toHex(' '));
    EXPECT_EQ(at(*first, 401, 404), Golden().u32(210000).bytes());
    EXPECT_EQ(at(*second, 401, 412), Golden().u32(200000).u32(199000).u32(198000).bytes());
}

TEST_F(SaUploadRecordTest, CaptureValuesApplyOnlyToTheCapturedTrace)
{
    Captured_Trace_Mode = 49;
    Captured_Interference_Type = QStringLiteral("Broadband");
    trace.SerialNumber = 77;
    trace.StampDate = "7/4/2005";
    trace.StampTime = "9:05:00";
    // The identity is noted after serial number, date and time are set, since a later build
    // compares the trace with what was noted here.
    KorvCapture::Note_Captured_Identity(trace);
    auto record = build();
    ASSERT_TRUE(record);
    EXPECT_EQ(at(*record, 3, 3), Golden().u8(49).bytes());
    EXPECT_EQ(at(*record, 329, 329), Golden().u8(4).bytes());

    trace.StampTime = "9:06:00"; // another trace: the capture's values do not describe it
    record = build();
    ASSERT_TRUE(record);
    // One changed minute makes it another trace, so the mode byte falls back from the captured 49
    // to 48 and the interference byte to 0.
    EXPECT_EQ(at(*record, 3, 3), Golden().u8(48).bytes());
    EXPECT_EQ(at(*record, 329, 329), Golden().u8(0).bytes());
    Captured_Trace_Identity = {};
    // SetUp clears the identity but not the captured mode and interference type, so these are put
    // back here for the tests that follow.
    Captured_Trace_Mode = 0;
    Captured_Interference_Type.clear();
}

TEST_F(SaUploadRecordTest, FieldsThatCannotBeEncodedStopTheRecord)
{
    const std::vector<std::pair<const char*, std::function<void(TraceHeader&)>>> cases {
        {"transmission calibration that is no number", [](TraceHeader& h) { h.TransmissionCal.clear(); }},
        {"averaging above 255", [](TraceHeader& h) { h.Averaging = 256; }},
        {"negative occupied-bandwidth percent", [](TraceHeader& h) { h.OccBwPercent = -1; }},
        {"linked trace number above 255", [](TraceHeader& h) { h.LinkedTraceNumber = 300; }},
        {"status flag above 255", [](TraceHeader& h) { h.SaStatusFlag = 999; }},
        {"more points than the levels hold", [](TraceHeader& h) { h.NumPoints = Points + 1; }},
    };
    for (const auto& [what, change] : cases) {
        // Starting again from the good trace makes each refusal the result of its own change;
        // otherwise the empty calibration of the first case would stop all the later ones.
        SetUp();
        change(trace);
        EXPECT_FALSE(build()) << what;
    }
}

} // namespace
