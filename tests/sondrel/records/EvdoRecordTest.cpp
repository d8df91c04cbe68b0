/*
 * Checks EV-DO records, kind 146, in their two layouts: the older one, here version 3.14, and the
 * newer one from 3.20 on, which moves many positions. Records built by evdoRecord() are shown in
 * the fixture's control to check decoding, view commands and marker texts. The text tests go on
 * from there: they save the shown trace, at times edit and reseal it, and give it to the loader of
 * one generation, mostly in a separate control so that loaded values cannot come from the record
 * shown before.
 */
#include "CellularTraceTest.h"
#include "CodeMarkerText.h"
#include "MessageBox.h"
#include "PlotCore.h"
#include "RecordBytes.h"
#include "TestSupport.h"
#include "UiService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using sondrel::PlotCore;

RecordBytes evdoRecord(const char* version, quint32 codes = 128)
{
    // The comparison goes byte by byte, which orders versions of the form "3.14" and "3.20"
    // correctly; a two-digit major version would sort before them.
    const bool v320 = QByteArrayView(version) >= "3.20";
    RecordBytes record(v320 ? 4150 : 3152);
    record.text(5, "KV-3000").text(12, version).u8(16, 146).text(21, "12/15/2026").text(31, "16:45:00");
    // The code count is free to differ from the layout's own, which the count test below relies
    // on.
    record.text(39, "Site 5").u16(55, codes);
    return record;
}

int lines(const QString& fileText)
{
    // Takes off the checksum line and the eight header lines, leaving the lines of the kind.
    return int(fileText.count(u'\n')) - 1 - 8;
}

class EvdoRecord : public CellularTraceTest
{
protected:
    QString saved(const char* name)
    {
        return SaveShownTrace(core_, ui_, dir_.filePath(QLatin1StringView(name)));
    }
    const sondrel::EvdoRecord& record() const { return core_.state().EvDO_Record; }
};

TEST_F(EvdoRecord, TheNewerLayoutPutsPilotScanEntriesSevenToNineFirst)
{
    RecordBytes bytes = evdoRecord("3.20");
    // Powers are four bytes each from 186 in the order 7, 8, 9, 1 and so on, so entry 1 is at 186
    // + 3 * 4 = 198. The newer layout scales them as word / 250 - 200: 51750 gives 7.
    bytes.u32(186, 50000 + 250 * 7).u32(198, 50000 + 250 * 1).u32(190, 50000 + 250 * 8);
    // The PN words follow the same order in steps of two: entry 7 at 222, entry 9 at 226, entry 1
    // at 228.
    bytes.u16(222, 77).u16(228, 11).u16(226, 99).text(338, "10:20:30").u8(348, 4);
    // A MAC code takes five bytes, the channel type and then the level: 262500 / 1000 - 270 =
    // -7.5. Code 100 exists only in the newer layout's longer table.
    bytes.u8(1079 + 5 * 100, 7).u32(1080 + 5 * 100, 262500);
    ASSERT_TRUE(core_.DisplayTraceB(bytes.bytes()));
    EXPECT_FLOAT_EQ(record().PilotScanPower[6], 7);
    EXPECT_FLOAT_EQ(record().PilotScanPower[0], 1);
    EXPECT_FLOAT_EQ(record().PilotScanPower[7], 8);
    EXPECT_EQ(record().PilotScanPN[6], 77);
    EXPECT_EQ(record().PilotScanPN[0], 11);
    EXPECT_EQ(record().PilotScanPN[8], 99);
    EXPECT_EQ(record().UTCTime, u"10:20:30");
    EXPECT_EQ(record().NoValidPilotScan, 4);
    EXPECT_FLOAT_EQ(record().MACLevel[100], -7.5f);
    EXPECT_EQ(record().MACChannelType[100], 7);
    EXPECT_EQ(lines(saved("newer")), 1393);
}

TEST_F(EvdoRecord, TheOlderLayoutKeepsItsOwnPositions)
{
    RecordBytes bytes = evdoRecord("3.14");
    // Here the entries run from 1 upwards, so entry 7 is at 186 + 6 * 4 = 210 and its PN at 214 +
    // 6 * 2 = 226. The power offset is 240 instead of 200: 60250 / 250 - 240 = 1.
    bytes.u32(186, 60000 + 250 * 1).u32(210, 60000 + 250 * 7).u16(214, 11).u16(226, 77).u32(174, 0);
    bytes.u32(178, 0).u16(849, 65535).u8(401, 0).u32(402, 262750);
    ASSERT_TRUE(core_.DisplayTraceB(bytes.bytes()));
    EXPECT_FLOAT_EQ(record().PilotScanPower[0], 1);
    EXPECT_FLOAT_EQ(record().PilotScanPower[6], 7);
    EXPECT_EQ(record().PilotScanPN[0], 11);
    EXPECT_EQ(record().PilotScanPN[6], 77);
    // A zero word shows the bare offset of the field: 0 / 250 - 240.
    EXPECT_FLOAT_EQ(record().ChannelPowerRMS, -240);
    EXPECT_FLOAT_EQ(record().CarrierFeedthrough, -100);
    EXPECT_NEAR(record().RFSpectrum[0], 22.14, 1e-4);
    EXPECT_FLOAT_EQ(record().MACLevel[0], -7.25f);
    EXPECT_EQ(lines(saved("older")), 1317);
}

struct TauCase
{
    const char* version;
    // Also picks the field under test: 240 is the first pilot scan tau of the newer layout, while
    // 228 and 264 are the record's Tau in the older and the newer one.
    int position;
    quint32 word;
    float tau;
};

class EvdoRecordTau : public EvdoRecord, public testing::WithParamInterface<TauCase>
{
};

TEST_P(EvdoRecordTau, WrapsOnlyInTheNewerLayout)
{
    const TauCase c = GetParam();
    ASSERT_TRUE(core_.DisplayTraceB(evdoRecord(c.version).u32(c.position, c.word).bytes()));
    const float value = c.position == 240 ? record().PilotScanTau[0] : record().Tau;
    // A tau is word / 10 - 30, so 300 gives 0. The newer layout takes very large words as
    // negative, with 0xFFFFFFFF standing for 0: nine below it gives -0.9 - 30 = -30.9. The older
    // layout does not wrap. Near 429496699.5 neighbouring floats are 32 apart, so the tolerance
    // there asks for the very same float.
    EXPECT_NEAR(value, c.tau, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Words, EvdoRecordTau,
    testing::Values(TauCase {"3.14", 228, 300, 0}, TauCase {"3.20", 264, 300, 0},
        TauCase {"3.20", 264, 0xFFFFFFFF, -30}, TauCase {"3.14", 228, 0xFFFFFFFF, 429496699.5f},
        TauCase {"3.20", 240, 0, -30}, TauCase {"3.20", 240, 0xFFFFFFFF, -30},
        TauCase {"3.20", 240, 0xFFFFFFFF - 9, -30.9f}));

TEST_F(EvdoRecord, TheCommandsSetTheirBitsAndDisplayType)
{
    RecordBytes bytes = evdoRecord("3.20");
    // MAC code 3 gets 265000 / 1000 - 270 = -5, and the last of the 384 spectrum points gets the
    // word that decodes to -20. These two tell which trace is in slot 0 after each command.
    bytes.u32(1080 + 5 * 3, 265000).u16(1847 + 2 * 383, 45000);
    ASSERT_TRUE(core_.DisplayTraceB(bytes.bytes()));
    // A reference, so each check below sees what the command before it changed.
    sondrel::PlotState& state = core_.state();
    EXPECT_EQ(state.EvDO_View, 0);
    EXPECT_TRUE(state.EvDO_CDP_View);
    EXPECT_EQ(state.Trace_Slots[0].Count, 128);
    EXPECT_FLOAT_EQ(state.Trace_Slots[0].Y[3], -5);
    EXPECT_FLOAT_EQ(state.Y_Scale_Min, -50);

    // Bit 2 of the flags chooses data over MAC codes and bit 4 active over idle slots. Each pair
    // of commands sets and clears its own bit.
    core_.menuEvDOCDPData_Click();
    EXPECT_EQ(state.EvDO_Record.EvDO_Flags, 2);
    core_.menuEvDOCDPMAC_Click();
    EXPECT_EQ(state.EvDO_Record.EvDO_Flags, 0);
    core_.menuEvDORFSpecActive_Click();
    EXPECT_EQ(state.EvDO_Record.EvDO_Flags, 4);
    EXPECT_EQ(state.EvDO_Record.DisplayType, 4);
    EXPECT_EQ(state.EvDO_View, 4);
    EXPECT_FALSE(state.EvDO_CDP_View);
    EXPECT_EQ(state.Trace_Slots[0].Count, 384);
    EXPECT_FLOAT_EQ(state.Trace_Slots[0].Y[383], -20);

    // The spectrum was shown last, so its points and its active bit are what must still be there.
    core_.menuEvDOOTA_Click();
    EXPECT_EQ(state.EvDO_View, 3);
    EXPECT_EQ(state.EvDO_Record.DisplayType, 3);
    EXPECT_EQ(state.EvDO_Record.EvDO_Flags, 4) << "no bit changes";
    EXPECT_EQ(state.Trace_Slots[0].Count, 384) << "slot 0 stays";
    EXPECT_FLOAT_EQ(state.Trace_Slots[0].Y[383], -20);
    core_.menuEvDORFSpecIdle_Click();
    EXPECT_EQ(state.EvDO_Record.EvDO_Flags, 0);
}

TEST_F(EvdoRecord, TheInstrumentsDisplayTypeChoosesTheFirstView)
{
    // Byte 81 is the display type and byte 70 the flags. Types 3 and 4 open the view of the same
    // number.
    ASSERT_TRUE(core_.DisplayTraceB(evdoRecord("3.20").u8(81, 3).bytes()));
    EXPECT_EQ(core_.state().EvDO_View, 3);
    EXPECT_FALSE(core_.state().EvDO_CDP_View);
    ASSERT_TRUE(core_.DisplayTraceB(evdoRecord("3.20").u8(81, 4).u8(70, 6).bytes()));
    EXPECT_EQ(core_.state().EvDO_View, 4);
    EXPECT_EQ(core_.state().EvDO_Record.EvDO_Flags, 6) << "the record chooses the slots";
    // Type 2 opens the code domain view and is stored as 0, while the flags keep the value from
    // the record.
    ASSERT_TRUE(core_.DisplayTraceB(evdoRecord("3.20").u8(81, 2).u8(70, 2).bytes()));
    EXPECT_EQ(core_.state().EvDO_View, 0);
    EXPECT_EQ(core_.state().EvDO_Record.DisplayType, 0);
    EXPECT_EQ(core_.state().EvDO_Record.EvDO_Flags, 2);
}

TEST_F(EvdoRecord, CountsOutsideTheLayoutsTakeTheGenerationsCount)
{
    // 100 is neither 64 nor 128, so the newer generation falls back to 128 and the older one to
    // 64. The older one still accepts 128 when the record says so, as the last case shows.
    ASSERT_TRUE(core_.DisplayTraceB(evdoRecord("3.20", 100).bytes()));
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, 128);
    ASSERT_TRUE(core_.DisplayTraceB(evdoRecord("3.14", 100).bytes()));
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, 64);
    ASSERT_TRUE(core_.DisplayTraceB(evdoRecord("3.14", 128).bytes()));
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, 128);
}

TEST_F(EvdoRecord, DataMarkersTellDataCodesFromMacCodes)
{
    RecordBytes bytes = evdoRecord("3.20");
    // 0x22 has bits 1 and 5 set, which puts markers 1 and 5, counted from 0, on data codes. All
    // six markers sit on code 12 with 266900 / 1000 - 270 = -3.1, so only the suffix differs.
    bytes.u8(118, 0x22).u8(71, 0xFC).u32(1080 + 5 * 12, 266900);
    for (int j = 0; j < 6; ++j)
        bytes.u8(73 + j, 12);
    ASSERT_TRUE(core_.DisplayTraceB(bytes.bytes()));
    const sondrel::MarkerSet& markers = core_.state().EvDO_Markers;
    for (int j = 0; j < 6; ++j) {
        const bool data = j == 1 || j == 5;
        EXPECT_EQ(markers.Text[j], data ? u"-3.10 dB,12 (Data)" : u"-3.10 dB,12 (MAC)") << j;
    }

    sondrel::PlotState& state = core_.state();
    // The trace has 128 points, so 300 lies outside it: the text becomes dashes and the record
    // keeps its position of 12.
    state.EvDO_Markers.Point[0] = 300;
    EXPECT_EQ(sondrel::EvDOMarkerText(state, 0), u"---");
    EXPECT_EQ(state.EvDO_Record.MarkerPosition[0], 12);
    state.EvDO_Markers.State[0] = false;
    EXPECT_EQ(sondrel::EvDOMarkerText(state, 0), u"Off");
    // Asking for the text also updates the record's status byte: marker 0 owns the top bit, and
    // 0xFC without 0x80 is 0x7C.
    EXPECT_EQ(state.EvDO_Record.StatusByte2, 0x7C);
}

TEST_F(EvdoRecord, AShortRecordReadsZerosAndShowsNoMessage)
{
    // The record ends at byte 200, far before the MAC table at 1080. What lies beyond reads as
    // zero, and so the levels come out as the bare offset of -270.
    RecordBytes bytes(200);
    bytes.text(12, "3.20").u8(16, 146).u16(55, 128).u8(93, 255);
    ASSERT_TRUE(core_.DisplayTraceB(bytes.bytes()));
    EXPECT_FLOAT_EQ(record().NoiseFloor, -200);
    EXPECT_FLOAT_EQ(record().MACLevel[0], -270);
    EXPECT_FLOAT_EQ(record().DataI[15], -270);
    EXPECT_EQ(record().UTCTime, u"");
    EXPECT_TRUE(ui_.messages().isEmpty()) << "the record's failed measurement is the screen's to tell";
}

class EvdoText : public EvdoRecord
{
};

TEST_F(EvdoText, ARoundTripKeepsTheFieldsAndTheirFractions)
{
    for (const char* version : {"3.14", "3.20"}) {
        RecordBytes bytes = evdoRecord(version);
        const bool v320 = version[2] == '2';
        // The three values keep their distances in both layouts; the whole group lies 36 bytes
        // further on in the newer one.
        const int evm = v320 ? 316 : 280;
        // EVM is in hundredths, 235 giving 2.35, and the activities are in tenths, 455 giving
        // 45.5. The channel word 0xFFFF reads as -1.
        bytes.u16(evm, 235).u16(evm + 3, 455).u16(evm + 5, 12).u8(118, 5).u16(88, 0xFFFF).u16(79, 4);
        bytes.text(94, "EV-DO Name").u8(87, 1).u8(90, 1).u32(154, 60000).u8(71, 0x84).u8(73, 33);
        ASSERT_TRUE(core_.DisplayTraceB(bytes.bytes()));
        const QString text = saved(version);
        EXPECT_EQ(lines(text), v320 ? 1393 : 1317) << version;
        // The markers are written as two groups of four bits, highest first: 5 is 0000 0101.
        EXPECT_TRUE(text.contains(u"\r\nData Markers:\t0000 0101\r\n"));
        EXPECT_TRUE(text.contains(u"\r\nDisplay Type:\tCDP\r\n"));

        // A new control in each pass, so that all it holds comes from the text.
        PlotCore loaded;
        const bool ok = v320 ? loaded.LoadEvDOText_v320_above(text, {}) : loaded.LoadEvDOText(text, {});
        ASSERT_TRUE(ok) << version;
        const sondrel::EvdoRecord& r = loaded.state().EvDO_Record;
        EXPECT_FLOAT_EQ(r.EVM, 2.35f);
        EXPECT_FLOAT_EQ(r.IdleActivity, 45.5f);
        EXPECT_FLOAT_EQ(r.ActiveActivity, 1.2f);
        EXPECT_EQ(r.DataMarkers, 5);
        EXPECT_EQ(r.Channel, -1);
        EXPECT_EQ(r.SignalStandardName, u"EV-DO Name");
        EXPECT_EQ(loaded.state().lstParameters, core_.state().lstParameters) << version;
        // Bit 0 of the 5 is set and bit 1 is not. Aux is true for a marker on a MAC code, the
        // opposite sense of the bit.
        EXPECT_FALSE(loaded.state().EvDO_Markers.Aux[0]) << "marker 1 on a data code";
        EXPECT_TRUE(loaded.state().EvDO_Markers.Aux[1]);
        EXPECT_EQ(loaded.state().Trace_Mode, 146);
    }
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(EvdoText, TheViewChoiceTableOpensTheDisplay)
{
    // Shown in the data display, saved as "CDP": opens in the MAC display.
    ASSERT_TRUE(core_.DisplayTraceB(evdoRecord("3.20").u8(70, 2).bytes()));
    QString text = saved("data");
    ASSERT_TRUE(text.contains(u"\r\nStatus Byte 1:\t2\r\n"));
    PlotCore loaded;
    ASSERT_TRUE(loaded.LoadEvDOText_v320_above(text, {}));
    EXPECT_EQ(loaded.state().EvDO_View, 0);
    // The file still says 2 in Status Byte 1, but the loader clears the data bit when the display
    // type is plain CDP.
    EXPECT_EQ(loaded.state().EvDO_Record.EvDO_Flags, 0);
    EXPECT_TRUE(loaded.state().EvDO_CDP_View);

    ASSERT_TRUE(core_.DisplayTraceB(evdoRecord("3.20").u8(81, 4).u8(70, 4).bytes()));
    text = saved("active");
    ASSERT_TRUE(text.contains(u"Display Type:\tRF Measurement"));
    // The same control is loaded again, so the view and flags have to change from those of the
    // file before.
    ASSERT_TRUE(loaded.LoadEvDOText_v320_above(text, {}));
    EXPECT_EQ(loaded.state().EvDO_View, 4);
    EXPECT_EQ(loaded.state().EvDO_Record.EvDO_Flags, 4) << "the active slots";
    EXPECT_EQ(loaded.state().Trace_Slots[0].Count, 384);

    text = edited(evdoRecord("3.20").bytes(), QStringLiteral("Display Type:\tCDP"),
        QStringLiteral("Display Type:\tCDP Bit Reverse"));
    // edited() sealed the text after its one replacement; this second change makes that checksum
    // stale, so it is filled again. The copy is needed because replace() changes the string it is
    // called on.
    text = ResealTraceText(
        QString(text).replace(QStringLiteral("Status Byte 1:\t0"), QStringLiteral("Status Byte 1:\t2")),
        dir_.filePath(QStringLiteral("reverse.EVDO")));
    ASSERT_TRUE(loaded.LoadEvDOText_v320_above(text, {}));
    EXPECT_EQ(loaded.state().EvDO_Record.EvDO_Flags, 2) << "only CDP Bit Reverse keeps the data display";
    EXPECT_EQ(loaded.state().EvDO_Record.DisplayType, 0);
}

TEST_F(EvdoText, EachLoaderReadsTheMacLinesOfItsGeneration)
{
    ASSERT_TRUE(
        core_.DisplayTraceB(evdoRecord("3.20").u32(1080 + 5 * 100, 262500).u32(1080, 265000).bytes()));
    const QString text = saved("newer");
    PlotCore older;
    ASSERT_TRUE(older.LoadEvDOText(text, {}));
    EXPECT_FLOAT_EQ(older.state().EvDO_Record.MACLevel[0], -5);
    // 0 is the reset value. A line that had been read would give -7.5, and a zero word in a record
    // -270.
    EXPECT_FLOAT_EQ(older.state().EvDO_Record.MACLevel[100], 0) << "lines 65: on are not read";
    PlotCore newer;
    ASSERT_TRUE(newer.LoadEvDOText_v320_above(text, {}));
    EXPECT_FLOAT_EQ(newer.state().EvDO_Record.MACLevel[100], -7.5f);
}

TEST_F(EvdoText, MacLinesNeedExactlyTwoValuesAndNotApplicableChannelsLoadAsNone)
{
    // Without the channel type the line has one value left and is skipped whole, so the level
    // stays at 0 although -5 is still in the text.
    QString text = edited(evdoRecord("3.14").u32(402 + 5 * 4, 265000).u16(88, 9).bytes(),
        QStringLiteral("CDP MAC Data 05:\t-5\tPILOT"), QStringLiteral("CDP MAC Data 05:\t-5"));
    text = ResealTraceText(
        QString(text).replace(QStringLiteral("Channel:\t9"), QStringLiteral("Channel:\tN/A")),
        dir_.filePath(QStringLiteral("mac.EVDO")));
    PlotCore loaded;
    ASSERT_TRUE(loaded.LoadEvDOText(text, {}));
    EXPECT_FLOAT_EQ(loaded.state().EvDO_Record.MACLevel[4], 0) << "left reset";
    // The same -1 that a record's 0xFFFF gives.
    EXPECT_EQ(loaded.state().EvDO_Record.Channel, -1);
}

TEST_F(EvdoText, FailedStatusLinesAreToldOnceAndTheTraceIsShown)
{
    const QString text
        = edited(evdoRecord("3.14").bytes(), QStringLiteral("Measurement Status:\tComplete/Valid"),
            QStringLiteral("Measurement Status:\tIn Progress/Invalid"));
    PlotCore loaded;
    ASSERT_TRUE(loaded.LoadEvDOText(text, {}));
    // The loading control is not the fixture's own, yet its message reaches the scripted user
    // there.
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text,
        u"Cannot display the EvDO Trace.\r\nSignal Status: 0\r\nMeasurement Status: 255");
    // The count comes from the record, which evdoRecord() gives 128 codes by default, and not from
    // the older generation's 64.
    EXPECT_EQ(loaded.state().Trace_Slots[0].Count, 128);
}

} // namespace
