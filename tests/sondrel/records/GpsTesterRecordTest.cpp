/*
 * Builds binary records of kind 148 with a chosen number of events, decodes them and compares the
 * fields, the event lines and the .GPST files saved from them. testerRecord comes first, because
 * it sizes the buffer that putEvent then fills. Two of the loading tests show another trace or
 * edit the file before loading, so a value left from the first decode can't pass for one read
 * back.
 */
#include "GpsTesterRecordFile.h"
#include "KindFileFixture.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

class GpsTesterRecord : public KindFileFixture
{
protected:
    // A tester record with room for the given number of events, each read at 119 + 31 (n - 1).
    static RecordBytes testerRecord(int events)
    {
        // Counts of 0 and -1 still get room for one event, so the fixed fields up to offset 118
        // fit whatever count is stored. The count itself goes in as 16-bit two's complement, which
        // makes -1 read as 0xFFFF.
        RecordBytes record = kindRecord(119 + 31 * std::max(events, 1), 148);
        record.u8(57, 1)
            .u16(58, 12)
            .u32(60, 600)
            .u32(64, 30)
            .u32(73, 85)
            .s32(77, -1)
            .s32(81, -1)
            .u16(85, 0xFFFF)
            .text(87, "12:00:00Z")
            .text(97, "11:59:00Z")
            .text(107, "12:01:00Z")
            .u16(117, quint32(qint16(events)));
        return record;
    }

    static void putEvent(RecordBytes& record, int n, quint32 code, quint32 status, quint32 current)
    {
        // Event 3 starts at 119 + 62 = 181. The eight-character time sits in a ten-byte gap before
        // the date, which leaves two zero bytes behind it.
        const int pos = 119 + 31 * (n - 1);
        record.u8(pos, code)
            .u16(pos + 3, status)
            .u32(pos + 5, current)
            .text(pos + 9, "08:15:30")
            .text(pos + 19, "12/15/2026");
    }

    const sondrel::GPST_Record& tester() const { return core_.state().GPST_Record; }
};

TEST_F(GpsTesterRecord, SingleBytesAndTheirNeighboursReadApart)
{
    RecordBytes record = testerRecord(1);
    // Unequal neighbours expose a read that is one byte off: ViewMode taken from offset 69 would
    // be 0, and so would GPSQuality taken from 71.
    record.u8(68, 2).u8(69, 0).u8(70, 3).u8(71, 0).u8(72, 9);
    ASSERT_TRUE(core_.DisplayTraceB(record.bytes()));
    EXPECT_EQ(core_.state().Trace_Mode, 148);
    EXPECT_EQ(tester().ViewMode, 2);
    EXPECT_EQ(tester().MeasurementStatus, 0);
    EXPECT_EQ(tester().GPSQuality, 3);
    EXPECT_EQ(tester().TrackedSatellites, 9.0f);
    EXPECT_TRUE(tester().AutoSaveFlag);
    EXPECT_EQ(tester().AutoSaveCount, 12.0f);
    EXPECT_EQ(tester().GPSAltitude, -1);
    EXPECT_EQ(tester().UTCTime, u"12:01:00Z");
}

TEST_F(GpsTesterRecord, EventsNameTheirStateAndShowTheirLine)
{
    RecordBytes record = testerRecord(3);
    // The code decides how the status is read. With code 2 the status 5 is a satellite count,
    // while with codes 0 and 4 a status of 0 means bad and 1 means good.
    putEvent(record, 1, 2, 5, 85);
    putEvent(record, 2, 0, 0, 90);
    // A current of 4000000000 is above the signed 32-bit limit of 2147483647, so it prints
    // correctly only if read as unsigned.
    putEvent(record, 3, 4, 1, 4000000000u);
    ASSERT_TRUE(core_.DisplayTraceB(record.bytes()));
    EXPECT_EQ(tester().Events[0].Status, u"Tracked 5 satellites");
    EXPECT_EQ(tester().Events[1].Status, u"GPS Status Bad");
    EXPECT_EQ(tester().Events[2].Status, u"GPS Status Good");
    EXPECT_EQ(tester().Events[2].Line, u"12/15/2026 08:15:30 - GPS Status Good (4000000000mA)")
        << "the NULs after the date and time are cut";
    EXPECT_EQ(tester().Events[2].Code, u"4");
    EXPECT_EQ(core_.state().lstParameters.last(),
        u"GPS Tester Data 003:12/15/2026 08:15:30 - GPS Status Good (4000000000mA)\t");
}

TEST_F(GpsTesterRecord, TwoHundredEventsAtMost)
{
    RecordBytes record = testerRecord(250);
    for (int n = 1; n <= 250; ++n)
        putEvent(record, n, 0, quint32(n % 2), quint32(n));
    ASSERT_TRUE(core_.DisplayTraceB(record.bytes()));
    // The count keeps the record's own 250, while the stored events and their lines stop at 200.
    EXPECT_EQ(tester().EventCount, 250);
    EXPECT_EQ(tester().Events[199].Current, u"200");
    const QStringList lines = core_.state().lstParameters;
    // Eight header lines and 17 field lines come before the events, so the first event line has
    // index 25.
    EXPECT_EQ(lines.size(), 8 + 17 + 200);
    EXPECT_TRUE(lines[8 + 17].startsWith(u"GPS Tester Data 001:"));
    EXPECT_TRUE(lines.last().startsWith(u"GPS Tester Data 200:"));

    const QString file = save(QStringLiteral("gps"));
    EXPECT_TRUE(file.endsWith(u".GPST"));
    // A negative count lists no events and clears the old ones, so the load below has to rebuild
    // all 200 from the file.
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord(-1).bytes()));
    EXPECT_EQ(core_.state().lstParameters.size(), 8 + 17) << "no events";
    EXPECT_EQ(tester().Events[0].Line, u"");
    core_.loadTextFile(file);
    EXPECT_EQ(core_.state().lstParameters, lines);
    // Index 198 is event 199, whose odd number gave it status 1; event 200 got status 0.
    EXPECT_EQ(tester().Events[198].Status, u"GPS Status Good") << "read back from its line";
    EXPECT_EQ(tester().Events[199].Status, u"GPS Status Bad");
}

TEST_F(GpsTesterRecord, ALongEventLineAndItsStateSurviveSaveAndLoad)
{
    RecordBytes record = testerRecord(1);
    putEvent(record, 1, 3, 12, 123);
    ASSERT_TRUE(core_.DisplayTraceB(record.bytes()));
    const QString line = tester().Events[0].Line;
    // Date and time take 19 characters, the dash with its spaces 3, the state 21 and the current
    // in brackets with its leading space 8, which makes 51.
    ASSERT_EQ(line.size(), 51) << "longer than the 50 characters a lookup once kept";
    core_.loadTextFile(save(QStringLiteral("gps")));
    EXPECT_EQ(tester().Events[0].Line, line);
    EXPECT_EQ(tester().Events[0].Status, u"Tracked 12 satellites");
}

struct FlagCase
{
    const char* text;
    bool flag;
};

class GpsTesterRecordFlag : public GpsTesterRecord, public testing::WithParamInterface<FlagCase>
{
};

TEST_P(GpsTesterRecordFlag, TheAutoSaveFlagReadsWordsAndNumbers)
{
    // The record starts with the opposite flag, so the expected value can only come from the
    // edited text.
    ASSERT_TRUE(core_.DisplayTraceB(testerRecord(0).u8(57, GetParam().flag ? 0 : 1).bytes()));
    QString content = fileText(save(QStringLiteral("gps")));
    content.replace(QRegularExpression(QStringLiteral("Auto Save Flag:\t\\w+")),
        QStringLiteral("Auto Save Flag:\t") + QLatin1StringView(GetParam().text));
    core_.loadTextFile(writeChecksummed(QStringLiteral("edited.GPST"), content));
    EXPECT_EQ(tester().AutoSaveFlag, GetParam().flag);
}

// A number counts as set when it isn't zero, hence true for -1, and a word that is neither True
// nor a number gives false.
INSTANTIATE_TEST_SUITE_P(Texts, GpsTesterRecordFlag,
    testing::Values(FlagCase {"True", true}, FlagCase {"0", false}, FlagCase {"False", false},
        FlagCase {"-1", true}, FlagCase {"maybe", false}));

} // namespace
