/*
 * Builds channel scan records of kind 57 and checks what the control decodes from them, how many
 * points its slot shows, and what survives a save to a .CS file and a load from it. The tests
 * share scanRecord(), overwrite single positions of it where they need another value, and read the
 * result through scan(), which refers to the state of the fixture's control and so changes with
 * each record or file shown.
 */
#include "ChannelScanRecordFile.h"
#include "KindFileFixture.h"
#include "TraceKinds.h"

namespace {

class ChannelScannerRecord : public KindFileFixture
{
protected:
    // A scan of 79 entries: channel 100 + i at level -i dBm.
    static RecordBytes scanRecord(int size = 626)
    {
        RecordBytes record = kindRecord(size, 57);
        record.u32(57, 270000)
            .u32(61, 10000)
            .u32(65, 869000000)
            .u32(69, 25000000)
            .u16(73, 1)
            .u32(75, 30000)
            .u8(79, 20)
            .u8(80, 1)
            .u8(81, 1)
            .u8(82, 0)
            .u32(83, 5)
            .s32(87, 4012345)
            .s32(91, -7412345)
            .u16(95, 90)
            .s32(97, 0x12345678);
        // Positions count from 1 and an entry takes six bytes, so entry i ends at byte 158 + 6 *
        // i. A full record ends with entry 78 at 158 + 468 = 626; a shorter size drops the entries
        // that would not fit whole.
        for (int i = 0; i < 79 && 158 + 6 * i <= size; ++i)
            record.u16(153 + 6 * i, quint32(100 + i)).u32(155 + 6 * i, quint32(270000 - 1000 * i));
        return record;
    }

    const sondrel::CS_Record& scan() const { return core_.state().CS_Record; }
};

TEST_F(ChannelScannerRecord, LevelCodesAndEntriesOfTheRecord)
{
    // The later write replaces the 270000 set by scanRecord(). Levels are stored in thousandths
    // with 270 added: 250000 / 1000 - 270 = -20.
    ASSERT_TRUE(core_.DisplayTraceB(scanRecord().u32(57, 250000).bytes()));
    EXPECT_EQ(core_.state().Trace_Mode, 57);
    EXPECT_EQ(scan().RefLevel, -20.0f);
    EXPECT_EQ(scan().ScaleDivision, 10.0f);
    EXPECT_EQ(scan().StartFrequency, 869.0f);
    EXPECT_EQ(scan().ChannelFreqStep, 0.03f);
    EXPECT_EQ(scan().SignalStandard, DecodeMod::SignalStdToText(5));
    EXPECT_EQ(scan().Reserved97, 0x12345678);
    EXPECT_EQ(scan().Channels[78], 178.0f);
    EXPECT_EQ(scan().Levels[70], -70.0f);
    EXPECT_EQ(scan().Channels[79], 0.0f) << "the last element is never filled";
    EXPECT_EQ(core_.state().Y_Scale_Min, -100.0f);
    EXPECT_EQ(core_.state().Y_Scale_Max, 20.0f);
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, 20);
    EXPECT_EQ(core_.state().Record_Header.DataPoints, 20);
}

TEST_F(ChannelScannerRecord, ARecordEndingAtByte398FillsFortyOneEntries)
{
    // Entry 40 ends at 158 + 240 = 398, so it is the last one held. Entry 41 then reads as zeros,
    // which makes its channel 0 and its level 0 / 1000 - 270 = -270.
    ASSERT_TRUE(core_.DisplayTraceB(scanRecord(398).bytes()));
    EXPECT_EQ(scan().Channels[40], 140.0f);
    EXPECT_EQ(scan().Levels[40], -40.0f);
    EXPECT_EQ(scan().Channels[41], 0.0f);
    EXPECT_EQ(scan().Levels[41], -270.0f);
}

TEST_F(ChannelScannerRecord, AStandardBeyondAnIntegerLeavesTheResetName)
{
    // 40000 is above 32767, the largest signed 16-bit value; the record is shown all the same.
    ASSERT_TRUE(core_.DisplayTraceB(scanRecord().u32(83, 40000).bytes()));
    EXPECT_EQ(scan().SignalStandard, u"");
}

struct ShownCase
{
    // Goes into byte 79 of the record; the slot's count is this number, capped at the 79 entries.
    quint32 displayed;
    qint16 points;
};

class ChannelScannerRecordShown : public ChannelScannerRecord, public testing::WithParamInterface<ShownCase>
{
};

TEST_P(ChannelScannerRecordShown, TheSlotHoldsTheChannelsShownUpToTheEntries)
{
    ASSERT_TRUE(core_.DisplayTraceB(scanRecord().u8(79, GetParam().displayed).bytes()));
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, GetParam().points);
    EXPECT_EQ(core_.state().Trace_Mode, 57);
}

INSTANTIATE_TEST_SUITE_P(Counts, ChannelScannerRecordShown,
    testing::Values(ShownCase {0, 0}, ShownCase {79, 79}, ShownCase {200, 79}, ShownCase {255, 79}));

TEST_F(ChannelScannerRecord, TheFileListsEveryEntryAndReadsBackAsAFreshRecord)
{
    ASSERT_TRUE(core_.DisplayTraceB(scanRecord().bytes()));
    // A value the load does not arrive at itself, so the check after loading tells a recomputed
    // end from one taken out of the file.
    core_.state().CS_Record.XMax = 178.0f;
    const QString file = save(QStringLiteral("scan"));
    EXPECT_TRUE(file.endsWith(u".CS"));
    const QStringList lines = core_.state().lstParameters;
    // Eight header lines, 16 single fields, then 79 channels and 79 levels: 16 + 158 = 174. This
    // list has no checksum line, so the kind's first line is at index 8.
    ASSERT_EQ(lines.size(), 8 + 174);
    EXPECT_EQ(lines.filter(QStringLiteral("CSC Data ")).size(), 79);
    EXPECT_EQ(lines.filter(QStringLiteral("CSF Data ")).size(), 79);
    EXPECT_EQ(lines.filter(QStringLiteral("Mode:\t")).size(), 2);
    EXPECT_EQ(lines[8 + 16], u"CSC Data 001:\t100");
    EXPECT_EQ(lines[8 + 173], u"CSF Data 079:\t-78");

    core_.loadTextFile(file);
    EXPECT_EQ(core_.state().lstParameters, lines);
    EXPECT_EQ(scan().Reserved97, 0) << "the file does not hold it";
    EXPECT_FLOAT_EQ(scan().XMax, 19.0f / 3.0f) << "the screen writes the end of the range it drew";
    EXPECT_EQ(scan().Levels[78], -78.0f);
}

TEST_F(ChannelScannerRecord, ALoadedFileIsAScanWhateverItsModeLine)
{
    ASSERT_TRUE(core_.DisplayTraceB(scanRecord().bytes()));
    QString content = fileText(save(QStringLiteral("scan")));
    content.replace(QStringLiteral("Mode:\tCS"), QStringLiteral("Mode:\tGSM"));
    content.remove(QStringLiteral("XMax:\t0\r\n"));
    // Only the value that is no number falls back to 0; the entry after it still loads as 105.
    content.replace(QStringLiteral("CSC Data 005:\t104"), QStringLiteral("CSC Data 005:\tnone"));
    core_.loadTextFile(writeChecksummed(QStringLiteral("edited.CS"), content));
    EXPECT_EQ(core_.state().Trace_Mode, 57);
    EXPECT_EQ(scan().Channels[4], 0.0f);
    EXPECT_EQ(scan().Channels[5], 105.0f);
    EXPECT_FLOAT_EQ(scan().XMax, 19.0f / 3.0f) << "the screen writes the end of the range it drew";
}

} // namespace
