/*
 * Checks the limits that cable traces give the chart's axes, with automatic and manual vertical
 * scales and with overlays. The tests put traces into the store, open them in a window and read
 * the limits back from its chart model. Where a test changes headers after opening, it calls
 * Display_Graph_Now(0) before reading, because the limits are worked out when the graph is drawn.
 */
#include "CompositionFixture.h"

#include <CableAxes.h>
#include <ChartProperties.h>
#include <GraphTraceStore.h>
#include <memory>

using namespace chart;

namespace {

class CableAxes : public CompositionTest
{
};

struct AutomaticCase
{
    const char* name;
    qint16 mode;
    std::vector<double> values;
    double bottom;
    double top;
};

class CableAxesAutomatic : public CableAxes, public ::testing::WithParamInterface<AutomaticCase>
{
};

// The lowest and highest values are rounded to one decimal, then widened by a tenth of their span.
// For ReturnLoss, -25.04 and -5.06 become -25.0 and -5.1; the span is 19.9, and 1.99 on both sides
// gives -26.99 and -3.11.
TEST_P(CableAxesAutomatic, RoundAndWidenTheRangeOfTheData)
{
    const AutomaticCase& c = GetParam();
    putTrace(0, c.mode, 19, 800, 1000, c.values);
    const ChartModel& chart = chartOf(openTraces(1));

    EXPECT_NEAR(chart.number(ManualMinY), c.bottom, 1e-9);
    EXPECT_NEAR(chart.number(ManualMaxY), c.top, 1e-9);
    EXPECT_EQ(chart.integer(YScaleMode), 3);
}

// VswrStaysAtOneOrMore would reach 0.95 (1.0 less 0.05), so its bottom is held at 1. In
// FloorThatRoundsUpStaysInside both values round to -80.0 and leave no span, so the unrounded span
// of 0.08 is widened by 0.008 instead.
INSTANTIATE_TEST_SUITE_P(CableAxes, CableAxesAutomatic,
    ::testing::Values(AutomaticCase {"ReturnLoss", 0, {-10, -25.04, -5.06, -12}, -26.99, -3.11},
        AutomaticCase {"ReturnLossOfTheExample", 0, {-32.46, -3.04}, -35.45, -0.05},
        AutomaticCase {"VswrStaysAtOneOrMore", 1, {1.02, 1.5, 1.3}, 1, 1.55},
        AutomaticCase {"NotANumberTakesNoPart", 0, {-20, NAN, -10}, -21, -9},
        // Rounded to 1.1 and widened to 1.11 the peak would stand above the axis: the data's own
        // range is widened instead.
        AutomaticCase {"PeakThatRoundsDownStaysInside", 1, {1.0, 1.142, 1.01}, 1, 1.1562},
        AutomaticCase {"FloorThatRoundsUpStaysInside", 0, {-80.04, -79.96}, -80.048, -79.952}),
    [](const auto& info) { return std::string(info.param.name); });

// The lowest value stands at the very start of the second trace. The joint range of -40 to -10
// widened by 3 gives -43 and -7; without that point the limits would be -21 and -9.
TEST_F(CableAxes, TheFirstPointOfAnOverlayCountsForTheAutomaticScale)
{
    putTrace(0, 0, 19, 800, 1000, {-20, -10});
    putTrace(1, 0, 19, 800, 1000, {-40, -15});
    const ChartModel& chart = chartOf(openTraces(2));

    EXPECT_NEAR(chart.number(ManualMinY), -43, 1e-9);
    EXPECT_NEAR(chart.number(ManualMaxY), -7, 1e-9);
}

TEST_F(CableAxes, ASingleTraceSpansItsFirstToItsLastPoint)
{
    putTrace(0, 0, 19, 800, 929, ramp(-30, -5, 130));
    const ChartModel& chart = chartOf(openTraces(1));

    EXPECT_EQ(chart.number(XAxisMinimum), 800);
    EXPECT_EQ(chart.number(XAxisMaximum), 929);
    EXPECT_EQ(chart.integer(XScaleMode), 3);
}

struct FloorCase
{
    const char* name;
    qint16 publicMode;
    qint16 publicFamily;
    double bottom;
    qint16 domain = 0;
};

class CableAxesManualFloor : public CableAxes, public ::testing::WithParamInterface<FloorCase>
{
};

// The stored trace is mode 0 of family 19 in these cases, and the public header gets its mode and
// family only after opening. ReturnLossFamily10 keeps -80 where the window's own family would give
// -60, which shows that the redraw reads the public header.
TEST_P(CableAxesManualFloor, FollowsThePublicCurrentTrace)
{
    const FloorCase& c = GetParam();
    TraceHeader& trace = putTrace(0, 0, 19, 800, 1000, ramp(-70, -5, 20));
    trace.YStyle = 0;
    trace.ScaleMax = 0;
    trace.ScaleMin = -80;
    trace.MeasDomain = c.domain;
    frmNewPEGraph* window = openTraces(1);
    Public_Trace_Header[0].MeasMode = c.publicMode;
    Public_Trace_Header[0].InstrumentFamily = c.publicFamily;

    window->Display_Graph_Now(0);

    EXPECT_EQ(chartOf(window).number(ManualMinY), c.bottom);
    EXPECT_EQ(chartOf(window).number(ManualMaxY), 0);
}

INSTANTIATE_TEST_SUITE_P(CableAxes, CableAxesManualFloor,
    ::testing::Values(FloorCase {"ReturnLossFamily19", 0, 19, -60}, FloorCase {"VswrFamily26", 1, 26, -60},
        FloorCase {"ReturnLossFamily10", 0, 10, -80}, FloorCase {"CableLossFamily19", 6, 19, -80},
        // A distance trace reaches the transform's floor of -80 dB: the sweeps' floor would hide it.
        FloorCase {"DistanceTraceFamily19", 0, 19, -80, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Mode 1 of family 19 is a pair whose manual floor may become -60, but with the unit VSWR the
// entered limits 1 and 3 must stay as they are.
TEST_F(CableAxes, AManualVswrScaleKeepsTheLimitsOfItsUnits)
{
    TraceHeader& trace = putTrace(0, 1, 19, 800, 1000, ramp(1.1, 1.6, 20));
    trace.YStyle = 0;
    trace.YUnits = QStringLiteral("VSWR");
    trace.ScaleMax = 3;
    trace.ScaleMin = 1;
    const ChartModel& chart = chartOf(openTraces(1));

    EXPECT_EQ(chart.number(ManualMinY), 1);
    EXPECT_EQ(chart.number(ManualMaxY), 3);
}

class CableAxesOverlays : public CableAxes
{
protected:
    // A window of one trace from start to stop, then given an overlay from overlayStart to
    // overlayStop, as a drop gives it.
    const ChartModel& overlay(
        qint16 mode, qint16 domain, double start, double stop, double overlayStart, double overlayStop)
    {
        TraceHeader& trace = putTrace(0, mode, 19, start, stop, ramp(-30, -5, 11));
        trace.MeasDomain = domain;
        trace.StartDistance = start;
        trace.StopDistance = stop;
        frmNewPEGraph* window = openTraces(1);
        TraceHeader& dropped = window->traces().Local_Trace_Header[1];
        dropped = window->traces().Local_Trace_Header[0];
        // Frequency and distance get the same range, so one helper serves both domains.
        dropped.StartFrequency = overlayStart;
        dropped.StopFrequency = overlayStop;
        dropped.StartDistance = overlayStart;
        dropped.StopDistance = overlayStop;
        own(window).TraceCount = 2;
        window->Display_Graph_Now(0);
        return chartOf(window);
    }
};

struct OverlayCase
{
    const char* name;
    qint16 mode;
    qint16 domain;
    double overlayStart;
    double overlayStop;
    double minimum;
    double maximum;
};

class CableAxesOverlayRanges : public CableAxesOverlays, public ::testing::WithParamInterface<OverlayCase>
{
};

TEST_P(CableAxesOverlayRanges, FollowTheModeAndDomain)
{
    const OverlayCase& c = GetParam();
    const ChartModel& chart = overlay(c.mode, c.domain, 800, 1000, c.overlayStart, c.overlayStop);

    EXPECT_EQ(chart.number(XAxisMinimum), c.minimum);
    EXPECT_EQ(chart.number(XAxisMaximum), c.maximum);
}

// The overlay is set against an own range of 800 to 1000. Mode 0 takes its end from the overlay
// even when that is shorter (950), mode 1 and distance traces take the union of both ranges, and
// mode 6 ignores the overlay.
INSTANTIATE_TEST_SUITE_P(CableAxes, CableAxesOverlayRanges,
    ::testing::Values(OverlayCase {"ReturnLossEndsAtTheLastOverlay", 0, 0, 900, 950, 800, 950},
        OverlayCase {"VswrWidensOverEveryOverlay", 1, 0, 700, 1100, 700, 1100},
        OverlayCase {"VswrKeepsAWiderOwnRange", 1, 0, 900, 950, 800, 1000},
        OverlayCase {"DistanceWidens", 0, 1, 500, 1200, 500, 1200},
        OverlayCase {"CableLossShowsItsOwnRange", 6, 0, 500, 1200, 800, 1000}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
