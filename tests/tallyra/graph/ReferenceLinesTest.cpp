#include "MarkerFixtures.h"

#include <CaptureGlobals.h>
#include <ChartProperties.h>
#include <DialogValues.h>
#include <GraphGlobals.h>
#include <ReferenceLines.h>
#include <RequestValues.h>

namespace {

// Colours have blue in the high byte and red in the low one. Read the other way round, this value
// would be olive.
constexpr int Teal = 0x808000;

class ReferenceLines : public MarkerChartTest
{
protected:
    void SetUp() override
    {
        MarkerChartTest::SetUp();
        // 401 points from 1930 in steps of 0.15 end at 1990, with 1960 in the middle. The trigger
        // positions expected below are shares of the 401 points.
        fillTrace(*store, 401, 1930, 0.15, -60);
        own().InstrumentFamily = 22;
        own().MeasMode = 9;
        own().YUnits = QStringLiteral("dBm");
        own().XUnit = QStringLiteral("MHz");
        // Copied last, so the public header starts out equal to the window's own. Later changes
        // through own() do not reach it.
        Public_Trace_Header[0] = own();
    }
    // The leading colons are needed, as inside this class the plain name means the fixture and not
    // the namespace.
    void redrawEnd() { ::ReferenceLines::drawAtRedrawEnd(chart, own()); }
    double horizontal(int index) const { return chart.get(chart::HorzLineAnnotation, index).toDouble(); }
    int color(int index) const { return chart.get(chart::VertLineAnnotationColor, index).toInt(); }
};

TEST_F(ReferenceLines, TheTriggerPositionIsLabelledInBothRoutines)
{
    own().TriggerPosition = 12.5;
    for (const bool pass : {true, false}) {
        SCOPED_TRACE(pass ? "marker pass" : "redraw end");
        // Index -1 clears the lines already there, so the second round cannot pass on the line
        // drawn by the first.
        chart.put(chart::VertLineAnnotation, -1, 0);
        if (pass)
            ASSERT_TRUE(runPass());
        else
            redrawEnd();
        // 12.5 percent of 401 points is 50.125, and the fraction is kept.
        EXPECT_DOUBLE_EQ(linePosition(82), 50.125);
        EXPECT_EQ(color(82), Teal);
        EXPECT_EQ(chart.get(chart::VertLineAnnotationType, 82).toInt(), chart::LineThin);
        EXPECT_EQ(lineText(82), QStringLiteral("Trig:12.5%"));
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    redrawEnd();
    EXPECT_EQ(lineText(82), QStringLiteral("Trig:12,5%"));
}

// A trigger at 0 gets no label from either routine. The marker pass moves the line to -25, and the
// redraw end puts it at 0 in its usual colour.
TEST_F(ReferenceLines, ATriggerAtZeroStandsAsideOnlyAfterTheMarkerPass)
{
    ASSERT_TRUE(runPass());
    EXPECT_EQ(linePosition(82), -25);
    EXPECT_EQ(lineText(82), QString());
    redrawEnd();
    EXPECT_EQ(linePosition(82), 0);
    EXPECT_EQ(lineText(82), QString());
    EXPECT_EQ(color(82), Teal);
}

// The two flags at the end hold the expected result for each routine separately, since some
// conditions hide the line in only one of them.
struct HideCase
{
    const char* label;
    qint16 family;
    double triggerType;
    double markerRange;
    double graphSpan;
    qint16 mode;
    bool hiddenInPass;
    bool hiddenAtEnd;
};

void PrintTo(const HideCase& c, std::ostream* os)
{
    *os << c.label;
}

class ReferenceLinesHide : public ReferenceLines, public ::testing::WithParamInterface<HideCase>
{
};

// A hidden line is not removed: it stays at position 0 with colour 0 and an empty label. A shown
// one stands at 200.5, half of the 401 points.
TEST_P(ReferenceLinesHide, HiddenTriggerLinesStandAtZeroWithoutColourOrLabel)
{
    const HideCase& c = GetParam();
    own().TriggerPosition = 50;
    own().InstrumentFamily = c.family;
    own().TriggerType = c.triggerType;
    own().MeasMode = c.mode;
    Marker_Readout_Ref = c.markerRange;
    Graph_X_Span = c.graphSpan;
    ASSERT_TRUE(runPass());
    EXPECT_EQ(linePosition(82), c.hiddenInPass ? 0 : 200.5);
    EXPECT_EQ(color(82), c.hiddenInPass ? 0 : Teal);
    EXPECT_EQ(lineText(82), c.hiddenInPass ? QString() : QStringLiteral("Trig:50%"));
    redrawEnd();
    EXPECT_EQ(linePosition(82), c.hiddenAtEnd ? 0 : 200.5);
    EXPECT_EQ(color(82), c.hiddenAtEnd ? 0 : Teal);
    EXPECT_EQ(lineText(82), c.hiddenAtEnd ? QString() : QStringLiteral("Trig:50%"));
}

// The marker pass looks at Marker_Readout_Ref and the redraw end at Graph_X_Span, so each zoom row
// hides the line in one routine only. Families 16 and 24 and trigger type 2 hide it in both, and
// mode 59 only at the end of a redraw.
INSTANTIATE_TEST_SUITE_P(ReferenceLines, ReferenceLinesHide,
    ::testing::Values(HideCase {"shown", 19, 0, 0, 0, 9, false, false},
        HideCase {"zoomed marker range", 19, 0, 5, 0, 9, true, false},
        HideCase {"zoomed graph span", 19, 0, 0, 5, 9, false, true},
        HideCase {"family 16", 16, 0, 0, 0, 9, true, true},
        HideCase {"family 24", 24, 0, 0, 0, 9, true, true},
        HideCase {"video trigger", 23, 2.0, 0, 0, 9, true, true},
        HideCase {"RSSI", 25, 0, 0, 0, 59, false, true}));

TEST_F(ReferenceLines, TheVideoTriggerLevelIsAHorizontalLine)
{
    own().TriggerType = 2.0;
    own().VideoTriggerLevel = 230000;
    ASSERT_TRUE(runPass());
    EXPECT_EQ(horizontal(10), -40);
    EXPECT_EQ(chart.get(chart::HorzLineAnnotationColor, 10).toInt(), Teal);
    EXPECT_EQ(chart.get(chart::HorzLineAnnotationText, 10).toString(), QStringLiteral("Video Trig."));
    EXPECT_TRUE(chart.get(chart::ShowHorzLineAnnotations).toBool());

    // Either condition alone is enough to hide the level: mode 59 with the fixture's family 22, or
    // family 16 with its mode 9.
    for (const auto& [mode, family] : {std::pair {59, 22}, std::pair {9, 16}}) {
        own().MeasMode = static_cast<qint16>(mode);
        own().InstrumentFamily = static_cast<qint16>(family);
        redrawEnd();
        EXPECT_EQ(horizontal(10), 0) << mode << " " << family;
        EXPECT_EQ(chart.get(chart::HorzLineAnnotationColor, 10).toInt(), 0);
        EXPECT_EQ(chart.get(chart::HorzLineAnnotationText, 10).toString(), QStringLiteral("Video Trig."))
            << "the label is left as it was";
    }
}

TEST_F(ReferenceLines, EdgeLinesCarryTheirPositionsAsLabels)
{
    own().AcprOn = -1;
    own().ChanPwrOn = -1;
    own().MainChanLowEdge = 7.5;
    own().MainChanHighEdge = 1960;
    own().LowerChanLowEdge = 1962.457;
    own().LowerChanHighEdge = 7.5;
    own().UpperChanLowEdge = 1960;
    own().UpperChanHighEdge = 1965.25;
    own().IntBandLowEdge = 1958.1;
    own().IntBandHighEdge = 1961.9;
    ASSERT_TRUE(runPass());
    EXPECT_EQ(lineText(26), QStringLiteral("07.5"));
    EXPECT_EQ(lineText(27), QStringLiteral("1960.0"));
    EXPECT_EQ(lineText(28), QStringLiteral("1962.457"));
    EXPECT_EQ(lineText(29), QString());
    EXPECT_EQ(linePosition(29), 7.5);
    EXPECT_EQ(lineText(30), QString());
    EXPECT_EQ(lineText(31), QStringLiteral("1965.25"));
    EXPECT_EQ(color(26), 0xFF00FF);
    EXPECT_EQ(color(28), 0xDB);
    EXPECT_EQ(chart.get(chart::VertLineAnnotationType, 28).toInt(), chart::LineDash);
    EXPECT_EQ(color(32), 0xFF);
    EXPECT_EQ(lineText(33), QStringLiteral("1961.9"));
}

// Only -1 counts as switched on: with AcprOn at 1, neither routine may write an edge line, even
// though an edge position is set.
TEST_F(ReferenceLines, EdgesOfMeasurementsSwitchedOffAreNotWritten)
{
    own().AcprOn = 1;
    own().ChanPwrOn = 0;
    own().MainChanLowEdge = 1950;
    ASSERT_TRUE(runPass());
    redrawEnd();
    for (int index = 26; index <= 33; ++index)
        EXPECT_FALSE(chart.hasEntry(chart::VertLineAnnotation, index)) << index;
}

// Each channel reaches half its bandwidth to either side of its centre. The main channel is 1960 ±
// 0.625, the neighbours are centred 2.5 away at 1957.5 and 1962.5, and the integration band is
// 1960 ± 1.5.
TEST_F(ReferenceLines, TheRedrawEndRecomputesTheEdgesUnlessOverlaidOrOfTheOldModel)
{
    own().AcprOn = -1;
    own().ChanPwrOn = -1;
    own().CenterDisplayFreq = 1960;
    own().MainChanBW = 1.25;
    own().AdjChanBW = 1.25;
    own().ChanSpacing = 2.5;
    own().IntegrationBW = 3;
    redrawEnd();
    EXPECT_DOUBLE_EQ(own().MainChanLowEdge, 1959.375);
    EXPECT_DOUBLE_EQ(own().MainChanHighEdge, 1960.625);
    EXPECT_DOUBLE_EQ(own().LowerChanLowEdge, 1956.875);
    EXPECT_DOUBLE_EQ(own().LowerChanHighEdge, 1958.125);
    EXPECT_DOUBLE_EQ(own().UpperChanLowEdge, 1961.875);
    EXPECT_DOUBLE_EQ(own().UpperChanHighEdge, 1963.125);
    EXPECT_DOUBLE_EQ(own().IntBandLowEdge, 1958.5);
    EXPECT_DOUBLE_EQ(own().IntBandHighEdge, 1961.5);
    EXPECT_EQ(lineText(31), QStringLiteral("1963.125"));

    struct
    {
        const char* model;
        double overlayDrop;
        bool recomputed;
    } const cases[] = {{"VK5093", 0, false}, {"VK5093E", 0, true}, {"R984G", 1.0, false}};
    // VK5093 is left out but VK5093E is not, so the model must match as a whole and not by its
    // beginning. An overlay drop stops the recomputing for any other model as well, as the R984G
    // row shows.
    for (const auto& c : cases) {
        own().Model = c.model;
        own().CenterDisplayFreq = 1970;
        // The 1 is a marker value: it survives where the edges are left alone and becomes 1970 -
        // 0.625 = 1969.375 where they are recomputed.
        own().MainChanLowEdge = 1;
        // Set in every round, because the redraw end clears this flag.
        Overlay_Drop_Flag = c.overlayDrop;
        chart.put(chart::VertLineAnnotation, -1, 0);
        redrawEnd();
        EXPECT_EQ(own().MainChanLowEdge, c.recomputed ? 1969.375 : 1) << c.model;
        EXPECT_EQ(chart.hasEntry(chart::VertLineAnnotation, 26), c.recomputed) << c.model;
        EXPECT_DOUBLE_EQ(own().IntBandLowEdge, 1968.5) << "the band is recomputed for every model";
    }
}

// These values belong to a single redraw and must not leak into the next one. Each starts from a
// value other than its cleared state, so a reset that is left out shows.
TEST_F(ReferenceLines, TheRedrawEndClearsTheOneCompositionValues)
{
    Last_Dialog_Code = 5;
    DTF_Params_Entered = 1;
    Overlay_Drop_Flag = 1;
    Redraw_Reset_Flag = 1;
    Units_Combo_Touched = 1;
    Chan_Pwr_Text = QStringLiteral("ON");
    ACPR_Text = QStringLiteral("ON");
    Capture_Trace_Number = 4;
    Capture_Trace_Number_2 = 5;
    Captured_Mode_Special = 1;
    own().CapturedSpecialKind = 112;
    Limit_Line_Shown = 1;
    Delta_Ref_Marker_On = 3;
    Props_DTF_Edited = 1;
    // The chart's display is switched off here to prove that the redraw end switches it back on.
    chart.put(chart::DisplaySwitch, false);
    redrawEnd();
    EXPECT_EQ(Last_Dialog_Code, 0);
    EXPECT_EQ(DTF_Params_Entered, 0);
    EXPECT_EQ(Overlay_Drop_Flag, 0);
    EXPECT_EQ(Redraw_Reset_Flag, 0);
    EXPECT_EQ(Units_Combo_Touched, 0);
    // The two texts are cleared to different spellings, "off" and "Off", and the comparison is
    // case-sensitive.
    EXPECT_EQ(Chan_Pwr_Text, QStringLiteral("off"));
    EXPECT_EQ(ACPR_Text, QStringLiteral("Off"));
    EXPECT_EQ(Capture_Trace_Number, 0);
    EXPECT_EQ(Capture_Trace_Number_2, 0);
    EXPECT_EQ(Captured_Mode_Special, 0);
    EXPECT_EQ(own().CapturedSpecialKind, 0);
    EXPECT_EQ(Limit_Line_Shown, 0);
    EXPECT_EQ(Delta_Ref_Marker_On, 0);
    EXPECT_EQ(Props_DTF_Edited, 0);
    EXPECT_TRUE(chart.get(chart::DisplaySwitch).toBool());
    EXPECT_TRUE(chart.get(chart::ShowVertLineAnnotations).toBool());
}

} // namespace
