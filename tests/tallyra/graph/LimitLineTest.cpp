/*
 * Checks how a graph window draws its limit, either as a single horizontal line or as a chain of
 * segments made of graph annotations. Each test puts a limit state into the window's own header,
 * calls LoadPELimitLine and reads the annotations back from the chart model. The call also works
 * on shared globals: the value last displayed, the unit change made in the dialog and the limit
 * status in public header 0. Several tests therefore set these again right before a call.
 */
#include "GraphPictures.h"
#include "InteractionFixture.h"

#include <ChartProperties.h>
#include <DialogValues.h>
#include <GraphGlobals.h>
#include <KorvMath.h>
#include <MainToolbars.h>
#include <RequestValues.h>

class LimitLine : public InteractionTest
{
protected:
    // The trace is a sawtooth from -20 to -11 that repeats every ten points, on a scale of -40 to
    // 0.
    frmNewPEGraph* openReturnLoss()
    {
        return openReturnLossTrace([](int i) { return -20.0 + (i % 10); });
    }
    QString limitBox() const { return main_->toolbars().txtLimit->text(); }

    // Also switches the segment on; a test that wants it off has to clear SegmentOn afterwards.
    static void setSegment(TraceHeader& header, int i, double f0, double a0, double f1, double a1)
    {
        LimitSegment& segment = header.LimitSegments[static_cast<std::size_t>(i)];
        segment.SegmentOn = 1;
        segment.StartFreq = f0;
        segment.StartAmp = a0;
        segment.StopFreq = f1;
        segment.StopAmp = a1;
    }
    // Reads the annotation types from entry 0 on. Segment i owns the entries 2i and 2i + 1, its
    // start and its stop.
    static std::vector<int> pointTypes(frmNewPEGraph* window, int points)
    {
        std::vector<int> types;
        for (int i = 0; i < points; ++i)
            types.push_back(chartOf(window).get(chart::GraphAnnotationType, i).toInt());
        return types;
    }
};

TEST_F(LimitLine, SingleLimitDrawsRedLabelledLineAndFillsTheBox)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    own(window).LimitStatus = LIMIT_SINGLE_ON;
    own(window).LimitValue = -10;
    // Cleared so that the redraw action found afterwards must come from the call itself.
    chartOf(window).put(chart::PEactions, 0);
    EXPECT_EQ(window->LoadPELimitLine(0), -1);
    chart::ChartModel& chart = chartOf(window);
    EXPECT_DOUBLE_EQ(chart.get(chart::HorzLineAnnotation, 0).toDouble(), -10);
    EXPECT_EQ(chart.get(chart::HorzLineAnnotationColor, 0).toInt(), 255);
    EXPECT_EQ(chart.get(chart::HorzLineAnnotationText, 0).toString(), QStringLiteral("Limit : -10.0"));
    EXPECT_EQ(chart.get(chart::HorzLineAnnotationType, 0).toInt(), chart::LineThin);
    EXPECT_TRUE(chart.flag(chart::ShowHorzLineAnnotations));
    EXPECT_EQ(chart.integer(chart::PEactions), chart::ActionRedrawAnnotations);
    EXPECT_EQ(limitBox(), QStringLiteral("-10.0"));
    // The drawn value is remembered in this global, which the unit change and the return from
    // segments start from.
    EXPECT_EQ(Displayed_Limit_Value, -10);
    EXPECT_EQ(Limit_Line_Shown, 1);
}

TEST_F(LimitLine, PositionIsRoundedToThreeDecimalsAndKeptOffTheScaleEdges)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    own(window).LimitStatus = LIMIT_SINGLE_ON;
    // The position keeps three decimals and the label at most two: -12.34567 is drawn at -12.346
    // and labelled -12.35. A limit exactly on a scale edge is moved inside by 1e-8, so 0 becomes
    // -1e-8 and -40 becomes -40 + 1e-8, while the label still shows the plain number.
    const struct
    {
        double limit;
        double position;
        const char* label;
    } cases[] = {{-12.34567, -12.346, "Limit : -12.35"}, {0, -1e-8, "Limit : 0.0"},
        {-40, -40 + 1e-8, "Limit : -40.0"}, {-0.5, -0.5, "Limit : -0.5"}};
    for (const auto& c : cases) {
        own(window).LimitValue = c.limit;
        window->LoadPELimitLine(0);
        EXPECT_DOUBLE_EQ(chartOf(window).get(chart::HorzLineAnnotation, 0).toDouble(), c.position) << c.limit;
        EXPECT_EQ(
            chartOf(window).get(chart::HorzLineAnnotationText, 0).toString(), QString::fromLatin1(c.label));
    }
}

TEST_F(LimitLine, ThickLinesGiveTheThickType)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    own(window).LimitStatus = LIMIT_SINGLE_ON;
    own(window).LimitValue = -15;
    own(window).ThickLines = -1;
    window->LoadPELimitLine(0);
    EXPECT_EQ(chartOf(window).get(chart::HorzLineAnnotationType, 0).toInt(), chart::LineThick);
}

TEST_F(LimitLine, RedrawLeftToTheCallerTouchesNoAction)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    own(window).LimitStatus = LIMIT_SINGLE_ON;
    own(window).LimitValue = -15;
    chartOf(window).put(chart::PEactions, 0);
    // With -1 the annotations are still loaded, but the redraw is left to the caller, so the
    // action stays at 0.
    EXPECT_EQ(window->LoadPELimitLine(-1), -1);
    EXPECT_EQ(chartOf(window).integer(chart::PEactions), 0);
}

TEST_F(LimitLine, UnitChangeInTheDialogConvertsTheLimitOnce)
{
    loadTrace(9, 101, 1000, 1, [](int) { return -60.0; });
    frmNewPEGraph* window = openTrace(9);
    ASSERT_NE(window, nullptr);
    setScale(window, 1000, 1100, -100, 100);
    // From -20, dBm to dBmV adds 47 and gives 27, and dBuV to dBV subtracts 120 and gives -140.
    // Equal units change nothing. In the last row the window's unit is not the new unit of the
    // dialog, so the value is not converted either.
    const struct
    {
        double oldUnit;
        double newUnit;
        qint16 windowUnit;
        double expected;
    } cases[] = {{KorvMath::UNIT_DBM, KorvMath::UNIT_DBMV, KorvMath::UNIT_DBMV, 27},
        {KorvMath::UNIT_DBMV, KorvMath::UNIT_DBMV, KorvMath::UNIT_DBMV, -20},
        {KorvMath::UNIT_DBUV, KorvMath::UNIT_DBV, KorvMath::UNIT_DBV, -140},
        {KorvMath::UNIT_DBM, KorvMath::UNIT_DBV, KorvMath::UNIT_DBMV, -20}};
    for (const auto& c : cases) {
        own(window).LimitStatus = LIMIT_SINGLE_ON;
        own(window).AmplitudeUnit = c.windowUnit;
        // A decoy: while the unit change is flagged, the limit must come from the displayed value
        // and not from this one.
        own(window).LimitValue = 5;
        // Each call writes the converted value back here, so every row has to start from -20
        // again.
        Displayed_Limit_Value = -20;
        Units_Combo_Touched = 1.0;
        Old_Meas_Units = c.oldUnit;
        New_Meas_Units = c.newUnit;
        window->LoadPELimitLine(0);
        EXPECT_DOUBLE_EQ(Displayed_Limit_Value, c.expected) << c.oldUnit << " to " << c.newUnit;
        EXPECT_DOUBLE_EQ(chartOf(window).get(chart::HorzLineAnnotation, 0).toDouble(), c.expected);
    }
    Units_Combo_Touched = 0;
}

TEST_F(LimitLine, ValueSourceZeroKeepsTheValueLastDrawn)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    own(window).LimitStatus = LIMIT_SINGLE_ON;
    own(window).LimitValue = -25;
    Displayed_Limit_Value = -7;
    // With 0 the remembered -7 wins over the header's -25; with the nonzero value set further
    // down, the header's limit is used again.
    Limit_Value_Source = 0;
    window->LoadPELimitLine(0);
    EXPECT_DOUBLE_EQ(chartOf(window).get(chart::HorzLineAnnotation, 0).toDouble(), -7);
    Limit_Value_Source = 2.0;
    window->LoadPELimitLine(0);
    EXPECT_DOUBLE_EQ(chartOf(window).get(chart::HorzLineAnnotation, 0).toDouble(), -25);
}

TEST_F(LimitLine, SegmentsJoinWhereTheyTouchAndNeverAcrossGroups)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    TraceHeader& header = own(window);
    header.LimitStatus = LIMIT_SEGMENTED_ON;
    setSegment(header, 0, 1000, -10, 1200, -10);
    // Starts 0.0005 after the previous stop at 1200, which still counts as touching, so the line
    // runs on from segment 0.
    setSegment(header, 1, 1200.0005, -12, 1400, -12);
    setSegment(header, 3, 1500, -14, 1700, -14);
    setSegment(header, 4, 1700, -16, 2000, -16);
    // setSegment has just switched it on; with it off, its two entries must be 0.
    header.LimitSegments[4].SegmentOn = 0;
    // Starts at 1400, exactly where segment 1 stops, and yet has to begin a line of its own.
    setSegment(header, 5, 1400, -30, 1500, -30);
    setSegment(header, 6, 1500, -32, 1600, -32);
    window->LoadPELimitLine(0);
    // 44 begins a line and 45 continues it. Segments 0 and 1 form one chain of four points,
    // segment 2 was never set, segment 3 stands alone, segment 4 is off, and segments 5 and 6 form
    // the second chain.
    EXPECT_EQ(
        pointTypes(window, 14), (std::vector<int> {44, 45, 45, 45, 0, 0, 44, 45, 0, 0, 44, 45, 45, 45}));
    chart::ChartModel& chart = chartOf(window);
    EXPECT_DOUBLE_EQ(chart.get(chart::GraphAnnotationX, 3).toDouble(), 1400);
    EXPECT_DOUBLE_EQ(chart.get(chart::GraphAnnotationY, 2).toDouble(), -12);
    // Entry 12 is the start of segment 6.
    EXPECT_EQ(chart.get(chart::GraphAnnotationColor, 12).toInt(), 255);
    EXPECT_EQ(chart.get(chart::GraphAnnotationText, 12).toString(), QString());

    savedChartPicture(*window, QStringLiteral("limit-lines.png"));

    // Loading again must also empty the entries of a segment that was drawn before, here entries 2
    // and 3.
    header.LimitSegments[1].SegmentOn = 0;
    window->LoadPELimitLine(0);
    EXPECT_EQ(pointTypes(window, 8), (std::vector<int> {44, 45, 0, 0, 0, 0, 44, 45}));
    header.LimitStatus = LIMIT_SEGMENTED_OFF;
    window->LoadPELimitLine(0);
    EXPECT_EQ(pointTypes(window, 20), std::vector<int>(20, 0));
}

TEST_F(LimitLine, SegmentsLeaveTheNotesOfTheGraph)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    // Entry 120 lies beyond the segment points, so it stands for a note that the limit code must
    // not clear.
    chartOf(window).put(chart::GraphAnnotationType, 120, 1);
    chartOf(window).put(chart::GraphAnnotationText, 120, QStringLiteral("note"));
    own(window).LimitStatus = LIMIT_SEGMENTED_ON;
    window->LoadPELimitLine(0);
    EXPECT_EQ(chartOf(window).get(chart::GraphAnnotationText, 120).toString(), QStringLiteral("note"));
}

TEST_F(LimitLine, SingleOffClearsTheLineOnlyWithoutOverlays)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    // With two traces the line stays although the limit is off; with a single trace it is removed.
    // Each round draws the line anew, so the second does not depend on the first.
    for (const qint16 traces : {2, 1}) {
        own(window).LimitStatus = LIMIT_SINGLE_ON;
        own(window).LimitValue = -10;
        window->LoadPELimitLine(0);
        own(window).LimitStatus = LIMIT_SINGLE_OFF;
        own(window).TraceCount = traces;
        window->LoadPELimitLine(0);
        EXPECT_EQ(chartOf(window).hasEntry(chart::HorzLineAnnotation, 0), traces == 2) << traces;
    }
}

TEST_F(LimitLine, SegmentedOffBringsTheRememberedSingleLimitBack)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    own(window).LimitStatus = LIMIT_SEGMENTED_OFF;
    own(window).LimitValue = -30;
    // The displayed value replaces the -30 in the header, and the status changes from segmented
    // off to single on within the same call.
    Displayed_Limit_Value = -12;
    window->LoadPELimitLine(0);
    EXPECT_EQ(own(window).LimitStatus, LIMIT_SINGLE_ON);
    EXPECT_EQ(own(window).LimitValue, -12);
    EXPECT_DOUBLE_EQ(chartOf(window).get(chart::HorzLineAnnotation, 0).toDouble(), -12);
    EXPECT_EQ(
        chartOf(window).get(chart::HorzLineAnnotationText, 0).toString(), QStringLiteral("Limit : -12.0"));
}

TEST_F(LimitLine, SegmentedOffWithoutValueOrAgainstTheDialogCopyClearsWithoutRecursion)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    // Two separate conditions keep the single limit from coming back: a displayed value of 0 in
    // the first round, and a public header 0 that still says segmented on in the second.
    for (const bool dialogCopySegmented : {false, true}) {
        own(window).LimitStatus = LIMIT_SINGLE_ON;
        own(window).LimitValue = -10;
        window->LoadPELimitLine(0);
        own(window).LimitStatus = LIMIT_SEGMENTED_OFF;
        // Set only after the line above was drawn, because drawing stores its own value here.
        Displayed_Limit_Value = dialogCopySegmented ? -10 : 0;
        Public_Trace_Header[0].LimitStatus = dialogCopySegmented ? LIMIT_SEGMENTED_ON : LIMIT_NONE;
        EXPECT_EQ(window->LoadPELimitLine(0), -1);
        EXPECT_EQ(own(window).LimitStatus, LIMIT_SEGMENTED_OFF);
        EXPECT_FALSE(chartOf(window).hasEntry(chart::HorzLineAnnotation, 0)) << dialogCopySegmented;
    }
}

TEST_F(LimitLine, SetLimitStatusFromSegmentedToSegmentedOffEndsOnce)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    own(window).LimitStatus = LIMIT_SEGMENTED_ON;
    // With this copy still segmented on, the single limit must not be brought back, so the status
    // remains segmented off after the call.
    Public_Trace_Header[0].LimitStatus = LIMIT_SEGMENTED_ON;
    Displayed_Limit_Value = -9;
    EXPECT_TRUE(window->set_limit_status(LIMIT_SEGMENTED_OFF, -9));
    EXPECT_EQ(own(window).LimitStatus, LIMIT_SEGMENTED_OFF);
}

TEST_F(LimitLine, LinearFamilyLabelsTheScaledValueWithItsUnit)
{
    loadTrace(9, 101, 1000, 1, [](int) { return 0.0001; });
    TraceHeader& current = Public_Trace_Header[0];
    // These fields go into element 0 before the window is opened on it.
    current.InstrumentFamily = 11;
    current.FirmwareVersion = QStringLiteral("2.17");
    current.LinearDisplay = 1;
    current.MeasUnit = QStringLiteral("W");
    frmNewPEGraph* window = openTrace(9);
    ASSERT_NE(window, nullptr);
    setScale(window, 1000, 1100, 0, 0.01);
    own(window).LimitStatus = LIMIT_SINGLE_ON;
    own(window).LimitValue = 0.00234;
    window->LoadPELimitLine(0);
    EXPECT_DOUBLE_EQ(chartOf(window).get(chart::HorzLineAnnotation, 0).toDouble(), 0.00234);
    // The label scales the value to a unit prefix, 0.00234 W to 2.34mW, while the line's position
    // and the limit box keep the unscaled number.
    EXPECT_EQ(
        chartOf(window).get(chart::HorzLineAnnotationText, 0).toString(), QStringLiteral("Limit : 2.34mW"));
    EXPECT_EQ(limitBox(), QStringLiteral("0.00234"));
}
