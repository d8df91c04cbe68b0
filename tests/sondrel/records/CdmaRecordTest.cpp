/*
 * Checks how CDMA records of several firmware versions are decoded, shown, saved as text and
 * loaded again. A test starts from cdmaRecord, writes raw values at byte positions and shows the
 * bytes in core_; decoded fields, plotted points and marker texts are then read from the core's
 * state. The text tests go on to save the shown trace, in some cases alter a line and reseal the
 * checksum, and load it into a new core. The version in the record decides which positions, labels
 * and offsets apply, with changes at 3.15 and 3.20.
 */
#include "CellularTraceTest.h"
#include "CodeMarkerText.h"
#include "MessageBox.h"
#include "PlotCore.h"
#include "RecordBytes.h"
#include "TestSupport.h"
#include "TraceKinds.h"
#include "UiService.h"

#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using sondrel::PlotCore;

constexpr int CdmaRecordSize = 1839;

// The version text at 12 picks the layout, the 144 at 16 comes back as Trace_Mode, and the code
// count goes to 55. A raw code power of 250000 is 250 - 270 = -20.
RecordBytes cdmaRecord(const char* version, quint32 codes = 128)
{
    RecordBytes record(CdmaRecordSize);
    record.text(5, "KV-3000").text(12, version).u8(16, 144).text(21, "12/15/2026").text(31, "16:45:00");
    record.text(39, "Site 9").u16(55, codes);
    // Every code at -20 dB, so that an unread code stands out.
    for (int i = 0; i < 128; ++i)
        record.u32(304 + 4 * i, 250000);
    return record;
}

int keyedLines(const QString& fileText)
{
    // Takes off the first line, 8 header lines, 128 code lines and 384 spectrum lines, which
    // leaves the lines of the single fields.
    return int(fileText.count(u'\n')) - 1 - 8 - 128 - 384;
}

class CdmaRecord : public CellularTraceTest
{
protected:
    QString saved(const char* name)
    {
        return SaveShownTrace(core_, ui_, dir_.filePath(QLatin1StringView(name)));
    }
    // Refers to the live state, so it shows the new values once another record is displayed.
    const sondrel::CdmaRecord& record() const { return core_.state().CDMA_Record; }
};

struct GenerationCase
{
    const char* version;
    float tau;
    bool standardByIndex;
    int pilotScanEntries;
};

class CdmaRecordGenerations : public CdmaRecord, public testing::WithParamInterface<GenerationCase>
{
};

TEST_P(CdmaRecordGenerations, ReadTheirOwnPositions)
{
    const GenerationCase c = GetParam();
    RecordBytes bytes = cdmaRecord(c.version);
    // The positions of both layouts get different values, so a read from the wrong one gives a
    // wrong number. Tau is raw / 10 - 30: 400 at 224 gives 10 for the older versions, 500 at 260
    // gives 20 for 3.20. The first pilot number likewise is 11 at 210 or 12 at 218.
    bytes.u32(224, 400).u32(260, 500).u16(79, 3).text(94, "CDMA Korea PCS");
    bytes.u16(210, 11).u16(218, 12).u16(232, 13);
    ASSERT_TRUE(core_.DisplayTraceB(bytes.bytes()));
    EXPECT_FLOAT_EQ(record().Tau, c.tau);
    EXPECT_EQ(record().SignalStandard,
        c.standardByIndex ? DecodeMod::SignalStdToText(3) : QStringLiteral("CDMA Korea PCS"));
    const bool v320 = c.pilotScanEntries == 9;
    EXPECT_EQ(record().PilotScanPN[0], v320 ? 12 : 11);
    EXPECT_EQ(record().PilotScanPN[7], v320 ? 13 : 0);
    EXPECT_EQ(keyedLines(saved("generation")), v320 ? 65 : 53);
}

// 3.14 and 3.15 lie on the two sides of the change from a standard given by index to one given as
// text, 3.19 and 3.20 on those of the change of layout.
INSTANTIATE_TEST_SUITE_P(Versions, CdmaRecordGenerations,
    testing::Values(GenerationCase {"3.14", 10, true, 7}, GenerationCase {"3.15", 10, false, 7},
        GenerationCase {"3.19", 10, false, 7}, GenerationCase {"3.20", 20, false, 9}));

TEST_F(CdmaRecord, LevelsFollowTheVersionButTheFeedthroughDoesNot)
{
    // Before 3.15 these levels are raw / 250 - 240, from then on raw / 250 - 200: 55000 gives 220
    // and so -20 or 20, and 65535 gives 262.14 and so 22.14 or 62.14.
    ASSERT_TRUE(core_.DisplayTraceB(cdmaRecord("3.14").u32(228, 55000).u16(1072, 65535).bytes()));
    EXPECT_FLOAT_EQ(record().NoiseFloor, -20);
    EXPECT_FLOAT_EQ(record().ChannelPowerRMS, -240);
    EXPECT_NEAR(record().RFSpectrum[0], 22.14, 1e-4);
    EXPECT_FLOAT_EQ(record().CarrierFeedthrough, -100);
    ASSERT_TRUE(core_.DisplayTraceB(cdmaRecord("3.15").u32(228, 55000).u16(1072, 65535).bytes()));
    EXPECT_FLOAT_EQ(record().NoiseFloor, 20);
    EXPECT_FLOAT_EQ(record().ChannelPowerRMS, -200);
    EXPECT_NEAR(record().RFSpectrum[0], 62.14, 1e-4);
    EXPECT_FLOAT_EQ(record().CarrierFeedthrough, -100);
    EXPECT_FLOAT_EQ(record().PowerOffset, -270);
}

TEST_F(CdmaRecord, TheHistogramShowsCodesInBitReversedOrderFor128Codes)
{
    RecordBytes bytes = cdmaRecord("3.20");
    // Powers start at 304 and channel types at 944. With 128 codes a bar number has seven bits,
    // and 0000001 reversed is 1000000, so bars 1 and 64 trade places. 262750 is -7.25 and 265000
    // is -5. The 0x80 at 71 turns on the first marker, whose position is at 73.
    bytes.u32(304 + 4 * 64, 262750).u8(944 + 64, 7).u32(304 + 4 * 1, 265000).u8(71, 0x80).u8(73, 1);
    ASSERT_TRUE(core_.DisplayTraceB(bytes.bytes()));
    const sondrel::PlotState& state = core_.state();
    EXPECT_TRUE(state.CDMA_Bit_Reverse);
    EXPECT_TRUE(state.CDMA_CDP_View);
    EXPECT_EQ(state.Trace_Slots[0].Count, 128);
    EXPECT_FLOAT_EQ(state.Trace_Slots[0].Y[1], -7.25f) << "bar 1 shows code 64";
    EXPECT_FLOAT_EQ(state.Trace_Slots[0].Y[64], -5) << "bar 64 shows code 1";
    EXPECT_FLOAT_EQ(state.Y_Scale_Max, 0);
    EXPECT_FLOAT_EQ(state.Y_Scale_Min, -50);
    EXPECT_EQ(state.CDMA_Markers.Text[0], u"-7.25 dB,64,NOISE") << "the marker reads the code under its bar";
    EXPECT_TRUE(state.CDMA_Markers.State[0]);
    EXPECT_EQ(state.CDMA_Record.MarkerPosition[0], 1) << "the position is stored, not the code";
    EXPECT_EQ(state.CDMA_Markers.Text[1], u"Off");

    core_.menuCDMABitReverse_Click();
    EXPECT_FALSE(state.CDMA_Bit_Reverse);
    EXPECT_FLOAT_EQ(state.Trace_Slots[0].Y[1], -5) << "natural order";
    EXPECT_FLOAT_EQ(state.Trace_Slots[0].Y[64], -7.25f);

    core_.menuCDMARFSpec_Click();
    EXPECT_EQ(state.CDMA_View, 4);
    EXPECT_FALSE(state.CDMA_CDP_View);
    EXPECT_EQ(state.Trace_Slots[0].Count, 384);
    core_.menuCDMABitReverse_Click();
    EXPECT_TRUE(state.CDMA_Bit_Reverse);
    EXPECT_EQ(state.Trace_Slots[0].Count, 128) << "bit reverse ends in the histogram";
}

TEST_F(CdmaRecord, AMarkerReadsTheMappedCodeAndStoresItsPosition)
{
    // 64 codes need six bits, so 000001 reversed is 100000 and bar 1 shows code 32.
    RecordBytes bytes = cdmaRecord("3.20", 64);
    bytes.u32(304 + 4 * 32, 262750).u8(944 + 32, 0).u8(73 + 2, 9);
    ASSERT_TRUE(core_.DisplayTraceB(bytes.bytes()));
    sondrel::PlotState& state = core_.state();
    EXPECT_FALSE(state.CDMA_Bit_Reverse) << "on only for 128 codes";
    core_.menuCDMABitReverse_Click();
    state.CDMA_Markers.State[2] = true;
    state.CDMA_Markers.Point[2] = 1;
    // The call also writes the marker's position and its on bit into the record, so the checks on
    // the record must come after it. The bit is 0x80 shifted right by the marker's index, 0x20 for
    // index 2.
    EXPECT_EQ(sondrel::CDMAMarkerText(state, 2), u"-7.25 dB,32,PILOT");
    EXPECT_EQ(state.CDMA_Record.MarkerPosition[2], 1) << "the position, not the code";
    EXPECT_EQ(state.CDMA_Record.StatusByte2, 0x20);

    // For a point past the 64 codes the call returns dashes and leaves the stored position at 1.
    state.CDMA_Markers.Point[2] = 200;
    EXPECT_EQ(sondrel::CDMAMarkerText(state, 2), u"---") << "past the codes in the spectrum view";
    EXPECT_EQ(state.CDMA_Record.MarkerPosition[2], 1);
    state.CDMA_Markers.State[2] = false;
    EXPECT_EQ(sondrel::CDMAMarkerText(state, 2), u"Off");
    EXPECT_EQ(state.CDMA_Record.StatusByte2, 0);
}

TEST_F(CdmaRecord, ARecordWithoutACodeCountTakesItFromTheLastCode)
{
    // With a stated count of 0, a raw 0 in the last code, 127, means 64 codes and a non-zero one
    // means 128. Bit reverse stays off in both cases, unlike for a record that states 128 itself.
    ASSERT_TRUE(core_.DisplayTraceB(cdmaRecord("3.20", 0).u32(304 + 4 * 127, 0).bytes()));
    EXPECT_EQ(core_.state().Record_Header.DataPoints, 64);
    EXPECT_FALSE(core_.state().CDMA_Bit_Reverse);
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, 64);
    ASSERT_TRUE(core_.DisplayTraceB(cdmaRecord("3.20", 0).bytes()));
    EXPECT_EQ(core_.state().Record_Header.DataPoints, 128);
    EXPECT_FALSE(core_.state().CDMA_Bit_Reverse);
}

TEST_F(CdmaRecord, CountsPastTheCodesShowTheCodesOnly)
{
    ASSERT_TRUE(core_.DisplayTraceB(cdmaRecord("3.20", 300).bytes()));
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, 128);
    // As a signed 16-bit number 0xFFFF is -1, and no code is shown.
    ASSERT_TRUE(core_.DisplayTraceB(cdmaRecord("3.20", 0xFFFF).bytes()));
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, 0);
}

TEST_F(CdmaRecord, DisplayTypeFourOpensTheRfView)
{
    // 1072 + 2 * 383 is the last of the 384 spectrum points, and 45000 / 250 - 200 = -20.
    ASSERT_TRUE(core_.DisplayTraceB(cdmaRecord("3.20").u8(81, 4).u16(1072 + 2 * 383, 45000).bytes()));
    const sondrel::PlotState& state = core_.state();
    EXPECT_EQ(state.CDMA_View, 4);
    EXPECT_EQ(state.Trace_Slots[0].Count, 384);
    EXPECT_FLOAT_EQ(state.Trace_Slots[0].X[383], 383);
    EXPECT_FLOAT_EQ(state.Trace_Slots[0].Y[383], -20);
    core_.menuCDMAHistogram_Click();
    EXPECT_EQ(state.CDMA_View, 1);
}

TEST_F(CdmaRecord, AFailedMeasurementIsToldOnceWhenShownAndNotWhenSaved)
{
    const QByteArray levelUnder = cdmaRecord("3.20").u16(91, 1).bytes();
    ASSERT_TRUE(core_.DisplayTraceB(levelUnder));
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text,
        u"Cannot display the CDMA Trace.\r\nSignal Status: Level Under\r\nMeasurement Status: "
        u"Complete/Valid");
    EXPECT_EQ(ui_.messages()[0].icon, ui::vbInformation);
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, 128) << "still shown";

    QString name = dir_.filePath(QStringLiteral("raw"));
    ASSERT_TRUE(core_.SaveRawTraceB(levelUnder, name));
    EXPECT_EQ(ui_.messages().size(), 1);

    ASSERT_TRUE(core_.DisplayTraceB(cdmaRecord("3.20").bytes()));
    EXPECT_EQ(ui_.messages().size(), 1) << "a good measurement says nothing";
}

TEST_F(CdmaRecord, AnOlderRecordAfterANewerOneStartsFromAResetRecord)
{
    RecordBytes newer = cdmaRecord("3.20");
    // These positions follow the 3.20 layout: the eighth pilot's power at 210, 52000 / 250 - 200 =
    // 8, its number at 232, and the first pilot's tau at 236, 4000 / 100 - 30 = 10.
    newer.u32(210, 52000).u16(232, 5).u32(236, 4000).text(287, "12:00:00").u8(297, 3);
    ASSERT_TRUE(core_.DisplayTraceB(newer.bytes()));
    EXPECT_FLOAT_EQ(record().PilotScanPower[7], 8);
    EXPECT_FLOAT_EQ(record().PilotScanTau[0], 10);
    EXPECT_FLOAT_EQ(record().PilotScanTau[1], -30) << "a raw 0";
    ASSERT_TRUE(core_.DisplayTraceB(cdmaRecord("3.14").bytes()));
    // 0 means that the field was reset and not read, since a converted raw 0 would not be 0, as
    // the tau of -30 above shows.
    EXPECT_FLOAT_EQ(record().PilotScanPower[7], 0);
    EXPECT_FLOAT_EQ(record().PilotScanPower[8], 0);
    EXPECT_EQ(record().PilotScanPN[7], 0);
    EXPECT_FLOAT_EQ(record().PilotScanTau[0], 0);
    EXPECT_EQ(record().UTCTime, u"");
    EXPECT_EQ(record().NoValidPilotScan, 0);
}

TEST_F(CdmaRecord, ANonNumericVersionIsRefused)
{
    ASSERT_TRUE(core_.DisplayTraceB(cdmaRecord("3.20").u8(81, 4).bytes()));
    EXPECT_FALSE(core_.DisplayTraceB(cdmaRecord("x.yz").bytes()));
    // 384 points show that the spectrum view of the earlier record is still in place.
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, 384);
}

class CdmaText : public CdmaRecord
{
};

TEST_F(CdmaText, BothGenerationsRoundTrip)
{
    for (const char* version : {"3.14", "3.20"}) {
        RecordBytes bytes = cdmaRecord(version);
        // 0xA0 at 71 is 0x80 + 0x20, so the first and third markers are on. 0xFFFE at 88 makes the
        // channel -2.
        bytes.u8(72, 3).u8(71, 0xA0).u8(73, 5).u8(74, 6).u16(88, 0xFFFE).u32(154, 65000).u32(162, 1000250);
        // The four-byte 51000 at 210 comes last and replaces the 77 there. The older layout reads
        // a pilot number at 210, the newer one a power.
        bytes.u8(90, 1).u32(182, 47000).u16(210, 77).u16(218, 78).u32(236, 3500).u32(210, 51000);
        bytes.text(287, "10:20:30").u8(297, 2).u8(816 + 3, 1).u8(944 + 3, 2).u16(1072 + 10, 49000);
        ASSERT_TRUE(core_.DisplayTraceB(bytes.bytes()));
        const QString text = saved(version);
        const bool v320 = version[2] == '2';
        EXPECT_EQ(keyedLines(text), v320 ? 65 : 53);
        // Without the first line and 8 header lines, 65 + 128 + 384 = 577 lines are left for 3.20
        // and 53 + 128 + 384 = 565 for 3.14.
        EXPECT_EQ(text.count(u'\n') - 9, v320 ? 577 : 565);
        EXPECT_TRUE(text.contains(u"\r\nOptions:\tCDMA/OTA/RF\r\n"));
        EXPECT_TRUE(text.contains(u"\r\nCDP Data 128:\t-20\t0\tPILOT\r\n"));

        QString noOptions = text;
        noOptions.replace(QStringLiteral("Options:\tCDMA/OTA/RF"), QStringLiteral("Options:\tCDMA"));
        PlotCore loaded;
        ASSERT_TRUE(
            loaded.LoadCDMAText(ResealTraceText(noOptions, dir_.filePath(QStringLiteral("o.CDMA"))), {}));
        EXPECT_EQ(loaded.state().lstParameters, core_.state().lstParameters)
            << version << ": Options regenerated";
        EXPECT_EQ(loaded.state().CDMA_Record.Channel, -1) << "a negative channel is saved as N/A";
        EXPECT_EQ(loaded.state().CDMA_Markers.Point[1], 6);
        EXPECT_TRUE(loaded.state().CDMA_Markers.State[2]);
        EXPECT_TRUE(loaded.state().CDMA_Bit_Reverse);
        EXPECT_EQ(loaded.state().Trace_Mode, 144);
        EXPECT_FALSE(loaded.state().Trace_Saved);
    }
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(CdmaText, ANewerVersionGivenToTheOlderLoaderIsReadByTheNewerOne)
{
    ASSERT_TRUE(core_.DisplayTraceB(cdmaRecord("3.20").u32(210, 51000).text(287, "10:20:30").bytes()));
    const QString text = saved("newer");
    PlotCore loaded;
    ASSERT_TRUE(loaded.LoadCDMAText(text, {}));
    EXPECT_FLOAT_EQ(loaded.state().CDMA_Record.PilotScanPower[7], 4);
    EXPECT_EQ(loaded.state().CDMA_Record.UTCTime, u"10:20:30");
    EXPECT_DOUBLE_EQ(loaded.state().CDMA_Record.Version, 3.2);
    EXPECT_EQ(loaded.state().lstParameters.size(), 8 + 577);

    PlotCore older;
    // The same text, marked 3.10 and resealed, is read with the older labels, so the fields that
    // came with 3.20 are not taken up and the list shrinks to 565 lines after the header.
    const QString olderText = ResealTraceText(
        QString(text).replace(QStringLiteral("Version:\t3.20"), QStringLiteral("Version:\t3.10")),
        dir_.filePath(QStringLiteral("older.CDMA")));
    ASSERT_TRUE(older.LoadCDMAText(olderText, {}));
    EXPECT_FLOAT_EQ(older.state().CDMA_Record.PilotScanPower[7], 0) << "read with the older labels";
    EXPECT_EQ(older.state().lstParameters.size(), 8 + 565);
}

TEST_F(CdmaText, AFileSavedUnderACommaLocaleWritesPointsAndKeepsItsGeneration)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 50125 / 250 - 200 = 0.5, a fraction whose separator would be a comma if the German default
    // reached the file.
    ASSERT_TRUE(core_.DisplayTraceB(cdmaRecord("3.20").u32(210, 50125).bytes()));
    const QString text = saved("comma");
    PlotCore loaded;
    const bool ok = loaded.LoadCDMAText(text, {});
    QLocale::setDefault(before);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(text.contains(u"\r\nPilot Scan Power 8:\t0.5\r\n")) << "files hold numbers with a point";
    EXPECT_DOUBLE_EQ(loaded.state().CDMA_Record.Version, 3.2) << "the version is the instrument's text";
    EXPECT_FLOAT_EQ(loaded.state().CDMA_Record.PilotScanPower[7], 0.5f);
    EXPECT_EQ(loaded.state().lstParameters.size(), 8 + 577);
}

TEST_F(CdmaText, NotApplicableChannelLoadsAsNone)
{
    const QString text = edited(cdmaRecord("3.14").u16(88, 12).bytes(), QStringLiteral("Channel:\t12"),
        QStringLiteral("Channel:\tN/A"));
    PlotCore loaded;
    ASSERT_TRUE(loaded.LoadCDMAText(text, {}));
    EXPECT_EQ(loaded.state().CDMA_Record.Channel, -1);
}

TEST_F(CdmaText, CodeLinesNeedExactlyThreeValues)
{
    QString text = edited(cdmaRecord("3.14").bytes(), QStringLiteral("CDP Data 005:\t-20\t0\tPILOT"),
        QStringLiteral("CDP Data 005:\t-20\t0"));
    PlotCore loaded;
    // Set beforehand to show that the load resets the record before reading: index 4 ends at 0 and
    // not at 3.
    loaded.state().CDMA_Record.CDPPower[4] = 3;
    ASSERT_TRUE(loaded.LoadCDMAText(text, {}));
    EXPECT_FLOAT_EQ(loaded.state().CDMA_Record.CDPPower[4], 0) << "left reset";
    EXPECT_FLOAT_EQ(loaded.state().CDMA_Record.CDPPower[5], -20);

    // With three values the line is read again, and the name NOISE turns back into type 7.
    text = edited(cdmaRecord("3.14").bytes(), QStringLiteral("CDP Data 005:\t-20\t0\tPILOT"),
        QStringLiteral("CDP Data 005:\t-20\t0\tNOISE"));
    ASSERT_TRUE(loaded.LoadCDMAText(text, {}));
    EXPECT_EQ(loaded.state().CDMA_Record.CDPChannelType[4], 7);
}

TEST_F(CdmaText, FailedStatusLinesAreToldOnceAndTheTraceIsShown)
{
    const QString text = edited(cdmaRecord("3.14").bytes(), QStringLiteral("Signal Status:\tMeasurement OK"),
        QStringLiteral("Signal Status:\tLevel Under"));
    PlotCore loaded;
    ASSERT_TRUE(loaded.LoadCDMAText(text, {}));
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_TRUE(
        ui_.messages()[0].text.startsWith(u"Cannot display the CDMA Trace.\r\nSignal Status: Level Under"));
    EXPECT_EQ(loaded.state().Trace_Slots[0].Count, 128);
}

} // namespace
