/*
 * Checks the texts that two composing functions put on a chart: one sets the y axis label, titles,
 * line types and setting lines, the other the block of lines beside a spectrum. Each test fills
 * the trace's own header, and where needed the public header or capture globals, then composes and
 * reads the chart's properties back. Inputs have to be in place before composing, since the chart
 * keeps the texts as they were made. Expected side lines begin with the code "|L" and many end in
 * a counted run of blanks, so spacing is part of what is tested.
 */
#include "MarkerFixtures.h"

#include <CaptureGlobals.h>
#include <ChartProperties.h>
#include <GraphDefaults.h>
#include <GraphGlobals.h>
#include <KorvMath.h>
#include <SaSideBlock.h>
#include <TestSupport.h>
#include <TraceStore.h>
#include <YAxisTitleLines.h>

namespace {

using testsupport::blanks;

// The helpers work on one chart and one store per test, so entries from an earlier composition can
// still be there when a test composes again.
class GraphAnnotationBlocks : public MarkerChartTest
{
protected:
    void compose() { Compose_YAxis_Title_And_Model_Lines(chart, own()); }
    QString yLabel() const { return chart.get(chart::YAxisLabel).toString(); }
    QString side(int index) const { return chart.get(chart::HorzLineAnnotationText, index).toString(); }
    // The limits go into the chart first, as the block takes its reference level and its step from
    // them: 40 down to -60 spans 100 dB, shown as 10.0 dB for each of ten divisions.
    void sideBlock(double top, double bottom)
    {
        chart.put(chart::ManualMaxY, top);
        chart.put(chart::ManualMinY, bottom);
        Compose_Spectrum_Side_Block(chart, *store);
    }
};

// One row of the label table: the trace's y unit, measurement unit and antenna factor, with the
// axis label they lead to.
struct LabelCase
{
    const char* label;
    const char* yUnits;
    const char* measUnit;
    qint16 antennaFactor;
    const char* expected;
};

// GoogleTest calls this to show a parameter, so a failing row appears under its label and not as
// raw bytes.
void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.label;
}

class GraphAnnotationBlocksLabels : public GraphAnnotationBlocks,
                                    public ::testing::WithParamInterface<LabelCase>
{
};

// A scaled y unit gives way to the measurement unit, so "mW" with "W" is labelled "W". With no
// measurement unit the y unit stands, as for "VSWR". An antenna factor adds "/m" to the
// measurement unit: "dBuV" becomes "dBuV/m".
TEST_P(GraphAnnotationBlocksLabels, TheYAxisLabelKeepsScaledUnitsOut)
{
    const LabelCase& c = GetParam();
    own().YUnits = QString::fromLatin1(c.yUnits);
    own().MeasUnit = QString::fromLatin1(c.measUnit);
    own().AntennaFactorOn = c.antennaFactor;
    compose();
    EXPECT_EQ(yLabel(), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(GraphAnnotationBlocks, GraphAnnotationBlocksLabels,
    ::testing::Values(LabelCase {"empty y unit", "", "dBm", 0, "dBm"},
        LabelCase {"scaled watts", "mW", "W", 0, "W"},
        LabelCase {"VSWR without own unit", "VSWR", "", 0, "VSWR"},
        LabelCase {"leading blank kept", " dB", "dB", 0, " dB"},
        LabelCase {"antenna factor", "mV", "dBuV", 1, "dBuV/m"}));

TEST_F(GraphAnnotationBlocks, TitlesAndLineTypesComeFromTheTrace)
{
    own().MeasUnit = QStringLiteral("dBm");
    own().SubTitle = QStringLiteral("  Sector 3  ");
    own().XAxisTitle = QStringLiteral(" Frequency (MHz) ");
    own().ShowSubtitle = 1;
    compose();
    // Composing also writes to its input: the empty y unit is filled from the measurement unit and
    // stays in the header for later readers.
    EXPECT_EQ(own().YUnits, QStringLiteral("dBm")) << "the default y unit stays in the record";
    EXPECT_EQ(chart.get(chart::SubTitle).toString(), QString()) << "the option is the public trace's";
    EXPECT_EQ(chart.get(chart::XAxisLabel).toString(), QStringLiteral("Frequency (MHz)"));
    for (int subset = 0; subset <= 10; ++subset)
        EXPECT_EQ(chart.get(chart::SubsetLineType, subset).toInt(), chart::LineNormal) << subset;

    // Whether the subtitle shows is decided by the public trace's option, while its text comes
    // from the own header, trimmed of blanks. The own option set above had no effect.
    Public_Trace_Header[0].ShowSubtitle = 1;
    own().ThickLines = -1;
    compose();
    EXPECT_EQ(chart.get(chart::SubTitle).toString(), QStringLiteral("Sector 3"));
    // Thick lines change the first two subsets, each to a different type; the third keeps the
    // normal line.
    EXPECT_EQ(chart.get(chart::SubsetLineType, 0).toInt(), chart::LineThick);
    EXPECT_EQ(chart.get(chart::SubsetLineType, 1).toInt(), chart::LineMediumSolid);
    EXPECT_EQ(chart.get(chart::SubsetLineType, 2).toInt(), chart::LineNormal);
}

// One row of the setting-line table. The options are numbers as the header holds them, and some
// rows switch one on with -1 instead of 1.
struct BottomCase
{
    const char* label;
    const char* model;
    double overlayDrop;
    qint16 antennaFactor;
    qint16 measurements;
    qint16 modelSerial;
    qint16 timeDate;
    qint16 chanPwr;
    qint16 acpr;
    qint16 tgType;
    int lastBlank; // -1: none
};

void PrintTo(const BottomCase& c, std::ostream* os)
{
    *os << c.label;
}

class GraphAnnotationBlocksBottom : public GraphAnnotationBlocks,
                                    public ::testing::WithParamInterface<BottomCase>
{
};

TEST_P(GraphAnnotationBlocksBottom, BlanksTheFirstSettingLines)
{
    const BottomCase& c = GetParam();
    own().Model = c.model;
    own().MeasMode = 9;
    own().InstrumentFamily = 22;
    own().AntennaFactorOn = c.antennaFactor;
    own().ShowMeasurements = c.measurements;
    own().ShowModelSerial = c.modelSerial;
    own().ShowTimeDate = c.timeDate;
    own().ChanPwrOn = c.chanPwr;
    own().AcprOn = c.acpr;
    own().TgType = c.tgType;
    Overlay_Drop_Flag = c.overlayDrop;
    // Each line gets a known text first, as an untouched line could not be told from an emptied
    // one otherwise.
    for (int line = 0; line < 9; ++line)
        chart.put(chart::SettingLine, line, QStringLiteral("old"));
    compose();
    for (int line = 0; line < 9; ++line) {
        EXPECT_EQ(chart.get(chart::SettingLine, line).toString(),
            line <= c.lastBlank ? QString() : QStringLiteral("old"))
            << "line " << line;
    }
}

// For the model "VK5093E" each option moves the last blank line: 1 with none, 2 with time and
// date, 5 with all three and ACPR. Channel power wins over ACPR when both are on, giving 4. The
// model has to match exactly: lower case, a leading blank or a missing letter leads to 4 instead
// of 1.
INSTANTIATE_TEST_SUITE_P(GraphAnnotationBlocks, GraphAnnotationBlocksBottom,
    ::testing::Values(BottomCase {"VK5093E in an overlay redraw", "VK5093E", 1.0, 0, 1, 1, 1, 0, 0, 0, -1},
        BottomCase {"VK5093E all options, ACPR", "VK5093E", 0, 0, 1, 1, 1, 0, -1, 0, 5},
        BottomCase {"VK5093E channel power before ACPR", "VK5093E", 0, 0, 1, 1, 1, -1, -1, 0, 4},
        BottomCase {"VK5093E no options", "VK5093E", 0, 0, 0, 0, 0, 0, 0, 0, 1},
        BottomCase {"VK5093E time and date only", "VK5093E", 0, 0, 0, 0, 1, 0, 0, 0, 2},
        BottomCase {"VK5093E antenna factor 2", "VK5093E", 0, 2, 0, 0, 0, 0, 0, 0, -1},
        BottomCase {"VK5093E antenna factor, options other", "VK5093E", 0, 1, 0, 1, 1, 0, 0, 0, -1},
        BottomCase {"VK5093 six characters", "VK5093", 0, 0, 0, 0, 0, 0, 0, 0, 4},
        BottomCase {"VQ3645E spectrum without measurements", "VQ3645E", 0, 0, 0, 0, 0, 0, 0, 0, 6},
        BottomCase {"VQ3645E spectrum with measurements", "VQ3645E", 0, 0, 1, 0, 0, 0, 0, 0, 4},
        BottomCase {"lower-case model", "vk5093e", 0, 0, 0, 0, 0, 0, 0, 0, 4},
        BottomCase {"padded model", " VK5093H", 0, 0, 0, 0, 0, 0, 0, 0, 4},
        BottomCase {"R984F in an overlay redraw", "R984F", 1.0, 0, 1, 0, 0, 0, 0, 0, -1},
        BottomCase {"overlay, generator without time", "R984G", 1.0, 0, 1, 1, 0, 0, 0, 96, 4},
        BottomCase {"overlay, fast tune without serial", "R984G", 1.0, 0, 1, 0, 1, 0, 0, 97, 2}));

TEST_F(GraphAnnotationBlocks, TheSideBlockOfADbmvTrace)
{
    own().AmplitudeUnit = KorvMath::UNIT_DBMV;
    own().FirmwareVersion = QStringLiteral("2.10");
    sideBlock(40, -60);
    // The unit and its blanks fill 19 characters together: "dBmV" is followed by 15, and in the
    // next test "dBm" by 16 and "dBm/m" by 14.
    EXPECT_EQ(side(2), QStringLiteral("|L40.0 dBmV") + blanks(15));
    EXPECT_EQ(side(3), QStringLiteral("|L dB / Div :") + blanks(17));
    EXPECT_EQ(side(4), QStringLiteral("|L10.0 dB") + blanks(17));
}

TEST_F(GraphAnnotationBlocks, TheSideBlockOfADbmTrace)
{
    own().FirmwareVersion = QStringLiteral("2.10");
    // With this trace mode in the own header the reference level is given in "dB", not "dBm". The
    // same number in the capture global changes nothing.
    own().CapturedTraceMode = 49;
    sideBlock(-12.5, -112.5);
    EXPECT_EQ(side(2), QStringLiteral("|L-12.5   dB") + blanks(17));
    EXPECT_EQ(side(4), QStringLiteral("|L10.0 dB") + blanks(18));
    own().CapturedTraceMode = 0;
    // The kind of the trace last captured is that trace's own.
    Captured_Trace_Mode = 49;
    sideBlock(-12.5, -112.5);
    EXPECT_EQ(side(2), QStringLiteral("|L-12.5   dBm") + blanks(16));
    Captured_Trace_Mode = 0;
    own().AntennaFactorOn = 1;
    // The level is composed again under German settings, so its decimal sign turns into a comma
    // while the minus sign and spacing stay as they were.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    sideBlock(-12.5, -112.5);
    EXPECT_EQ(side(2), QStringLiteral("|L-12,5   dBm/m") + blanks(14));
}

TEST_F(GraphAnnotationBlocks, ALinearSideBlockShowsTheScaledReferenceLevel)
{
    own().InstrumentFamily = 22;
    own().LinearDisplay = 1;
    own().MeasUnit = QStringLiteral("V");
    own().FirmwareVersion = QStringLiteral("2.10");
    chart.put(chart::YAxisLabel, QStringLiteral("V"));
    sideBlock(0.0015, 0);
    EXPECT_EQ(side(3), QStringLiteral("|L1.500   mV"));
    EXPECT_EQ(side(4), QStringLiteral("|L UNIT :  "));
    EXPECT_EQ(side(5), QStringLiteral("|LV  "));
    EXPECT_FALSE(chart.hasEntry(chart::HorzLineAnnotationText, 2));

    // Family 19 needs firmware above 1.58 for the unit label; the dB / Div label then replaces
    // the reference level.
    own().InstrumentFamily = 19;
    // Exactly 1.58 is the border case and still counts as too old.
    own().FirmwareVersion = QStringLiteral("1.58");
    sideBlock(0.0015, 0);
    EXPECT_EQ(side(3), QStringLiteral("|L dB / Div :") + blanks(17));
}

// The comparison goes character by character, so "10.1" sorts before "3.12" because "1" comes
// before "3", although it is the greater number. It therefore gets no offset labels.
TEST_F(GraphAnnotationBlocks, OffsetLabelsFollowTheFirmwareComparedAsText)
{
    own().SaStatusFlag = 1;
    for (const auto& [firmware, offset] :
        {std::pair {"3.2", true}, std::pair {"3.12", true}, std::pair {"10.1", false}}) {
        // The lines of the round before are cleared, as the offset labels written for "3.12" could
        // otherwise still be found in the round for "10.1".
        chart.put(chart::HorzLineAnnotation, -1, 0);
        own().FirmwareVersion = QString::fromLatin1(firmware);
        sideBlock(0, -100);
        EXPECT_EQ(side(5), offset ? QStringLiteral("|L Offset :") + blanks(17) : QString()) << firmware;
        EXPECT_EQ(side(6), offset ? QStringLiteral("|L Cable") + blanks(18) : QString()) << firmware;
    }
}

TEST_F(GraphAnnotationBlocks, AFirmwareThatIsNoNumberLeavesOnlyTheValueLines)
{
    own().FirmwareVersion = QString();
    own().TraceCount = 3;
    sideBlock(0, -100);
    EXPECT_TRUE(side(2).startsWith(QStringLiteral("|L0.0")));
    EXPECT_FALSE(chart.hasEntry(chart::HorzLineAnnotationText, 3));
    EXPECT_FALSE(chart.hasEntry(chart::HorzLineAnnotationText, 11));
}

TEST_F(GraphAnnotationBlocks, OverlaidTracesGetALineEachInTheirColour)
{
    // The chart gets its defaults before the block is composed, because this test also compares
    // line colours.
    Set_Graph_Defaults(chart, 1);
    own().FirmwareVersion = QStringLiteral("2.10");
    own().TraceCount = 4;
    const char* names[] = {"Own  ", "Second", "Third ", "Fourth"};
    for (int k = 0; k < 4; ++k)
        store->Local_Trace_Header[k].SubTitle = QString::fromLatin1(names[k]);
    sideBlock(0, -100);
    const int colours[] = {0x008000, 0xFF0000, 0x0000FF, 0xFF00FF};
    for (int k = 0; k < 4; ++k) {
        // The traces' lines start at index 11. Names lose their outer blanks and then get 14
        // blanks whatever their length, so "Own  " ends up as "Own" and 14 blanks.
        EXPECT_EQ(side(11 + k), QStringLiteral("|L") + QString::fromLatin1(names[k]).trimmed() + blanks(14));
        EXPECT_EQ(chart.get(chart::HorzLineAnnotationColor, 11 + k).toInt(), colours[k]) << k;
    }
    EXPECT_FALSE(chart.hasEntry(chart::HorzLineAnnotationText, 15));

    // Neither a single trace nor a count of eleven gets any trace lines. The chart is cleared in
    // each round, as the four lines from above would otherwise remain.
    for (const qint16 count : {1, 11}) {
        chart.put(chart::HorzLineAnnotation, -1, 0);
        own().TraceCount = count;
        sideBlock(0, -100);
        EXPECT_FALSE(chart.hasEntry(chart::HorzLineAnnotationText, 11)) << count;
    }
}

} // namespace
