/*
 * Checks what a composed graph window puts on its chart: point coordinates, empty points, axis
 * title, extremes and the pairing of two linked traces. A test fills public elements with putTrace
 * and adjusts the returned header before openTraces, which composes the window. Tests that need to
 * know which properties were written swap in a RecordingChart after opening and compose again with
 * Display_Graph_Now(0). Point indices count from 0, and unfilled points read -99999.
 */
#include "CompositionFixture.h"

#include <QLocale>

#include <ChartProperties.h>
#include <GraphGlobals.h>
#include <RequestValues.h>
#include <cmath>

using namespace chart;

namespace {

class TraceData : public CompositionTest
{
};

TEST_F(TraceData, PointsATraceDoesNotFillAreEmpty)
{
    putTrace(0, 0, 10, 800, 1000, ramp(-30, -5, 130));
    const ChartModel& chart = chartOf(openTraces(1));

    EXPECT_FLOAT_EQ(chart.yAt(0, 129), -5);
    EXPECT_DOUBLE_EQ(chart.xAt(0, 129), 1000);
    // The ramp fills indices 0 to 129, so 130 is the first empty point and 549 the last one the
    // store has room for.
    for (const int point : {130, 300, 549}) {
        EXPECT_EQ(chart.xAt(0, point), -99999.0) << point;
        EXPECT_EQ(chart.yAt(0, point), -99999.0) << point;
    }
}

struct LastPointCase
{
    const char* name;
    qint16 mode;
    qint16 family;
    bool doubleX;
};

class LastPoint : public TraceData, public ::testing::WithParamInterface<LastPointCase>
{
};

TEST_P(LastPoint, LiesExactlyAtTheStopValue)
{
    const LastPointCase& c = GetParam();
    putTrace(0, c.mode, c.family, 1, 1.3, ramp(-50, -40, 7));
    RecordingChart chart;
    frmNewPEGraph* window = openTraces(1);
    window->Use_Composition_Chart(&chart);
    window->Display_Graph_Now(0);

    // 1.3 has no exact binary form: as a float widened back it is about 1.29999995, so the exact
    // comparison shows which precision the x value passed through.
    const double expected = c.doubleX ? 1.3 : static_cast<double>(1.3f);
    EXPECT_EQ(chart.xAt(0, 6), expected);
    EXPECT_EQ(chart.wasPut(XValueDouble, 0), c.doubleX);
    EXPECT_EQ(chart.wasPut(XValue, 0), !c.doubleX);
    EXPECT_EQ(chart.flag(XValuesInDouble), c.doubleX);
}

// Only mode 9 together with family 19 expects double x values; the other two cases each change one
// of the pair.
INSTANTIATE_TEST_SUITE_P(TraceData, LastPoint,
    ::testing::Values(LastPointCase {"Family19Spectrum", 9, 19, true},
        LastPointCase {"Family10Spectrum", 9, 10, false}, LastPointCase {"Family19ReturnLoss", 0, 19, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct RssiCase
{
    const char* name;
    qint16 family;
    bool doubleX;
};

class RssiPoints : public TraceData, public ::testing::WithParamInterface<RssiCase>
{
};

TEST_P(RssiPoints, CountPointsOnTheXAxisAndAreSingleFrequency)
{
    const RssiCase& c = GetParam();
    // Start and stop are both 900, so x cannot come from a frequency step; it is the point number,
    // index 0 giving 1 and index 400 giving 401.
    putTrace(0, 59, c.family, 900, 900, ramp(-90, -40, 401));
    RecordingChart chart;
    frmNewPEGraph* window = openTraces(1);
    window->Use_Composition_Chart(&chart);
    window->Display_Graph_Now(0);

    for (const int point : {0, 199, 400})
        EXPECT_EQ(chart.xAt(0, point), point + 1) << point;
    EXPECT_EQ(own(window).SingleFrequency, -1);
    EXPECT_EQ(chart.wasPut(XValueDouble, 0), c.doubleX);
    // The style is read only if it was put; family 10 passes whether it was never put or put with
    // a value other than 1.
    EXPECT_EQ(chart.wasPut(XAxisStyle) && chart.integer(XAxisStyle) == 1, c.doubleX);
}

INSTANTIATE_TEST_SUITE_P(TraceData, RssiPoints,
    ::testing::Values(RssiCase {"Family19", 19, true}, RssiCase {"Family10", 10, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TraceData, ASingleFrequencyTraceNamesItsFrequencyOnTheXAxis)
{
    // Holds the default locale, which the loop replaces for the whole process. A failed EXPECT
    // does not leave the test, so the restoring line at the end still runs.
    const QLocale previous;
    for (const auto& [locale, title] : {std::pair {QLocale::c(), "Data Points(Single Frequency at 0.5 MHz)"},
             std::pair {QLocale(QLocale::German), "Data Points(Single Frequency at 0,5 MHz)"}}) {
        QLocale::setDefault(locale);
        TraceHeader& trace = putTrace(0, 0, 19, 0.5, 0.5, ramp(-20, -10, 11));
        trace.SingleFrequency = -1;
        trace.XUnit = QStringLiteral("MHz");
        frmNewPEGraph* window = openTraces(1);

        EXPECT_EQ(own(window).XAxisTitle, QString::fromUtf8(title));
        EXPECT_EQ(chartOf(window).xAt(0, 10), 11);
    }
    QLocale::setDefault(previous);
}

TEST_F(TraceData, AOnePointTraceAndItsOverlayAreBothLoadedAndTheDateNormalised)
{
    TraceHeader& trace = putTrace(0, 0, 19, 900, 900, {-12.5});
    trace.StampDate = QStringLiteral("03/11/2025");
    putTrace(1, 0, 19, 800, 1000, ramp(-30, -5, 10));
    Fresh_Trace_Flag = 1.0;
    const frmNewPEGraph* window = openTraces(2);
    const ChartModel& chart = chartOf(const_cast<frmNewPEGraph*>(window));

    EXPECT_EQ(chart.xAt(0, 0), 900);
    EXPECT_FLOAT_EQ(chart.yAt(0, 0), -12.5);
    EXPECT_EQ(chart.xAt(0, 1), -99999.0);
    EXPECT_EQ(chart.xAt(1, 9), 1000);
    EXPECT_EQ(window->traces().Local_Trace_Header[0].StampDate.trimmed(), QStringLiteral("Mar/11/2025"));
}

TEST_F(TraceData, AnEmptyTraceLoadsNothingButItsEmptyPoints)
{
    putTrace(0, 0, 19, 800, 1000, {});
    const ChartModel& chart = chartOf(openTraces(1));

    EXPECT_EQ(chart.xAt(0, 0), -99999.0);
    EXPECT_EQ(chart.yAt(0, 549), -99999.0);
}

struct ExtremesCase
{
    const char* name;
    std::vector<double> values;
    double maxValue;
    qint16 maxPoint;
    double minValue;
    qint16 minPoint;
};

class Extremes : public TraceData, public ::testing::WithParamInterface<ExtremesCase>
{
};

TEST_P(Extremes, AreThoseOfTheOwnTraceAsTheChartHoldsIt)
{
    const ExtremesCase& c = GetParam();
    // The stop value makes the step exactly 1, so a point's frequency is 100 plus its index: four
    // values run from 100 to 103.
    putTrace(0, 0, 19, 100, 100 + static_cast<double>(c.values.size()) - 1, c.values);
    // The overlay's 500, at point 0 where size excludes nothing, and its -500 would win both
    // extremes if it took part.
    putTrace(1, 0, 19, 100, 104, {500, -500, 0, 0, 0});
    openTraces(2);

    EXPECT_FLOAT_EQ(Trace_Max_Value, c.maxValue);
    EXPECT_EQ(Trace_Max_Point, c.maxPoint);
    EXPECT_DOUBLE_EQ(Trace_Max_Freq, 100 + c.maxPoint);
    EXPECT_FLOAT_EQ(Trace_Min_Value, c.minValue);
    EXPECT_EQ(Trace_Min_Point, c.minPoint);
    EXPECT_DOUBLE_EQ(Trace_Min_Freq, 100 + c.minPoint);
}

// In {10, 150, 100, -3} both 150 and 100 are left out, so the limit includes 100 itself and 10 is
// the maximum; at index 0 a 120 still counts.
INSTANTIATE_TEST_SUITE_P(TraceData, Extremes,
    ::testing::Values(ExtremesCase {"FirstPointIsTheMaximum", {5, 1, 2, -3}, 5, 0, -3, 3},
        ExtremesCase {"TiesKeepTheEarlierPoint", {0, 4, 4, -2, -2}, 4, 1, -2, 3},
        ExtremesCase {"HundredOrMoreAfterPointZeroTakesNoPart", {10, 150, 100, -3}, 10, 0, -3, 3},
        ExtremesCase {"PointZeroCountsWhateverItsSize", {120, 30, 150, 20}, 120, 0, 20, 3},
        ExtremesCase {"NotANumberTakesNoPart", {1, NAN, 7, INFINITY, -2}, 7, 2, -2, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TraceData, AValueThatIsNoNumberIsDrawnAsAnEmptyPoint)
{
    putTrace(0, 0, 19, 1, 3, {-1, NAN, -3});
    const ChartModel& chart = chartOf(openTraces(1));

    EXPECT_TRUE(chart.isEmptyPoint(chart.xAt(0, 1), chart.yAt(0, 1)));
    EXPECT_FALSE(chart.isEmptyPoint(chart.xAt(0, 2), chart.yAt(0, 2)));
}

TEST_F(TraceData, CountsOutsideTheStoreAreLimitedToIt)
{
    TraceHeader& trace = putTrace(0, 0, 19, 1, 550, ramp(-30, -5, 550));
    trace.NumPoints = 900;
    RecordingChart chart;
    frmNewPEGraph* window = openTraces(1);
    window->Use_Composition_Chart(&chart);
    // Raised after opening, so that the recorded redraw is the one that meets a count of 40 and
    // has to keep to 10 traces.
    own(window).TraceCount = 40;
    window->Display_Graph_Now(0);

    for (const RecordingChart::Put& put : chart.log) {
        if (put.property == XValue || put.property == YValue) {
            EXPECT_LT(put.i, 10);
            EXPECT_LT(put.j, 550);
        }
    }
    // The spacing follows the limited count too: 900 points over 1 to 550 would put index 549 near
    // 336.
    EXPECT_DOUBLE_EQ(chart.xAt(0, 549), 550);
}

class CarrierToInterference : public TraceData
{
protected:
    // A C/I trace of family 17 in public element 0 and its interference trace in element 1.
    void putPair()
    {
        TraceHeader& carrier = putTrace(0, 9, 17, 1900, 1910, ramp(-40, -30, 11));
        carrier.CIMeasurement = 1.0;
        carrier.LinkedTraceNumber = 3;
        carrier.SubTitle = QStringLiteral("Carrier");
        TraceHeader& interference = putTrace(1, 9, 17, 0, 0, ramp(-90, -80, 5));
        interference.SubTitle = QStringLiteral("Interference");
    }
};

TEST_F(CarrierToInterference, APairIsFormedAtTheFirstCompositionOnTheCarrierRange)
{
    putPair();
    // Opened for one trace, the window takes in the second itself; the interference trace, stored
    // with 5 points and no range, comes out with the carrier's 11 points up to 1910.
    frmNewPEGraph* window = openTraces(1);

    const TraceHeader& linked = window->traces().Local_Trace_Header[1];
    EXPECT_EQ(own(window).TraceCount, 2);
    EXPECT_EQ(linked.SubTitle, QStringLiteral("Interference"));
    EXPECT_EQ(linked.NumPoints, 11);
    EXPECT_EQ(chartOf(window).xAt(1, 10), 1910);

    window->Display_Graph_Now(0);
    EXPECT_EQ(own(window).TraceCount, 2);
}

TEST_F(CarrierToInterference, ASecondWindowRedrawnWhileThePairIsPublicKeepsItsOwnTrace)
{
    TraceHeader& plain = putTrace(0, 9, 17, 800, 900, ramp(-70, -20, 21));
    plain.SubTitle = QStringLiteral("Own sweep");
    frmNewPEGraph* window = openTraces(1);
    // This overwrites the public element the window was opened from, so a redraw that read it
    // again would show the carrier.
    putPair();

    window->Display_Graph_Now(0);

    EXPECT_EQ(own(window).TraceCount, 1);
    EXPECT_EQ(own(window).SubTitle, QStringLiteral("Own sweep"));
    EXPECT_EQ(chartOf(window).xAt(0, 20), 900);
}

TEST_F(CarrierToInterference, Family19PairsFromFirmwareAbove158ComparedAsText)
{
    // Text order decides at the first differing character: 1.59 passes on 9 against 8, 10.2
    // because 0 sorts after the point, 2.0 on its first digit. 1.58 equals the limit and is not
    // above it.
    for (const auto& [firmware, paired] : {std::pair {"1.59", true}, std::pair {"1.58", false},
             std::pair {"10.2", true}, std::pair {"2.0", true}}) {
        putPair();
        Public_Trace_Header[0].InstrumentFamily = 19;
        Public_Trace_Header[0].FirmwareVersion = QString::fromLatin1(firmware);
        frmNewPEGraph* window = openTraces(1);
        EXPECT_EQ(own(window).TraceCount, paired ? 2 : 1) << firmware;
    }
}

} // namespace
