/*
 * Decodes records of kind 145, whose 16-bit codes become power levels, and checks the fields, the
 * text lines, the three views and the saved files. Plot slot 0 holds whichever of the Slot, Frame
 * and Spectrum curves the view selects, so decoding, view switches and loading all end there. The
 * load tests save the text of one core, and those that expect success read it into a second core,
 * which shows what came from the file alone.
 */
#include "CellularTraceTest.h"
#include "PlotCore.h"
#include "RecordBytes.h"
#include "TestSupport.h"
#include "UiService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using sondrel::PlotCore;

// Three curves of 401 two-byte values start at 157, 959 and 1761. Counted from byte 1, the last
// one ends at 1761 + 802 - 1 = 2562.
constexpr int GsmRecordSize = 2562;

RecordBytes gsmRecord(const char* version, int size = GsmRecordSize)
{
    RecordBytes record(size);
    // The version has four characters, offsets 12 to 15, before the kind byte at 16; shorter
    // versions are padded with a space by the caller.
    record.text(5, "KV-3000").text(12, version).u8(16, 145).text(21, "12/15/2026").text(31, "16:45:00");
    record.text(39, "Cell 7").u16(55, 401);
    return record;
}

QString line(const PlotCore& core, const char* key)
{
    // Matching the key together with its tab keeps a label from matching a longer one that begins
    // the same way. The marker returned at the end tells an absent line from one with an empty
    // value.
    for (const QString& l : core.state().lstParameters) {
        if (l.startsWith(QLatin1StringView(key) + u'\t'))
            return l.mid(qsizetype(qstrlen(key)) + 1);
    }
    return QStringLiteral("<missing>");
}

class GsmRecord : public CellularTraceTest
{
};

// One code under one version, with the level it must give and the level a code of 0 gives under
// that version.
struct LevelCase
{
    const char* version;
    quint32 code;
    float level;
    float zeroLevel;
};

class GsmRecordLevelCodes : public GsmRecord, public testing::WithParamInterface<LevelCase>
{
};

TEST_P(GsmRecordLevelCodes, FollowTheVersionNumber)
{
    const LevelCase c = GetParam();
    // The same code goes into a single field, the first Spectrum value and the last Slot value, so
    // both ends of the curve area are checked. The burst power at offset 129 stays 0.
    ASSERT_TRUE(core_.DisplayTraceB(
        gsmRecord(c.version).u16(127, c.code).u16(157, c.code).u16(1761 + 800, c.code).bytes()));
    const sondrel::GsmRecord& r = core_.state().GSM_Record;
    EXPECT_FLOAT_EQ(r.MeasuredChannelPower, c.level);
    EXPECT_FLOAT_EQ(r.Spectrum[0], c.level);
    EXPECT_FLOAT_EQ(r.Slot[400], c.level);
    EXPECT_FLOAT_EQ(r.MeasuredBurstPower, c.zeroLevel) << "a code of 0";
}

// A level is code / 250 minus 240 for version 3.10 and minus 200 for the others here: 57500 gives
// 230 - 240 = -10, and 47500 gives 190 - 200 = -10. Version 10.0 would sort before 3.10 as text,
// so its row needs a numeric comparison. The last row and 3.2 with a trailing space show that
// padding on either side is ignored.
INSTANTIATE_TEST_SUITE_P(Versions, GsmRecordLevelCodes,
    testing::Values(LevelCase {"3.10", 57500, -10, -240}, LevelCase {"3.10", 35000, -100, -240},
        LevelCase {"3.15", 47500, -10, -200}, LevelCase {"3.2 ", 50000, 0, -200},
        LevelCase {"10.0", 47500, -10, -200}, LevelCase {" 3.2", 50000, 0, -200}));

TEST_F(GsmRecord, DecodesTheBodyFields)
{
    RecordBytes record = gsmRecord("3.20");
    // Frequencies are divided by a million, so 935200000 reads as 935.2, and the power offset by a
    // thousand. The channel word 0xFFFF is signed and reads as -1, which the text shows as N/A.
    record.u16(57, 3).u32(59, 935200000).u32(63, 10000000).u8(69, 2).u8(70, 1).u32(71, 1500).u16(75, 0xFFFF);
    record.s32(77, -3350000).s32(81, 15100000).u16(85, 0xFFF6).text(90, "GSM 900").u8(114, 7);
    record.u32(131, 999000).u32(135, 270833).u16(139, 5).u16(959 + 4, 52500);
    ASSERT_TRUE(core_.DisplayTraceB(record.bytes()));

    const sondrel::GsmRecord& r = core_.state().GSM_Record;
    EXPECT_EQ(r.ScaleDivisor, 3);
    EXPECT_FLOAT_EQ(r.CenterFrequency, 935.2f);
    EXPECT_FLOAT_EQ(r.ExternalReferenceFrequency, 10);
    EXPECT_EQ(r.DisplayType, 2);
    EXPECT_EQ(r.DisplayUnits, 1);
    EXPECT_FLOAT_EQ(r.PowerOffset, 1.5f);
    EXPECT_EQ(r.Channel, -1);
    EXPECT_EQ(r.GPSLatitude, -3350000);
    EXPECT_EQ(r.GPSLongitude, 15100000);
    EXPECT_EQ(r.GPSAltitude, -10);
    EXPECT_EQ(r.SignalStandard, u"GSM 900") << "cut at the first NUL";
    EXPECT_EQ(r.RefLevelOffsetCalStatus, u"7");
    // The stored value is offset by one million: 999000 - 1000000 = -1000.
    EXPECT_FLOAT_EQ(r.FrequencyError, -1000);
    EXPECT_FLOAT_EQ(r.OccupiedBandwidth, 270.833f);
    EXPECT_EQ(r.MeasuredTSC, 5);
    EXPECT_FLOAT_EQ(r.Frame[2], 10);
    EXPECT_DOUBLE_EQ(core_.state().Trace_Firmware_Version, 3.2);

    EXPECT_EQ(line(core_, "Signal Standard:"), u"GSM 900");
    EXPECT_EQ(line(core_, "Display Units:"), u"Watts");
    EXPECT_EQ(line(core_, "Channel:"), u"N/A");
    EXPECT_EQ(line(core_, "Frequency Error:"), u"-1000");
    EXPECT_EQ(line(core_, "RefLelOffset CalStatus:"), u"7");
    EXPECT_EQ(line(core_, "001:"), u"-200\t-200\t-200");
    EXPECT_EQ(line(core_, "003:"), u"-200\t10\t-200");
    EXPECT_EQ(core_.state().lstParameters.size(), 8 + 17 + 401);
    EXPECT_EQ(core_.state().lstParameters.last().left(5), u"401:\t");

    // Display type 2 selects the Slot curve, whose codes are all 0 here, so the plot starts at
    // -200.
    EXPECT_EQ(core_.state().GSM_View, 2) << "opens in the instrument's view";
    EXPECT_FLOAT_EQ(core_.state().Trace_Slots[0].Y[0], -200);
}

TEST_F(GsmRecord, AShortRecordReadsZerosPastItsEnd)
{
    ASSERT_TRUE(core_.DisplayTraceB(gsmRecord("3.20", 200).bytes()));
    const sondrel::GsmRecord& r = core_.state().GSM_Record;
    // Spectrum[400] would lie at 157 + 800 = 957, well past the 200 bytes, so it decodes as code 0
    // and not as a level of 0.
    EXPECT_FLOAT_EQ(r.Spectrum[400], -200);
    EXPECT_FLOAT_EQ(r.FrequencyError, -1000000);
    EXPECT_EQ(r.MeasuredTSC, 0);
}

TEST_F(GsmRecord, ANonNumericVersionIsRefusedWithTheEarlierTraceStillShown)
{
    // Display type 1 puts the Frame curve in the plot, where 45000 gives 180 - 200 = -20. The
    // refused record carries 55000 at the same place, so even a partial decode would change the
    // value.
    ASSERT_TRUE(core_.DisplayTraceB(gsmRecord("3.20").u8(69, 1).u16(959, 45000).bytes()));
    const QStringList lines = core_.state().lstParameters;
    EXPECT_FALSE(core_.DisplayTraceB(gsmRecord("abcd").u16(959, 55000).bytes()));
    EXPECT_EQ(core_.state().lstParameters, lines);
    EXPECT_FLOAT_EQ(core_.state().GSM_Record.Frame[0], -20);
    EXPECT_FLOAT_EQ(core_.state().Trace_Slots[0].Y[0], -20);
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, 401);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(GsmRecord, ViewSwitchesFillSlotZeroOnTheGsmScale)
{
    ASSERT_TRUE(core_.DisplayTraceB(
        gsmRecord("3.20").u16(157 + 2, 40000).u16(959 + 2, 45000).u16(1761 + 2, 47500).bytes()));
    sondrel::PlotState& state = core_.state();
    // Listed from view 2 down to view 0, to match the counter in the loop. Each curve has its own
    // level at point 1, so a click that copied the wrong curve would show.
    const std::pair<void (PlotCore::*)(), float> views[] = {{&PlotCore::menuGSMSlot_Click, -10},
        {&PlotCore::menuGSMFrame_Click, -20}, {&PlotCore::menuGSMSpec_Click, -40}};
    for (qint16 view = 2; const auto& [click, y] : views) {
        // The scale is spoiled before each click, so every view has to restore the range of -90 to
        // 10 by itself.
        state.Auto_Scale_Y = true;
        state.Y_Scale_Max = 50;
        (core_.*click)();
        EXPECT_EQ(state.GSM_View, view);
        EXPECT_FLOAT_EQ(state.Trace_Slots[0].Y[1], y) << view;
        EXPECT_FLOAT_EQ(state.Trace_Slots[0].X[400], 400);
        EXPECT_EQ(state.Trace_Slots[0].Count, 401);
        EXPECT_FALSE(state.Auto_Scale_Y) << view;
        EXPECT_FLOAT_EQ(state.Y_Scale_Max, 10);
        EXPECT_FLOAT_EQ(state.Y_Scale_Min, -90);
        --view;
    }
}

TEST_F(GsmRecord, AViewSwitchOverALongerSlotLeavesThePointsPastTheCurves)
{
    ASSERT_TRUE(core_.DisplayTraceB(gsmRecord("3.20").bytes()));
    // The slot is made longer than the 401 points of a curve and marked at index 450. A switch
    // writes indices 0 to 400 and must neither shrink the slot nor touch the mark.
    core_.ResizeSlot(0, 500);
    core_.state().Trace_Slots[0].Y[450] = 7;
    core_.menuGSMFrame_Click();
    EXPECT_FLOAT_EQ(core_.state().Trace_Slots[0].Y[400], -200);
    EXPECT_FLOAT_EQ(core_.state().Trace_Slots[0].Y[450], 7);
    EXPECT_EQ(core_.state().Trace_Slots[0].Count, 500);
}

TEST_F(GsmRecord, ASavedFileLoadsBackTheSameValuesAndView)
{
    RecordBytes record = gsmRecord("3.20");
    record.u8(69, 1).u8(70, 1).u16(75, 0xFFFF).u16(129, 52125).u32(59, 935200000).text(90, "GSM 900");
    // Frame[400] becomes 160 - 200 = -40 and Spectrum[0] becomes 204 - 200 = 4. They mark the last
    // point of the displayed curve and the first point of one that isn't displayed.
    record.u16(959 + 800, 40000).u16(157, 51000);
    ASSERT_TRUE(core_.DisplayTraceB(record.bytes()));
    const QString text = saved("cell7");
    ASSERT_FALSE(text.isEmpty());
    // The file has one line more than the 8 header, 17 field and 401 point lines of the shown
    // trace.
    EXPECT_EQ(text.count(u'\n'), 1 + 8 + 17 + 401);
    EXPECT_TRUE(text.contains(u"\nDisplay Units:\tWatts\r\n"));
    EXPECT_TRUE(text.contains(u"\nChannel:\tN/A\r\n"));

    PlotCore loaded;
    // Automatic scaling is switched on beforehand, so finding it off later proves that the load
    // set it.
    loaded.state().Auto_Scale_Y = true;
    ASSERT_TRUE(loaded.LoadGSMText(text, dir_.filePath(QStringLiteral("cell7.GSM"))));
    const sondrel::GsmRecord& r = loaded.state().GSM_Record;
    EXPECT_EQ(r.DisplayUnits, 1);
    EXPECT_EQ(r.Channel, -1);
    EXPECT_FLOAT_EQ(r.MeasuredBurstPower, 8.5f);
    EXPECT_FLOAT_EQ(r.CenterFrequency, 935.2f);
    EXPECT_EQ(r.SignalStandard, u"GSM 900");
    EXPECT_FLOAT_EQ(r.Spectrum[0], 4);
    EXPECT_DOUBLE_EQ(r.Version, 3.2);
    EXPECT_EQ(loaded.state().lstParameters, core_.state().lstParameters);

    const sondrel::PlotState& state = loaded.state();
    EXPECT_EQ(state.Trace_Mode, 145);
    EXPECT_EQ(state.GSM_View, 1) << "Display Type 1 opens the frame view";
    EXPECT_EQ(state.Trace_Slots[0].Count, 401);
    EXPECT_FLOAT_EQ(state.Trace_Slots[0].X[0], 0);
    EXPECT_FLOAT_EQ(state.Trace_Slots[0].X[400], 400);
    EXPECT_FLOAT_EQ(state.Trace_Slots[0].Y[400], -40);
    EXPECT_FLOAT_EQ(state.Y_Scale_Min, -90);
    EXPECT_FLOAT_EQ(state.Y_Scale_Max, 10);
    EXPECT_FALSE(state.Auto_Scale_Y);
    EXPECT_FALSE(state.Trace_Saved);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(GsmRecord, LoadingStartsFromAResetRecordAndKeepsPointsOnlyWithThreeValues)
{
    ASSERT_TRUE(core_.DisplayTraceB(gsmRecord("3.20").u16(57, 9).u16(157 + 2, 45000).bytes()));
    QString text = saved("edited");
    ASSERT_FALSE(text.isEmpty());
    text.replace(QStringLiteral("Scale Divisor:\t9\r\n"), QString());
    // Point 2 loses its third value and point 3 gets three new ones, so the file holds one
    // incomplete line next to a complete one.
    text.replace(QStringLiteral("\n002:\t-20\t-200\t-200\r\n"), QStringLiteral("\n002:\t-20\t-200\r\n"));
    text.replace(QStringLiteral("\n003:\t-200\t-200\t-200\r\n"), QStringLiteral("\n003:\t7\t8\t9\r\n"));

    PlotCore loaded;
    // These values would survive if the load wrote into the existing record without resetting it
    // first.
    loaded.state().GSM_Record.ScaleDivisor = 4;
    loaded.state().GSM_Record.Spectrum[1] = 3;
    // The edits invalidate the stored checksum, and without a new one the load would be refused
    // before any line is read.
    text = ResealTraceText(text, dir_.filePath(QStringLiteral("edited.GSM")));
    ASSERT_TRUE(loaded.LoadGSMText(text, QString()));
    const sondrel::GsmRecord& r = loaded.state().GSM_Record;
    EXPECT_EQ(r.ScaleDivisor, 0) << "a missing line gives the reset value";
    // The reset level is 0, which differs from the -20 still on the line and from the -200 that a
    // code of 0 decodes to.
    EXPECT_FLOAT_EQ(r.Spectrum[1], 0) << "two values leave the point reset";
    EXPECT_FLOAT_EQ(r.Spectrum[2], 7);
    EXPECT_FLOAT_EQ(r.Slot[2], 9);
}

TEST_F(GsmRecord, AFailedChecksumChangesNothing)
{
    ASSERT_TRUE(core_.DisplayTraceB(gsmRecord("3.20").bytes()));
    QString text = saved("tampered");
    text.replace(QStringLiteral("Measured TSC:\t0"), QStringLiteral("Measured TSC:\t3"));
    // A second trace with scale divisor 2 is on show, while the altered text holds 0, so the later
    // checks can tell which of them the core kept.
    ASSERT_TRUE(core_.DisplayTraceB(gsmRecord("3.20").u16(57, 2).bytes()));
    const QStringList lines = core_.state().lstParameters;
    EXPECT_FALSE(core_.LoadGSMText(text, QString()));
    EXPECT_EQ(core_.state().lstParameters, lines);
    EXPECT_EQ(core_.state().GSM_Record.ScaleDivisor, 2);
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text, u"Failed to open trace file.  Checksum failed.");
}

} // namespace
