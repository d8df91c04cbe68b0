/*
 * Feeds made-up spectrum records to Decode_SA_Trace and checks the header, the point arrays and
 * the text globals it fills. A test takes a ready record, overwrites single fields by position and
 * calls decode, which first sets the layout for the family. Results and several inputs are shared
 * globals, so SetUp resets them and the tests that decode in a loop reset the header between
 * rounds. Where a decode sends queries of its own, the port is opened and the commands received
 * are counted. The last test reads a marker reply over the line instead of decoding a record.
 */
#include "DecoderFixtures.h"
#include "LinkFixture.h"

#include <AmplitudeUnits.h>
#include <CaptureGlobals.h>
#include <GraphGlobals.h>
#include <RequestSenders.h>
#include <RequestValues.h>
#include <TraceDecoders.h>

namespace {

using decoderfixtures::familyTenSpectrumRecord;
using decoderfixtures::newerSpectrumRecord;

class SaDecode : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        App_Main::ResetPublicHeader();
        // The decoder takes these globals as input beside the record. An empty tag stands for a
        // plain spectrum trace, and the mode 48 must come back in the header.
        Capture_Mode_Tag.clear();
        Captured_Trace_Mode = 48;
        Linked_Trace_Capture = 0;
        Current_Plot_Capture = 0;
        Capture_Trace_Number = 1;
        Capture_Trace_Number_2 = 1;
    }

    // SA_Layout is shared, so it is set for the family before the decode that reads by it; this
    // lets one test follow another with a different family.
    DecodeOutcome decode(qint16 family, const RecordBytes& record)
    {
        KorvCapture::Set_SA_Layout(family, SA_Layout, QStringLiteral("3.00"));
        QByteArray reply = record.bytes();
        return KorvCapture::Decode_SA_Trace(family, reply, SA_Layout);
    }

    static const TraceHeader& header() { return Public_Trace_Header[0]; }
};

TEST_F(SaDecode, FrequenciesAndAxisTitleOfAFourHundredPointSweep)
{
    ASSERT_TRUE(decode(10, familyTenSpectrumRecord()));
    EXPECT_DOUBLE_EQ(Public_Trace_Freq[0][0], 100.0);
    // The 401 points span 100 to 200 MHz in 400 steps of 0.25, so index 1 is 100.25 and index 400
    // is the stop frequency.
    EXPECT_DOUBLE_EQ(Public_Trace_Freq[0][1], 100.25);
    EXPECT_DOUBLE_EQ(Public_Trace_Freq[0][400], 200.0);
    EXPECT_EQ(header().XAxisTitle, QStringLiteral("Frequency (100.0 - 200.0 MHz)"));
    EXPECT_DOUBLE_EQ(header().ScaleMax, 0.0);
    EXPECT_DOUBLE_EQ(header().ScaleMin, -100.0);
    EXPECT_EQ(header().TraceCount, 1);
    EXPECT_EQ(header().CapturedTraceMode, 48) << "the kind the capture read goes with the trace";
}

TEST_F(SaDecode, ModeTagGivesKindAndTitle)
{
    struct Case
    {
        const char* tag;
        qint16 type;
        qint16 mode;
        const char* title;
    };
    for (const Case& c : {Case {"TG", 96, 10, "Tracking Generator"},
             Case {"TGF", 97, 11, "Tracking Generator Fast Tune"}, Case {"", 0, 9, "Spectrum Analyzer"}}) {
        // The record is the same in each round and the tag alone differs; the reset keeps a value
        // of the round before from passing for a new one.
        App_Main::ResetPublicHeader();
        Capture_Mode_Tag = QLatin1String(c.tag);
        ASSERT_TRUE(decode(10, familyTenSpectrumRecord()));
        EXPECT_EQ(header().TgType, c.type);
        EXPECT_EQ(header().MeasMode, c.mode);
        EXPECT_EQ(header().MainTitle, QLatin1String(c.title));
    }
}

TEST_F(SaDecode, NoStandardIsNeverQueriedAndTheDecodeFinishes)
{
    openPort();
    RecordBytes record = newerSpectrumRecord();
    // With 32 and 64 set the decode sends one 0x56 and one 0x58 query. The 65534 says that no
    // signal standard is set, so no 0xA5 query follows and the name stays empty.
    record.u8(294, 32 | 64).u16(304, 65534);
    ASSERT_TRUE(decode(23, record));
    EXPECT_EQ(commandsReceived(0x56), 1);
    EXPECT_EQ(commandsReceived(0x58), 1);
    EXPECT_EQ(commandsReceived(0xA5), 0);
    EXPECT_EQ(header().SignalStdName, QString());
    EXPECT_EQ(header().TraceCount, 1);
}

TEST_F(SaDecode, FamilyTwentyFiveSendsNoChannelPowerQuery)
{
    openPort();
    RecordBytes record = newerSpectrumRecord();
    // The same bit makes family 23 send a 0x56 query. Family 25 sends none, but the text must
    // still say ON.
    record.u8(294, 32);
    ASSERT_TRUE(decode(25, record));
    EXPECT_EQ(commandsReceived(0x56), 0);
    EXPECT_EQ(Chan_Pwr_Text, QStringLiteral("ON"));
}

TEST_F(SaDecode, InterferenceTraceAndLinkedTraceNumber)
{
    RecordBytes record = newerSpectrumRecord();
    // Powers are stored as thousandths of a dB above -270: 250000 reads as 250 - 270 = -20, 260000
    // as -10 and 240000 as -30. Byte 345 holds the linked trace's number.
    record.u8(346, 1 | 14).u8(345, 5).u32(347, 250000).u32(351, 260000).u32(355, 240000);
    ASSERT_TRUE(decode(23, record));
    EXPECT_EQ(Interference_Type, QStringLiteral("Interference"));
    EXPECT_DOUBLE_EQ(header().InterferenceNB, -20.0);
    EXPECT_DOUBLE_EQ(header().InterferenceWB, -10.0);
    EXPECT_DOUBLE_EQ(header().InterferenceBB, -30.0);
    EXPECT_DOUBLE_EQ(header().LinkedTraceNumber, 5.0);
}

TEST_F(SaDecode, FrequencyScaleFactorMultipliesTheRecordedFrequencies)
{
    RecordBytes record = newerSpectrumRecord();
    // The record holds 10000000 Hz, that is 10 MHz, and the factor of 10 makes it 100 MHz, in the
    // header as well as in the points.
    record.u32(57, 10000000).u16(335, 10);
    ASSERT_TRUE(decode(26, record));
    EXPECT_DOUBLE_EQ(header().StartFrequency, 100.0);
    EXPECT_DOUBLE_EQ(Public_Trace_Freq[0][0], 100.0);
}

TEST_F(SaDecode, OnePointSweepFailsBeforeThePoints)
{
    RecordBytes record = familyTenSpectrumRecord();
    // One point leaves no interval from which to space the frequencies. The outcome names the step
    // that failed, and TraceCount stays 0, so the trace does not count as captured.
    record.u16(55, 1);
    const DecodeOutcome outcome = decode(10, record);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.step, QStringLiteral("points"));
    EXPECT_EQ(header().TraceCount, 0);
}

class SaUnitsAndPower : public SaDecode
{
};

TEST_F(SaUnitsAndPower, DbvLevelsWithAndWithoutAntennaFactor)
{
    struct Case
    {
        quint32 settings;
        double point;
    };
    // The stored limit is -20 dBm and the point -50 dBm. At 50 ohms dBV lies 13 below dBm, which
    // gives -33 and -63; with bit 1 set as well, the point becomes -54.24 while the limit stays at
    // -33.
    for (const Case& c : {Case {8, -63.0}, Case {8 | 1, -54.24}}) {
        App_Main::ResetPublicHeader();
        RecordBytes record = familyTenSpectrumRecord();
        record.u8(296, c.settings).u32(93, 250000).u32(311, 220000);
        ASSERT_TRUE(decode(10, record));
        EXPECT_DOUBLE_EQ(header().LimitValue, -33.0);
        EXPECT_NEAR(Public_Trace_Mag[0][0], c.point, 1e-9);
        EXPECT_EQ(header().YUnits, QStringLiteral("dBV"));
    }
}

TEST_F(SaUnitsAndPower, SeventyFiveOhmAdapterOffsetsWithoutAntennaFactor)
{
    RecordBytes record(351 + 4 * 11);
    record.text(12, "2.10").u16(55, 11).u32(57, 100000000).u32(61, 200000000).u32(298, 270000);
    record.u8(302, 10).u8(317, 8 | 1).u32(97, 250000).u32(351, 220000);
    ASSERT_TRUE(decode(11, record));
    EXPECT_EQ(Impedance_Text, QStringLiteral("75 Ohm-Velmora-47Q20-88F"));
    // At 75 ohms the step from dBm to dBV is 11.25, not 13: the limit goes from -20 to -31.25 and
    // the point from -50 to -61.25.
    EXPECT_DOUBLE_EQ(header().LimitValue, -31.25);
    EXPECT_DOUBLE_EQ(Public_Trace_Mag[0][0], -61.25);
}

TEST_F(SaUnitsAndPower, LinearWattsWithoutAKnownImpedanceFails)
{
    // Impedance_Ohms is a global, cleared here so that the conversion has no resistance to work
    // with; the decode must then stop and name the linear scale as its step.
    Impedance_Ohms = 0;
    RecordBytes record = newerSpectrumRecord();
    record.u8(332, 5).u8(294, 128 | 8);
    const DecodeOutcome outcome = decode(23, record);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.step, QStringLiteral("linear scale"));
}

TEST_F(SaUnitsAndPower, LinearVoltsConvertLimitScaleAndPoints)
{
    RecordBytes record = newerSpectrumRecord();
    // 270000 is 0 dBm, or 1 mW, and across 50 ohms that is the square root of 0.001 * 50, about
    // 0.2236 V. Limit, scale top and point must agree on it.
    record.u8(294, 128).u32(97, 270000).u32(432, 270000);
    ASSERT_TRUE(decode(23, record));
    EXPECT_EQ(header().YUnits, QStringLiteral("V"));
    EXPECT_NEAR(header().LimitValue, 0.2236, 1e-4);
    EXPECT_NEAR(header().ScaleMax, 0.2236, 1e-4);
    EXPECT_NEAR(Public_Trace_Mag[0][0], 0.2236, 1e-4);
    EXPECT_DOUBLE_EQ(SA_Linear_Unit, 4.0);
}

class TransmissionAndMarkersReply : public LinkFixture
{
};

TEST_F(TransmissionAndMarkersReply, MarkerReplyKeepsFlagsAndTakesDistancePoints)
{
    sim::SimConfig config = defaultConfig();
    sim::StoredTrace trace;
    trace.record = QByteArray(11, '\0');
    // The numbers that close each row differ by one (5 and 6, 11 and 12, and so on), so the
    // expected 6, 12, 18 and 24 show that the second is taken when MeasDomain is 1.
    trace.markers = QByteArray::fromHex("00000000050006"
                                        "0000000b000c"
                                        "000000110012"
                                        "000000170018");
    config.traces.push_back(trace);
    startInstrument(config);
    openPort();
    TraceHeader& h = Public_Trace_Header[0];
    h.MeasDomain = 1;
    // Set before the reply is read, to show that reading the marker points leaves the on flags as
    // they were.
    h.MarkerOn2 = -1;
    ASSERT_EQ(SerialComm::Request_Markers(Comm_Control, 1), LINK_OK);
    ASSERT_EQ(KorvCapture::Read_Marker_Reply(), LINK_OK);
    EXPECT_EQ(h.MarkerOn1, 0);
    EXPECT_EQ(h.MarkerOn2, -1);
    EXPECT_EQ(h.MarkerPoint1, 6);
    EXPECT_EQ(h.MarkerPoint2, 12);
    EXPECT_EQ(h.MarkerPoint3, 18);
    EXPECT_EQ(h.MarkerPoint4, 24);
}

} // namespace
