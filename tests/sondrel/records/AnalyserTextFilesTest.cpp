/*
 * Saves shown analyser traces as text files, loads the text into a core and compares the result
 * with the trace that was saved. The fixture answers the save dialog in advance; shown_ holds the
 * saved trace, and loaded_ takes the text in the round trips. Tests of odd or dropped lines change
 * the saved text and give it a new checksum, because a load with a wrong checksum ends without
 * changing the trace; the checksum test leaves that step out.
 */
#include "AnalyserFixtures.h"
#include "AnalyserTraces.h"
#include "Codepage.h"
#include "TestSupport.h"
#include "TraceChecksum.h"
#include "UiService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using analyserfixtures::paramValue;
using sondrel::PlotCore;

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? text::fromCp1252(file.readAll()) : QString();
}

// Text files written by the control's own save, and edited as a user's other tools would.
class AnalyserTextFiles : public testing::Test
{
protected:
    // Saves the shown trace of the core under a name chosen in the save dialog; its text.
    QString save(PlotCore& core, const QString& name)
    {
        // Queued before SaveTrace, which asks for the name while it runs.
        ui_.queueFiles({dir_.filePath(name)}, 2);
        QString filename;
        EXPECT_TRUE(core.SaveTrace(filename));
        EXPECT_EQ(filename, dir_.filePath(name));
        return readText(filename);
    }

    // The text with one line replaced (or dropped for ""), checksummed again.
    QString edited(const QString& text, const QString& line, const QString& replacement)
    {
        QString content = text;
        // The leading newline ties the search to the start of a line, so the same words further
        // inside a line are not hit. The beginning of a line, such as "DataPoints:", is enough to
        // pick it.
        const qsizetype at = content.indexOf(QStringLiteral("\n") + line);
        EXPECT_GE(at, 0) << line.toStdString();
        // The end - at characters from at + 1 include the line's own line break, so a replacement
        // brings a new one and a dropped line leaves no blank line behind.
        const qsizetype end = content.indexOf(u'\n', at + 1);
        content.replace(
            at + 1, end - at, replacement.isEmpty() ? QString() : replacement + QStringLiteral("\r\n"));
        // The ten characters after the nine of "CHECKSUM=" go back to zeros before the text is
        // written.
        content.replace(content.indexOf(QStringLiteral("CHECKSUM=")) + 9, 10, QStringLiteral("0000000000"));
        const QString path = dir_.filePath(QStringLiteral("edited.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text::toCp1252(content));
        // Closed first, so that the whole text is in the file when FillTraceChecksum opens it by
        // path.
        file.close();
        EXPECT_TRUE(DecodeMod::FillTraceChecksum(path));
        return readText(path);
    }

    // Members are built in this order, so the configuration folder and the scripted dialogs are in
    // place before the cores exist and stay until the cores are gone.
    testsupport::ScopedConfigHome config_;
    ui::ScriptedUi ui_;
    QTemporaryDir dir_;
    PlotCore shown_;
    PlotCore loaded_;
};

using VnaText = AnalyserTextFiles;
using SpaRecordText = AnalyserTextFiles;

// Five points with raw values 1000, 2500, 4000, 5500 and 7000, giving -20 up to about -3.1, and
// second values from 0 down to -140. Some signed fields are negative: 0xFFF6 is -10, the start of
// the third limit segment, and 0xFFFF makes the altitude -1.
RecordBytes returnLossRecord()
{
    RecordBytes record = analyserfixtures::vnaRecord(0, 5);
    record.u32(57, 850000000).u32(61, 960000000).u32(65, 275000).u32(69, 0).u32(73, 50000);
    record.u16(79, 4).s32(89, 7).u8(121, 2).u32(123, 123456).u16(127, 0xFFF6).u16(177, 31);
    record.u32(183, 66000).u32(187, 12345).u32(191, 1234).u8(197, 128).u16(200, 1);
    record.s32(202, 40123457).s32(206, -73987654).u16(210, 0xFFFF);
    for (int i = 0; i < 5; ++i)
        record.s32(325 + 8 * i, 1000 + 1500 * i).s32(329 + 8 * i, -35 * i);
    return record;
}

TEST_F(VnaText, ASavedTraceLoadsBackWithTheSameFieldsAndPoints)
{
    shown_.state().Trace_Name = QStringLiteral("Mast 2");
    ASSERT_TRUE(shown_.DisplayTraceB(returnLossRecord().bytes()));
    const QString text = save(shown_, QStringLiteral("mast.vna"));

    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 1 + 8 + 62 + 5 + 1);
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("Start Frequency:\t850")));
    EXPECT_TRUE(lines[70].startsWith(QStringLiteral("GPS Altitude:\t-1")));
    EXPECT_EQ(lines[71], QStringLiteral("Data point 0:\t-20\t0"));
    EXPECT_EQ(lines[75].left(15), QStringLiteral("Data point 4:\t-"));

    ASSERT_TRUE(sondrel::LoadVNAText(loaded_, text, dir_.filePath(QStringLiteral("mast.vna"))));
    const sondrel::PlotState& s = loaded_.state();
    EXPECT_EQ(s.lstParameters, shown_.state().lstParameters);
    EXPECT_EQ(s.VNA_Record.GPSLatitude, 40123457) << "whole numbers are read as whole numbers";
    EXPECT_EQ(s.VNA_Record.GPSLongitude, -73987654);
    EXPECT_EQ(s.VNA_Record.SignalStandard, u"AMPS/EIA 553");
    EXPECT_EQ(s.VNA_Record.LimitSeg[2].StartY, -10);
    EXPECT_EQ(s.Trace_Mode, 0);
    EXPECT_EQ(s.Trace_Slots[0].X, shown_.state().Trace_Slots[0].X);
    ASSERT_EQ(s.Trace_Slots[0].Count, 5);
    for (int i = 0; i < 5; ++i) // within the seven digits of the file's singles
        EXPECT_NEAR(s.Trace_Slots[0].Y[i], shown_.state().Trace_Slots[0].Y[i], 1e-5) << i;
    EXPECT_FLOAT_EQ(s.Y_Scale_Min, -50);
    EXPECT_FALSE(s.Trace_Saved);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(VnaText, AMissingKeyGivesTheValueOfANewRecordNotTheShownTraces)
{
    ASSERT_TRUE(shown_.DisplayTraceB(returnLossRecord().bytes()));
    const QString text
        = edited(save(shown_, QStringLiteral("mast.vna")), QStringLiteral("Single Limit:"), {});
    // Loading over a trace with a limit of 7 shows whether an old value would remain; the marker
    // check at the end shows that other keys are still read.
    ASSERT_TRUE(loaded_.DisplayTraceB(returnLossRecord().bytes()));
    ASSERT_EQ(loaded_.state().VNA_Record.SingleLimit, 7);
    ASSERT_TRUE(sondrel::LoadVNAText(loaded_, text, {}));
    EXPECT_EQ(loaded_.state().VNA_Record.SingleLimit, 0);
    EXPECT_EQ(paramValue(loaded_, QStringLiteral("Single Limit:")), u"0");
    EXPECT_EQ(loaded_.state().VNA_Record.FreqMarker[1], 4);
}

TEST_F(VnaText, OddDataLinesAndCountsStayWithinTheRecord)
{
    ASSERT_TRUE(shown_.DisplayTraceB(returnLossRecord().bytes()));
    const QString text = save(shown_, QStringLiteral("mast.vna"));

    // A data line with one value instead of two is passed over: its point stays 0 instead of
    // becoming -5, and the points after it keep their places.
    ASSERT_TRUE(sondrel::LoadVNAText(
        loaded_, edited(text, QStringLiteral("Data point 1:"), QStringLiteral("Data point 1:\t-5")), {}));
    EXPECT_EQ(loaded_.state().VNA_Record.Y[1], 0.0f);
    EXPECT_EQ(loaded_.state().Trace_Slots[0].Y[1], 0.0f);
    EXPECT_FLOAT_EQ(loaded_.state().Trace_Slots[0].Y[2], shown_.state().VNA_Record.Y[2]);

    // The text loader cuts 700 down to the 601 points a record can hold, where the binary decoder
    // refuses such a count. These edits start from the saved text again, so they do not add up.
    ASSERT_TRUE(sondrel::LoadVNAText(
        loaded_, edited(text, QStringLiteral("DataPoints:"), QStringLiteral("DataPoints:\t700")), {}));
    EXPECT_EQ(loaded_.state().Trace_Slots[0].Count, 601);
    EXPECT_EQ(loaded_.state().lstParameters.size(), 8 + 62 + 601);

    // Text may give a single point; with no step to divide the span into, its position is 0.
    ASSERT_TRUE(sondrel::LoadVNAText(
        loaded_, edited(text, QStringLiteral("DataPoints:"), QStringLiteral("DataPoints:\t1")), {}));
    ASSERT_EQ(loaded_.state().Trace_Slots[0].Count, 1);
    EXPECT_EQ(loaded_.state().Trace_Slots[0].X[0], 0.0f);
    EXPECT_FLOAT_EQ(loaded_.state().Trace_Slots[0].Y[0], -20);

    ASSERT_TRUE(sondrel::LoadVNAText(
        loaded_, edited(text, QStringLiteral("DataPoints:"), QStringLiteral("DataPoints:\t-3")), {}));
    EXPECT_EQ(loaded_.state().Trace_Slots[0].Count, 0);
}

TEST_F(VnaText, AFailedChecksumSaysSoAndChangesNothing)
{
    ASSERT_TRUE(shown_.DisplayTraceB(returnLossRecord().bytes()));
    QString text = save(shown_, QStringLiteral("mast.vna"));
    // Changed without a new checksum, then loaded into the core that already shows the trace, so
    // that a partly applied load would be visible.
    text.replace(QStringLiteral("Single Limit:\t7"), QStringLiteral("Single Limit:\t8"));
    const QStringList before = shown_.state().lstParameters;
    EXPECT_FALSE(sondrel::LoadVNAText(shown_, text, {}));
    EXPECT_EQ(shown_.state().lstParameters, before);
    EXPECT_EQ(shown_.state().VNA_Record.SingleLimit, 7);
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_TRUE(
        ui_.messages()[0].text.contains(QStringLiteral("Failed to open trace file.  Checksum failed.")));
}

RecordBytes levelSweepRecord()
{
    RecordBytes record = analyserfixtures::spaRecord(401);
    record.u32(57, 890000000).u32(61, 910000000).u32(65, 900000000).u32(69, 20000000).u32(77, 250000);
    // 181 + 16 * 2 + 12 is the end level of the third lower limit; 210000 gives 210 - 270 = -60.
    record.u32(81, 10000).s32(97, 252500).u32(181 + 16 * 2 + 12, 210000).s32(261, 300000).s32(265, 10000);
    record.u8(270, 99).u32(272, 10000).text(276, "Whip antenna 1  ").u8(298, 5).u32(299, 272500);
    record.u16(304, 49).u16(306, 0xFFFF).u8(308, 255).u8(321, 1).s32(323, 125).u8(332, 75).u16(333, 3500);
    record.u32(359, 250000).s32(364, 40123457).s32(368, -73987654).u16(372, 31);
    // Levels repeat after 40 points, from -90 to -80.25 in steps of 0.25. Quarters are exact in
    // binary, so the loaded values can be compared for equality.
    for (int i = 0; i < 401; ++i)
        record.u32(432 + 4 * i, 270000 - 90000 + 250 * (i % 40));
    return record;
}

TEST_F(SpaRecordText, ASavedSweepLoadsBackWithItsFieldsTextsAndRange)
{
    ASSERT_TRUE(shown_.DisplayTraceB(levelSweepRecord().bytes()));
    const QString text = save(shown_, QStringLiteral("band.spa"));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 1 + 8 + 95 + 401 + 1);
    EXPECT_TRUE(lines[9 + 95].startsWith(QStringLiteral("1:\t")));
    EXPECT_TRUE(lines[9 + 95 + 400].startsWith(QStringLiteral("401:\t")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nChannel Selection:\tN/A\r\n")));

    // A channel of 62 set beforehand tells an "N/A" that is read from one that is passed over.
    loaded_.state().SPA_Record.ChannelSelection = 62;
    ASSERT_TRUE(sondrel::LoadSPAText(loaded_, text, {}));
    const sondrel::SpaRecord& r = loaded_.state().SPA_Record;
    EXPECT_EQ(loaded_.state().lstParameters, shown_.state().lstParameters);
    EXPECT_EQ(r.ChannelSelection, -1) << "\"N/A\" reads as no channel, not as the earlier one";
    EXPECT_EQ(r.Impedance, 75) << "\"Impedence:\" is not \"Impedence Loss:\"";
    EXPECT_EQ(r.ImpedanceLoss, 4);
    EXPECT_FLOAT_EQ(r.RefLevel, -20) << "\"Ref Level\" finds its own line before the offset's";
    EXPECT_FLOAT_EQ(r.RefLevelOffset, 2.5f);
    EXPECT_EQ(r.AntennaName, u"Whip antenna 1  ");
    EXPECT_EQ(r.InterferenceStandard, u"Interference Analysis Measurement OFF");
    EXPECT_EQ(r.TriggerType, u"Free Run");
    EXPECT_EQ(r.GPSLatitude, 40123457);
    EXPECT_EQ(loaded_.state().Trace_Mode, 48);
    EXPECT_FLOAT_EQ(loaded_.state().Y_Scale_Max, -20);
    EXPECT_FLOAT_EQ(loaded_.state().Y_Scale_Min, -120);
    EXPECT_EQ(loaded_.state().Trace_Slots[0].Y, shown_.state().Trace_Slots[0].Y);
    EXPECT_FLOAT_EQ(loaded_.state().Trace_Slots[0].X[400], 910);
}

TEST_F(SpaRecordText, MissingTextsBecomeEmptyAndTheAntennaBlank)
{
    ASSERT_TRUE(shown_.DisplayTraceB(levelSweepRecord().bytes()));
    QString text = save(shown_, QStringLiteral("band.spa"));
    // Each edit takes the text the one before returned, so the three lines are gone from the same
    // file.
    text = edited(text, QStringLiteral("Antenna Name:"), {});
    text = edited(text, QStringLiteral("Trigger Type:"), {});
    text = edited(text, QStringLiteral("Mult Lower Limit 3 End Y:"), {});
    ASSERT_TRUE(sondrel::LoadSPAText(loaded_, text, {}));
    const sondrel::SpaRecord& r = loaded_.state().SPA_Record;
    EXPECT_EQ(r.AntennaName, QString(16, u' '));
    EXPECT_EQ(r.TriggerType, u"");
    // 0 is the value of a new record and not a converted zero, which would be -270; the saved
    // trace holds -60 here.
    EXPECT_EQ(r.LowerLimit[2].EndY, 0.0f);
    EXPECT_FLOAT_EQ(shown_.state().SPA_Record.LowerLimit[2].EndY, -60);
}

} // namespace
