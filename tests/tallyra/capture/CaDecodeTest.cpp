/*
 * Checks how cable-and-antenna and transmission records are decoded into the global trace store. A
 * test writes fields into a record by byte position, the fixture's helper sets up the layout for a
 * family and decodes the record, and the test then reads the Public_Trace arrays. Header, firmware
 * and capture flags are globals shared by these steps, so they are reset before each test and
 * again inside loops. A failed decode returns an outcome that names the step where it stopped.
 */
#include "DecoderFixtures.h"

#include <CaptureGlobals.h>
#include <RequestValues.h>
#include <TraceDecoders.h>
#include <TraceStore.h>
#include <gtest/gtest.h>

namespace {

using decoderfixtures::cableRecord;

class CaDecode : public ::testing::Test
{
protected:
    // These globals outlive a test, and several tests leave other values behind, such as the
    // firmware "x.yz" or a set Captured_Mode_Special. A new test that changes another global the
    // decoder reads needs it reset here as well.
    void SetUp() override
    {
        App_Main::ResetPublicHeader();
        Instrument_Firmware = QStringLiteral("4.20");
        Current_Plot_Capture = 0;
        Captured_Mode_Special = 0;
        Captured_Trace_Mode = 0;
        Option_10B_Present = QStringLiteral("No");
    }

    // The layout has to be set before decoding, since the decoder finds its fields through
    // CA_Layout. It follows Instrument_Firmware and not the version text inside the record, so a
    // test that needs another layout must change that global before calling this.
    static DecodeOutcome decode(qint16 family, const RecordBytes& record)
    {
        KorvCapture::Set_CA_Layout(family, CA_Layout, 0, Instrument_Firmware);
        QByteArray reply = record.bytes();
        return KorvCapture::Decode_CA_Trace(family, reply, CA_Layout);
    }

    static const TraceHeader& header() { return Public_Trace_Header[0]; }
};

TEST_F(CaDecode, FrequencyMultiplierIsReadFromFirmwareFourPointTwoAsText)
{
    struct Case
    {
        const char* firmware;
        double start;
    };
    // "10.1" sorts below "4.2" as text, so its multiplier is not even read.
    for (const Case& c : {Case {"10.1", 1000.0}, Case {"4.1", 1000.0}, Case {"4.20", 10000.0}}) {
        SCOPED_TRACE(c.firmware);
        App_Main::ResetPublicHeader();
        RecordBytes record = cableRecord(c.firmware);
        // A multiplier of 10 turns the record's start of 1000 MHz into 10000 MHz, but just for
        // firmware "4.20"; for the other two the header's multiplier must stay 0.
        record.u16(268, 10);
        ASSERT_TRUE(decode(16, record));
        EXPECT_DOUBLE_EQ(header().StartFrequency, c.start);
        EXPECT_EQ(header().FreqMultiplier, c.start == 10000.0 ? 10 : 0);
        // Cleared by hand so that the 10 read in the last case can't stay in the global header
        // after this test.
        Public_Trace_Header[0].FreqMultiplier = 0;
    }
}

TEST_F(CaDecode, TraceModeGivesModeDomainAndTitle)
{
    struct Case
    {
        int traceMode;
        int points;
        qint16 mode;
        qint16 domain;
        const char* title;
    };
    // Adding 16 to a mode moves it to the distance domain: 17 is 16 + 1, so mode 1 in domain 1.
    // The record's 2 becomes mode 6, while 66 is kept as it is. For mode 0 the point count decides
    // the title: 130 is plain, 129 is Fast Tune.
    for (const Case& c : {Case {0, 130, 0, 0, "Return Loss"}, Case {0, 129, 0, 0, "Return Loss - Fast Tune"},
             Case {1, 0, 1, 0, "VSWR"}, Case {17, 130, 1, 1, "Distance-to-fault"},
             Case {16, 130, 0, 1, "Distance-to-fault"}, Case {2, 130, 6, 0, "Cable Loss"},
             Case {66, 100, 66, 0, "Return Loss - Fast Tune"}}) {
        SCOPED_TRACE(c.traceMode);
        App_Main::ResetPublicHeader();
        ASSERT_TRUE(decode(16, cableRecord("4.20", c.traceMode, c.points)));
        EXPECT_EQ(header().MeasMode, c.mode);
        EXPECT_EQ(header().MeasDomain, c.domain);
        EXPECT_EQ(header().MainTitle, QLatin1String(c.title));
        // A record that gives its count as 0 is decoded as 130 points.
        EXPECT_EQ(header().NumPoints, c.points <= 1 ? 130 : c.points);
        EXPECT_EQ(header().TraceCount, 1);
    }
}

TEST_F(CaDecode, SpecialTraceModesNegateTheScaledPoints)
{
    struct Case
    {
        double captured;
        double y;
    };
    // Raw 5000 is scaled by 10000 to 0.5, and the captured mode decides the sign: negative for
    // 114, positive for 239. MeasMode still ends as 0, so CapturedSpecialKind is where the kind
    // survives.
    for (const Case& c : {Case {114, -0.5}, Case {239, 0.5}}) {
        App_Main::ResetPublicHeader();
        Captured_Mode_Special = 1;
        Captured_Trace_Mode = c.captured;
        RecordBytes record = cableRecord("4.20", int(c.captured));
        record.s32(325, 5000);
        ASSERT_TRUE(decode(16, record));
        EXPECT_EQ(header().MeasMode, 0);
        EXPECT_DOUBLE_EQ(Public_Trace_Mag[0][0], c.y);
        EXPECT_EQ(header().CapturedSpecialKind, qint16(c.captured)) << "the kind goes with the trace";
    }
}

TEST_F(CaDecode, RawZeroPointBecomesTheReturnLossFloor)
{
    RecordBytes record = cableRecord();
    // Points start at 325 and take eight bytes, magnitude then phase, so 333 is the second
    // magnitude and 329 the first phase. Magnitude 5000 is a ratio of 0.5, and 20 x log10(0.5) is
    // -6.0206 dB. Zero has no logarithm, hence the -60 floor. Phase is in tenths of a degree:
    // -1800 is -180.0.
    record.s32(325, 0).s32(333, 5000).s32(329, -1800);
    ASSERT_TRUE(decode(16, record));
    EXPECT_NEAR(Public_Trace_Mag[0][0], -60.0, 1e-9);
    EXPECT_NEAR(Public_Trace_Mag[0][1], -6.0206, 1e-4);
    EXPECT_DOUBLE_EQ(Public_Trace_Phase[0][0], -180.0);
    EXPECT_DOUBLE_EQ(Public_Trace_Freq[0][129], 2000.0);
    EXPECT_DOUBLE_EQ(header().ScaleMin, -60.0);
    EXPECT_EQ(header().XAxisTitle, QStringLiteral("Frequency (1000.0 - 2000.0 MHz)"));
}

TEST_F(CaDecode, SegmentedLimitWithNoSegmentOnIsNoLimit)
{
    RecordBytes record = cableRecord();
    // The status byte announces a segmented limit while no segment is switched on. The single
    // limit value at 89 is filled in to show that it isn't used instead.
    record.u8(197, 64 | 1).u32(89, 15000);
    ASSERT_TRUE(decode(16, record));
    EXPECT_EQ(header().LimitStatus, 0);
    // Switching on the first segment is enough to bring the limit back. Its frequency is in Hz,
    // 1500000000 giving 1500.0 MHz, and its amplitude in thousandths with the sign turned, 20000
    // giving -20.0.
    record.u8(94, 1).u32(95, 1500000000).u16(99, 20000);
    App_Main::ResetPublicHeader();
    ASSERT_TRUE(decode(16, record));
    EXPECT_EQ(header().LimitStatus, 4);
    EXPECT_DOUBLE_EQ(header().LimitSegments[0].StartFreq, 1500.0);
    EXPECT_DOUBLE_EQ(header().LimitSegments[0].StartAmp, -20.0);
}

TEST_F(CaDecode, FamilyTwentyTwoDecodesWithoutTheFieldsItsRecordLacks)
{
    Instrument_Firmware = QStringLiteral("2.20");
    // This shorter record has 127 bytes ahead of its 130 points of eight bytes each.
    RecordBytes record(127 + 8 * 130);
    record.text(12, "2.20").u8(16, 2).u16(55, 130).u32(57, 1000000000).u32(61, 2000000000);
    // The record has no average cable loss: the field keeps what it held.
    Public_Trace_Header[0].AvgCableLoss = -1;
    ASSERT_TRUE(decode(22, record));
    EXPECT_EQ(header().TraceCount, 1);
    EXPECT_EQ(header().MainTitle, QStringLiteral("Cable Loss"));
    EXPECT_DOUBLE_EQ(header().AvgCableLoss, -1.0);
}

TEST_F(CaDecode, MalformedRecordsFailAtTheirStep)
{
    struct Case
    {
        const char* what;
        RecordBytes record;
        const char* step;
    };
    RecordBytes tooManyPoints = cableRecord("4.20", 0, 551);
    RecordBytes overflowingCount = cableRecord();
    // 40000 is beyond the 32767 that a signed 16-bit number can hold, and it's stopped at the
    // identity step; 551 fits that type and is stopped at the points step.
    overflowingCount.u16(55, 40000);
    RecordBytes markerOutside = cableRecord();
    markerOutside.u16(77, 600);
    RecordBytes cutShort(190);
    cutShort.u16(55, 130);
    for (const Case& c :
        {Case {"551 points", tooManyPoints, "points"}, Case {"count 40000", overflowingCount, "identity"},
            Case {"marker 600", markerOutside, "marker values"},
            Case {"cut short", cutShort, "limit line"}}) {
        SCOPED_TRACE(c.what);
        App_Main::ResetPublicHeader();
        const DecodeOutcome outcome = decode(16, c.record);
        EXPECT_FALSE(outcome);
        EXPECT_EQ(outcome.step, QLatin1String(c.step)) << outcome.reason.toStdString();
        // A refused record must not be counted as a trace, whichever step refused it.
        EXPECT_EQ(header().TraceCount, 0);
    }
}

TEST_F(CaDecode, NonNumericFirmwareFailsTheNumberTest)
{
    // The record itself carries a proper version; the failure comes from the global firmware text
    // alone.
    Instrument_Firmware = QStringLiteral("x.yz");
    const DecodeOutcome outcome = decode(16, cableRecord());
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.step, QStringLiteral("signal standard and GPS"));
}

TEST_F(CaDecode, CurrentPlotIsNamedCurrentOnce)
{
    Current_Plot_Capture = CURRENT_REQUESTED;
    ASSERT_TRUE(decode(16, cableRecord()));
    EXPECT_EQ(header().Designator, QStringLiteral("Current"));
    EXPECT_EQ(Current_Plot_Capture, CURRENT_DECODED);
    // The request is used up by the first decode, so the same record now gets the name stored in
    // it.
    ASSERT_TRUE(decode(16, cableRecord()));
    EXPECT_EQ(header().Designator, QStringLiteral("Antenna 1"));
}

class TransmissionAndMarkers : public CaDecode
{
protected:
    // Same order as the cable decoder, layout first, but with TG_Layout, so both layouts can exist
    // side by side.
    static DecodeOutcome decodeTransmission(qint16 family, const RecordBytes& record)
    {
        KorvCapture::Set_CA_Layout(family, TG_Layout, 32, Instrument_Firmware);
        QByteArray reply = record.bytes();
        return KorvCapture::Decode_Transmission_Trace(family, reply, TG_Layout);
    }
};

TEST_F(TransmissionAndMarkers, RawRatiosBecomeGainInDb)
{
    RecordBytes record(229 + 4 * 130);
    record.u16(55, 130).u32(57, 100000000).u32(61, 229000000);
    // Points here are four bytes with no phase. The gain is (10000 - raw) / 100, so 0 gives 100
    // dB, 10000 gives 0 and 20000 gives -100. The limit of 12000 follows the same rule: (10000 -
    // 12000) / 100 is -20.
    record.s32(229, 0).s32(233, 10000).s32(237, 20000);
    record.u32(89, 12000).u8(193, 1).u32(93, 0x01000000);
    ASSERT_TRUE(decodeTransmission(13, record));
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[0][0], 100.0);
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[0][1], 0.0);
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[0][2], -100.0);
    EXPECT_DOUBLE_EQ(Public_Trace_Freq[0][129], 229.0);
    EXPECT_EQ(header().MainTitle, QStringLiteral("Tracking Generator"));
    EXPECT_EQ(header().MeasMode, 10);
    // The single limit is the one at 89, not the bytes before the segment table.
    EXPECT_EQ(header().LimitStatus, 3);
    EXPECT_DOUBLE_EQ(header().LimitValue, -20.0);
}

TEST_F(TransmissionAndMarkers, NewerFamilyHasNoTransmissionRecord)
{
    const DecodeOutcome outcome = decodeTransmission(16, cableRecord());
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.step, QStringLiteral("identity"));
}

} // namespace
