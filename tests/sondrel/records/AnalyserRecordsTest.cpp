/*
 * Decodes hand-built network and spectrum analyser records and checks what the plot core then
 * holds. A test takes a base record, writes raw numbers at byte positions, passes the bytes to
 * DisplayTraceB and reads the result from the core's state, either as typed fields or as the text
 * of a parameter line found by its key. The fixtures give each test a new core, so values carry
 * over only between records shown within one test; some tests use that to see what a second or
 * refused record leaves behind.
 */
#include "AnalyserFixtures.h"

#include <gtest/gtest.h>

namespace {

using analyserfixtures::paramValue;
using analyserfixtures::spaRecord;
using analyserfixtures::vnaRecord;
using sondrel::PlotCore;

struct PointCase
{
    quint8 kind;
    qint32 raw;
    float y;
};

class VnaRecord : public testing::TestWithParam<PointCase>
{
protected:
    PlotCore core;
};

TEST_P(VnaRecord, ConvertsThePointsFirstValueByKind)
{
    const PointCase& c = GetParam();
    RecordBytes record = vnaRecord(c.kind, 3);
    // Points start at 325 and take eight bytes, the first value at 325 and the second at 329. The
    // second is in tenths, 1234 giving 123.4. The frequencies at 57 and 61 are in Hz and come out
    // in MHz.
    record.u32(57, 850000000).u32(61, 960000000).s32(325, c.raw).s32(329, 1234);
    ASSERT_TRUE(core.DisplayTraceB(record.bytes()));
    const sondrel::PlotState& s = core.state();
    EXPECT_NEAR(s.VNA_Record.Y[0], c.y, 1e-5);
    EXPECT_FLOAT_EQ(s.VNA_Record.X[0], 123.4f);
    EXPECT_EQ(s.Trace_Mode, c.kind);
    ASSERT_EQ(s.Trace_Slots[0].Count, 3);
    EXPECT_FLOAT_EQ(s.Trace_Slots[0].Y[0], s.VNA_Record.Y[0]);
    // Positions come from the span, never from the record's second values.
    EXPECT_FLOAT_EQ(s.Trace_Slots[0].X[0], 850);
    // Three points make two steps over 850 to 960, so (960 - 850) / 2 = 55 puts the middle one at
    // 905.
    EXPECT_FLOAT_EQ(s.Trace_Slots[0].X[1], 905);
    EXPECT_FLOAT_EQ(s.Trace_Slots[0].X[2], 960);
}

// Raw values are ten-thousandths of a ratio r. For kinds 0 and 16, 1000 is 0.1 and 20 * log10(0.1)
// = -20, while 0 and 5 end at the floor of -60. Kind 2 gives half of that, -10, but 0 for a raw 0.
// Kinds 1 and 17 give (1 + r) / (1 - r): 2500 makes 1.25 / 0.75 = 1.666667, and at r = 1 the
// result is held at 65.
INSTANTIATE_TEST_SUITE_P(Kinds, VnaRecord,
    testing::Values(PointCase {0, 1000, -20}, PointCase {2, 1000, -10}, PointCase {1, 2500, 1.666667f},
        PointCase {1, -20000, 65}, PointCase {16, 1000, -20}, PointCase {17, 2500, 1.666667f},
        PointCase {0, 0, -60}, PointCase {0, 5, -60}, PointCase {2, 0, 0}, PointCase {1, 10000, 65}));

TEST_F(VnaRecord, ListsEveryFieldAndPointInOrderWithTheScaleAsTheRange)
{
    RecordBytes record = vnaRecord(0, 401);
    record.u32(57, 850000000).u32(69, 5000).u32(73, 50000).u16(83, 0xFFFE).s32(89, -7);
    record.u8(149, 3).u32(151, 20000001).u16(173, 12).u16(177, 44).u32(183, 66000).u32(191, 1500);
    record.u16(200, 1).s32(202, 40123457).s32(206, -73987654).u16(210, 120);
    ASSERT_TRUE(core.DisplayTraceB(record.bytes()));
    const QStringList& lines = core.state().lstParameters;
    // Eight header lines, 62 fields and one line per point, so the fields fill indexes 8 to 69 and
    // the points start at 70.
    ASSERT_EQ(lines.size(), 8 + 62 + 401);
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral("Start Frequency:\t850")));
    EXPECT_TRUE(lines[69].startsWith(QStringLiteral("GPS Altitude:\t120")));
    EXPECT_EQ(lines[70], QStringLiteral("Data point 0:\t-60\t0"));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Data point 400:\t")));
    // The marker is a signed 16-bit number: 0xFFFE at 83 is listed as -2.
    EXPECT_EQ(paramValue(core, QStringLiteral("Freq Marker 4:")), u"-2");
    EXPECT_EQ(paramValue(core, QStringLiteral("Single Limit:")), u"-7");
    EXPECT_EQ(paramValue(core, QStringLiteral("Mult Limit Seg 5:")), u"3");
    // A single holds 24 significant bits, so above 16777216 odd whole numbers are lost and
    // 20000001 becomes 20000000.
    EXPECT_EQ(paramValue(core, QStringLiteral("Mult Limit Start X 5:")), u"20000000")
        << "unscaled, held as a single";
    EXPECT_EQ(paramValue(core, QStringLiteral("Distance Marker 2:")), u"12");
    EXPECT_EQ(paramValue(core, QStringLiteral("Distance Marker 4:")), u"44");
    EXPECT_EQ(paramValue(core, QStringLiteral("Rel Prop Velocity:")), u"0.66");
    EXPECT_EQ(paramValue(core, QStringLiteral("Ave Cable Loss:")), u"1.5");
    EXPECT_EQ(paramValue(core, QStringLiteral("VNA Signal Std:")), u"AMPS/EIA 553");
    EXPECT_EQ(paramValue(core, QStringLiteral("GPS Latitude:")), u"40123457");
    EXPECT_EQ(paramValue(core, QStringLiteral("GPS Longitude:")), u"-73987654");
    EXPECT_FLOAT_EQ(core.state().Y_Scale_Max, 5);
    // The lower end is stored without its sign: 50000 at 73 means -50, while 5000 at 69 means 5.
    EXPECT_FLOAT_EQ(core.state().Y_Scale_Min, -50);
    EXPECT_FALSE(core.state().Trace_Saved);
}

TEST_F(VnaRecord, ACutRecordReadsZerosPastItsEnd)
{
    // The record stops at 150 bytes, ahead of the signal standard at 200, the GPS fields from 202
    // and the points from 325. Those read as zero and still go through the usual conversion, which
    // is why point 1 shows -60 and not 0.
    RecordBytes record = analyserfixtures::analyserRecord(0, 2, 150);
    record.s32(89, 7).u8(149, 9);
    ASSERT_TRUE(core.DisplayTraceB(record.bytes()));
    EXPECT_EQ(paramValue(core, QStringLiteral("Single Limit:")), u"7");
    EXPECT_EQ(paramValue(core, QStringLiteral("Mult Limit Seg 5:")), u"9");
    EXPECT_EQ(paramValue(core, QStringLiteral("Mult Limit Seg Status 5:")), u"0");
    EXPECT_EQ(paramValue(core, QStringLiteral("VNA Signal Std:")), u"N/A");
    for (const char* key : {"GPS Latitude:", "GPS Longitude:", "GPS Altitude:"})
        EXPECT_EQ(paramValue(core, QLatin1String(key)), u"0") << key;
    EXPECT_EQ(paramValue(core, QStringLiteral("Data point 1:")), u"-60\t0");
}

TEST_F(VnaRecord, ACountTheRecordCannotHoldIsRefusedAndTheShownTraceStays)
{
    RecordBytes shown = vnaRecord(1, 3);
    shown.u32(61, 10000000).u16(200, 1);
    ASSERT_TRUE(core.DisplayTraceB(shown.bytes()));
    const sondrel::PlotState before = core.state();
    // The counts sit just outside the limits as well as far off: 602 is refused here and 601 is
    // accepted below.
    for (int points : {700, 602, 1, 0}) {
        EXPECT_FALSE(core.DisplayTraceB(vnaRecord(0, points).bytes())) << points;
        EXPECT_EQ(core.state().lstParameters, before.lstParameters) << points;
        EXPECT_EQ(core.state().Trace_Mode, 1);
        EXPECT_EQ(core.state().Trace_Slots[0].Y, before.Trace_Slots[0].Y);
        EXPECT_EQ(core.state().VNA_Record.SignalStandard, u"AMPS/EIA 553");
    }
    EXPECT_TRUE(core.DisplayTraceB(vnaRecord(0, 601).bytes()));
}

TEST_F(VnaRecord, EachDecodeStartsFromANewRecord)
{
    RecordBytes first = vnaRecord(0, 5);
    // 325 + 8 * 4 is the first value of the fifth point, which the two-point record after it does
    // not reach.
    first.s32(89, 7).s32(325 + 8 * 4, 5000);
    ASSERT_TRUE(core.DisplayTraceB(first.bytes()));
    ASSERT_TRUE(core.DisplayTraceB(vnaRecord(16, 2).bytes()));
    EXPECT_EQ(core.state().VNA_Record.SingleLimit, 0);
    EXPECT_EQ(core.state().VNA_Record.Y[4], 0.0f) << "points beyond the count are not the earlier trace's";
}

struct SpaFieldCase
{
    int position;
    int width;
    quint32 value;
    const char* key;
    const char* text;
};

class SpaRecord : public testing::TestWithParam<SpaFieldCase>
{
protected:
    PlotCore core;
};

TEST_P(SpaRecord, ConvertsEachFieldOfTheBody)
{
    const SpaFieldCase& c = GetParam();
    RecordBytes record = spaRecord(401);
    if (c.width == 4)
        record.u32(c.position, c.value);
    else if (c.width == 2)
        record.u16(c.position, c.value);
    else
        record.u8(c.position, c.value);
    ASSERT_TRUE(core.DisplayTraceB(record.bytes()));
    EXPECT_EQ(paramValue(core, QLatin1String(c.key)), QLatin1String(c.text));
}

// Levels are thousandths offset by 270, so 250000 gives 250 - 270 = -20 and a zero gives -270.
// Fields listed as whole numbers round halves to the even neighbour: 252500 is -17.5 and becomes
// -18, 253500 is -16.5 and becomes -16. 2400000000 does not fit a signed 32-bit number, so the
// frequency must be read as unsigned.
INSTANTIATE_TEST_SUITE_P(Fields, SpaRecord,
    testing::Values(SpaFieldCase {77, 4, 250000, "Ref Level:", "-20"},
        SpaFieldCase {57, 4, 2400000000u, "Start Frequency:", "2400"},
        SpaFieldCase {97, 4, 252500, "Single Limit:", "-18"},
        SpaFieldCase {97, 4, 253500, "Single Limit:", "-16"},
        SpaFieldCase {333, 2, 2500, "Impedence Loss:", "2"},
        SpaFieldCase {333, 2, 3500, "Impedence Loss:", "4"}, SpaFieldCase {332, 1, 50, "Impedence:", "50"},
        SpaFieldCase {
            308, 1, 255, "Interference Analysis Cell Standard:", "Interference Analysis Measurement OFF"},
        SpaFieldCase {308, 1, 7, "Interference Analysis Cell Standard:", "Unknown(07h)"},
        SpaFieldCase {321, 1, 1, "Trigger Type:", "Free Run"},
        SpaFieldCase {306, 2, 0xFFFF, "Channel Selection:", "N/A"},
        SpaFieldCase {306, 2, 62, "Channel Selection:", "62"},
        SpaFieldCase {299, 4, 200000, "Ref Level Offset:", "-70"},
        SpaFieldCase {193, 4, 0, "Mult Lower Limit 1 End X:", "0"},
        SpaFieldCase {197, 4, 0, "Mult Lower Limit 1 End Y:", "-270"},
        SpaFieldCase {364, 4, 40123457, "GPS Latitude:", "40123457"},
        SpaFieldCase {432, 4, 270000, "1:", "0"}));

TEST_F(SpaRecord, ListsNinetyFiveKeysThenOneLinePerLevel)
{
    RecordBytes record = spaRecord(401);
    record.text(276, "Whip            ");
    // Levels start at 432 with four bytes each, so this is the last of 401; its line is labelled
    // 401 because level lines count from 1.
    record.u32(432 + 4 * 400, 200000);
    ASSERT_TRUE(core.DisplayTraceB(record.bytes()));
    const QStringList& lines = core.state().lstParameters;
    ASSERT_EQ(lines.size(), 8 + 95 + 401);
    EXPECT_TRUE(lines[8].startsWith(QStringLiteral("Start Frequency:\t")));
    EXPECT_TRUE(lines[102].startsWith(QStringLiteral("GPS Altitude:\t")));
    EXPECT_EQ(lines[103], QStringLiteral("1:\t-270"));
    EXPECT_EQ(lines.last(), QStringLiteral("401:\t-70"));
    EXPECT_EQ(paramValue(core, QStringLiteral("Antenna Name:")), QStringLiteral("Whip            "));
}

TEST_F(SpaRecord, ACutRecordReadsZerosAsTheirUnitsGive)
{
    ASSERT_TRUE(core.DisplayTraceB(analyserfixtures::analyserRecord(48, 2, 120).bytes()));
    EXPECT_EQ(paramValue(core, QStringLiteral("Stop Frequency:")), u"0");
    EXPECT_EQ(paramValue(core, QStringLiteral("Video Trigger Level:")), u"-270");
    EXPECT_EQ(paramValue(core, QStringLiteral("Signal Standard:")), u"N/A");
    EXPECT_EQ(paramValue(core, QStringLiteral("Antenna Name:")), QString(16, u' '));
}

TEST_F(SpaRecord, TheRangeRunsTenDivisionsBelowTheReference)
{
    RecordBytes record = spaRecord(401);
    // The reference is -20 and 10000 is 10 per division, so ten divisions end at -20 - 100 = -120.
    // 401 points make 400 steps from 890 to 910, which puts index 200 at 900.
    record.u32(57, 890000000).u32(61, 910000000).u32(77, 250000).u32(81, 10000);
    ASSERT_TRUE(core.DisplayTraceB(record.bytes()));
    EXPECT_FLOAT_EQ(core.state().Y_Scale_Max, -20);
    EXPECT_FLOAT_EQ(core.state().Y_Scale_Min, -120);
    EXPECT_EQ(core.state().Trace_Slots[0].Count, 401);
    EXPECT_FLOAT_EQ(core.state().Trace_Slots[0].X[400], 910);
    EXPECT_FLOAT_EQ(core.state().Trace_Slots[0].X[200], 900);
}

TEST_F(SpaRecord, ACountTheRecordCannotHoldIsRefused)
{
    ASSERT_TRUE(core.DisplayTraceB(spaRecord(402).bytes()));
    const QStringList shown = core.state().lstParameters;
    EXPECT_FALSE(core.DisplayTraceB(spaRecord(403).bytes()));
    EXPECT_FALSE(core.DisplayTraceB(spaRecord(1).bytes()));
    EXPECT_EQ(core.state().lstParameters, shown);
}

} // namespace
