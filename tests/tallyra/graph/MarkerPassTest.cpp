/*
 * Checks what a marker pass does around the legends: where lines stand, how points are clamped,
 * how peak and valley requests move markers, which slots are used and what ends the pass early.
 * Tests place markers in the store's header, set requests or extremes in the globals, call
 * runPass, then read back the chart, the store's header and the current trace's copy in
 * Public_Trace_Header. The parameterized test at the end runs one arrangement through each failure
 * and expects neither a redraw nor a copy.
 */
#include "MarkerFixtures.h"

#include <ChartProperties.h>
#include <DialogValues.h>
#include <GraphGlobals.h>
#include <MarkerFields.h>
#include <RequestValues.h>
#include <TraceStore.h>
#include <TraceWindow.h>

namespace {

// Tests go through runPass, because inside this namespace the name MarkerPass means the fixture
// and not the code under test.
class MarkerPass : public MarkerChartTest
{
protected:
    void SetUp() override
    {
        MarkerChartTest::SetUp();
        fillReturnLoss(*store);
        // A known action put in beforehand shows whether the pass asked for a redraw, which
        // replaces it with ActionRedrawAnnotations.
        chart.put(chart::PEactions, chart::ActionRebuild);
    }
    int redrawAction() const { return chart.get(chart::PEactions).toInt(); }
};

TEST_F(MarkerPass, LinesStandOnTheEvenGridNudgedOffBothEnds)
{
    markerOnAt(own(), 1, 0);
    markerOnAt(own(), 2, 40);
    markerOnAt(own(), 3, 200);
    ASSERT_TRUE(runPass());
    // Points 0 and 200 would fall on the borders 1500 and 2500, so they move inwards by 0.0001;
    // point 40 stays at 1500 + 5 * 40.
    EXPECT_DOUBLE_EQ(linePosition(0), 1500.0001);
    EXPECT_DOUBLE_EQ(linePosition(1), 1700);
    EXPECT_DOUBLE_EQ(linePosition(2), 2499.9999);
    EXPECT_EQ(lineText(1), QStringLiteral("M2"));
    EXPECT_EQ(chart.get(chart::VertLineAnnotationColor, 2).toInt(), 0xFF0000);
    EXPECT_EQ(chart.get(chart::VertLineAnnotationType, 2).toInt(), chart::LineDashDot);
    EXPECT_EQ(chart.get(chart::LegendAnnotationType, 2).toInt(), 41);
    EXPECT_EQ(chart.get(chart::LegendAnnotationColor, 2).toInt(), 0xFF0000);
    EXPECT_TRUE(chart.get(chart::ShowVertLineAnnotations).toBool());
    EXPECT_EQ(redrawAction(), chart::ActionRedrawAnnotations);
}

TEST_F(MarkerPass, ASingleFrequencyTraceCountsPointsFromOne)
{
    own().SingleFrequency = -1;
    markerOnAt(own(), 1, 9);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(linePosition(0), 10);
}

TEST_F(MarkerPass, DistanceTracesUseTheirDistanceRange)
{
    own().MeasDomain = 1;
    own().StartDistance = 0;
    own().StopDistance = 100;
    markerOnAt(own(), 1, 50);
    markerOnAt(own(), 2, 200);
    ASSERT_TRUE(runPass());
    // 201 points make 200 steps, so point 50 stands at 100 * 50 / 200 = 25.
    EXPECT_DOUBLE_EQ(linePosition(0), 25);
    EXPECT_DOUBLE_EQ(linePosition(1), 99.9999);
}

TEST_F(MarkerPass, PointsOutsideTheTraceAreClampedAndWrittenBack)
{
    markerOnAt(own(), 2, -4);
    markerOnAt(own(), 3, 700);
    ASSERT_TRUE(runPass());
    EXPECT_EQ(own().MarkerPoint2, 0);
    EXPECT_EQ(own().MarkerPoint3, 200);
    // Marker 3 is the second one drawn, so it has slot 1; its clamped point 200 is the nudged
    // right end.
    EXPECT_DOUBLE_EQ(linePosition(1), 2499.9999);
    EXPECT_EQ(Public_Trace_Header[0].MarkerPoint3, 200);
}

TEST_F(MarkerPass, OnlyTheMarkersOwnNumberIsARequest)
{
    Trace_Max_Value = -5;
    Trace_Max_Point = 80;
    markerOnAt(own(), 3, 10);
    // A request counts only if the entry equals its marker's number, so 1 in entry 3 is ignored
    // and 3 is taken.
    Graph_Peak_Request[3] = 1.0;
    ASSERT_TRUE(runPass());
    EXPECT_EQ(own().MarkerPoint3, 10);

    Graph_Peak_Request[3] = 3.0;
    ASSERT_TRUE(runPass());
    EXPECT_EQ(own().MarkerPoint3, 80);
    EXPECT_DOUBLE_EQ(own().MarkerFreq3, 1900);
    EXPECT_DOUBLE_EQ(linePosition(0), 1900);
    // The value comes from Trace_Max_Value, as the store itself has -10.8 at point 80. The x is
    // 1500 + 5 * 80.
    EXPECT_TRUE(legend(0).startsWith(QStringLiteral("M3: -5.00 dB @ 1900.00")));
    EXPECT_EQ(Public_Trace_Header[0].MarkerPoint3, 80);
}

TEST_F(MarkerPass, AValleyOnADistanceTraceTakesTheExtremesX)
{
    own().MeasDomain = 1;
    own().StartDistance = 0;
    own().StopDistance = 200;
    Trace_Min_Value = -30;
    Trace_Min_Point = 20;
    Trace_Min_Freq = 1600; // the store's x of point 20
    markerOnAt(own(), 4, 150);
    Graph_Valley_Request[4] = 4.0;
    ASSERT_TRUE(runPass());
    EXPECT_EQ(own().MarkerPoint4, 20);
    // The header takes the store's x of 1600, while the line is placed by distance: 200 * 20 / 200
    // = 20.
    EXPECT_DOUBLE_EQ(own().MarkerFreq4, 1600);
    EXPECT_DOUBLE_EQ(linePosition(0), 20);
}

TEST_F(MarkerPass, ANoiseMarkerReadsPerHertzOfBandwidth)
{
    own().MarkerType = 1;
    own().RBW = 1;
    own().FreqMultiplierToHz = 1e6f;
    own().YUnits = QStringLiteral("dBm");
    store->Local_Trace_Mag[0][5] = -70;
    markerOnAt(own(), 1, 5);
    ASSERT_TRUE(runPass());
    // A bandwidth of 1 * 1e6 Hz takes off 10 * log10(1e6) = 60 dB, from -70 to -130. The expected
    // reading is 0.13 dB above that.
    EXPECT_EQ(legend(0), QStringLiteral("M1: -129.87 dBm/Hz @ 1525.00 MHz"));
}

TEST_F(MarkerPass, TheMarkerADialogSwitchedOnAsReferenceIsDrawn)
{
    Delta_Ref_Marker_On = 5;
    ASSERT_TRUE(runPass());
    EXPECT_EQ(own().MarkerOn5, MARKER_ON);
    EXPECT_EQ(lineText(0), QStringLiteral("M5"));
}

TEST_F(MarkerPass, MarkersTakeSlotsInOrderAndOffMarkersTakeNone)
{
    markerOnAt(own(), 1, 10);
    // Marker 2 is off and does not use up slot 1, which marker 3 takes next.
    own().MarkerOn2 = MARKER_OFF;
    markerOnAt(own(), 3, 30);
    own().MarkerOn4 = 1; // neither on nor off: passed over
    own().MarkerOn5 = MARKER_OFF;
    own().MarkerOn6 = MARKER_OFF;
    ASSERT_TRUE(runPass());
    EXPECT_EQ(lineText(0), QStringLiteral("M1"));
    EXPECT_EQ(lineText(1), QStringLiteral("M3"));
    EXPECT_TRUE(legend(1).startsWith(QStringLiteral("M3: ")));
    // Markers 5 and 6 wrote their off values into the free slot 2.
    EXPECT_EQ(linePosition(2), -1000);
    EXPECT_EQ(lineText(2), QString());
    EXPECT_FALSE(chart.hasEntry(chart::LegendAnnotationText, 2));
    // The callback reports markers that are off, not those passed over, so marker 4 is absent.
    EXPECT_EQ(markersOff, (std::vector<int> {2, 5, 6}));
}

TEST_F(MarkerPass, APassClearsWhatTheLastOneDrew)
{
    markerOnAt(own(), 1, 10);
    markerOnAt(own(), 2, 20);
    ASSERT_TRUE(runPass());
    for (int n = 2; n <= 6; ++n)
        markerFields(own(), n).on = 1;
    ASSERT_TRUE(runPass());
    EXPECT_FALSE(chart.hasEntry(chart::VertLineAnnotation, 1));
    EXPECT_FALSE(chart.hasEntry(chart::VertLineAnnotationText, 1));
    EXPECT_FALSE(chart.hasEntry(chart::LegendAnnotationText, 1));
    EXPECT_TRUE(chart.hasEntry(chart::LegendAnnotationText, 0));
}

TEST_F(MarkerPass, DontDrawNowLeavesOutTheRedrawActionOnly)
{
    markerOnAt(own(), 1, 10);
    Marker_Button_Clicked = 1.0;
    ASSERT_TRUE(runPass(-1));
    EXPECT_EQ(redrawAction(), chart::ActionRebuild);
    // The click flag is cleared and the header copied even without a redraw.
    EXPECT_EQ(Marker_Button_Clicked, 0);
    EXPECT_EQ(Public_Trace_Header[0].MarkerPoint1, 10);
}

struct FailureCase
{
    // Printed by PrintTo, so that a failing case is reported by name.
    const char* label;
    // Runs after the common setup and may change globals too, as the last case does.
    std::function<void(GraphTraceStore&)> arrange;
};

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.label;
}

class MarkerPassFailures : public MarkerChartTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(MarkerPassFailures, EndThePassWithoutRedrawOrCopy)
{
    fillReturnLoss(*store);
    chart.put(chart::PEactions, chart::ActionRebuild);
    markerOnAt(own(), 1, 7);
    own().MarkerPoint6 = 33;
    // Unlike the store's 7 and 33, so that a copy of marker 1 or 6 would show.
    Public_Trace_Header[0].MarkerPoint1 = 99;
    Public_Trace_Header[0].MarkerPoint6 = 98;
    Marker_Button_Clicked = 1.0;
    // Comes last, so that a case can override the points and markers set above.
    GetParam().arrange(*store);
    EXPECT_FALSE(runPass());
    EXPECT_EQ(chart.get(chart::PEactions).toInt(), chart::ActionRebuild);
    EXPECT_EQ(Public_Trace_Header[0].MarkerPoint1, 99);
    EXPECT_EQ(Public_Trace_Header[0].MarkerPoint6, 98);
    EXPECT_EQ(Marker_Button_Clicked, 0);
}

INSTANTIATE_TEST_SUITE_P(MarkerPass, MarkerPassFailures,
    ::testing::Values(
        FailureCase {"one point", [](GraphTraceStore& s) { s.Local_Trace_Header[0].NumPoints = 1; }},
        FailureCase {"no points", [](GraphTraceStore& s) { s.Local_Trace_Header[0].NumPoints = 0; }},
        FailureCase {"more points than the store",
            [](GraphTraceStore& s) {
                s.Local_Trace_Header[0].NumPoints = 551;
                // Point 700 would clamp to 550, the last of 551 points, which is still past the
                // store.
                s.Local_Trace_Header[0].MarkerPoint1 = 700;
            }},
        FailureCase {"negative bandwidth product",
            [](GraphTraceStore& s) {
                s.Local_Trace_Header[0].MarkerType = 1;
                // -1 * 1e6 is negative and has no logarithm.
                s.Local_Trace_Header[0].RBW = -1;
                s.Local_Trace_Header[0].FreqMultiplierToHz = 1e6f;
            }},
        FailureCase {"overflowing dBm",
            [](GraphTraceStore& s) {
                s.Local_Trace_Header[0].SaOptionFlag = 1;
                s.Local_Trace_Header[0].LinearDisplay = 1;
                // Marker 1 stands on point 7, and 10^(1e6 / 10) is far beyond the range of a
                // double.
                s.Local_Trace_Mag[0][7] = 1e6;
            }},
        FailureCase {"reference point outside the store",
            [](GraphTraceStore& s) {
                markerOnAt(s.Local_Trace_Header[0], 1, 7, 2);
                // Marker 2's point would be clamped to 200 in its own turn, but marker 1 comes
                // first and reads 600.
                markerOnAt(s.Local_Trace_Header[0], 2, 600);
            }},
        FailureCase {"a peak request on one point", [](GraphTraceStore& s) {
                         s.Local_Trace_Header[0].NumPoints = 1;
                         // Entry 1 holds 1, so the request is a valid one and the pass has to fail
                         // on the single point.
                         Graph_Peak_Request[1] = 1;
                     }}));

} // namespace
