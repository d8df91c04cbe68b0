/*
 * Checks what composing a graph window puts into its chart: legend, axis span, setting lines,
 * units, zoom and limit line. Most tests put traces into the public store, open a window, point it
 * at a RecordingChart and call Display_Graph_Now again, then read the log or the chart's values.
 * Others look at the chart the window composed on opening. The window works on its own header,
 * reached through own(), so a test can change that one without touching the public store.
 */
#include "CompositionFixture.h"

#include <QLineEdit>

#include <ChartProperties.h>
#include <GraphGlobals.h>
#include <MainToolbars.h>
#include <RequestValues.h>

using namespace chart;

namespace {

class CompositionFrame : public CompositionTest
{
};

// True when the composition put a trace name into a legend row (annotations 6 to 9); the
// margin block of a spectrum path may write over the rows later.
bool putLegend(const RecordingChart& chart)
{
    // Reads the log and not the chart's final values, so a legend that was overwritten later still
    // counts.
    for (const RecordingChart::Put& put : chart.log) {
        if (put.property == HorzLineAnnotationText && put.i >= 6 && put.i <= 9
            && put.value.toString().startsWith(QStringLiteral("|LTrace")))
            return true;
    }
    return false;
}

// The texts of the setting lines that are not empty, by index.
QMap<int, QString> shownLines(const ChartModel& chart)
{
    QMap<int, QString> shown;
    const auto& lines = chart.entries(SettingLine);
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (!line.value().toString().isEmpty())
            shown.insert(line.key(), line.value().toString());
    }
    return shown;
}

TEST_F(CompositionFrame, ARefusingChartStillLeavesModeAndDomainSet)
{
    putTrace(0, 0, 19, 800, 1000, ramp(-30, -5, 50));
    frmNewPEGraph* window = openTraces(1);
    RecordingChart refusing;
    refusing.refuseAll = true;
    window->Use_Composition_Chart(&refusing);
    // Changed after opening, so the window's own values differ from the mode 0 in the public store
    // when the refused composition runs.
    own(window).MeasMode = 6;
    own(window).MeasDomain = 1;

    window->Display_Graph_Now(1);

    EXPECT_EQ(window->Measurement_Mode(), 6);
    EXPECT_EQ(window->domain(), 1);
}

// One kind of capture, with the number of traces including the base trace, and what its
// composition should do.
struct PathCase
{
    const char* name;
    qint16 mode;
    qint16 family;
    int traces;
    bool legend;
    bool spectrumPath;
};

class CompositionPaths : public CompositionFrame, public ::testing::WithParamInterface<PathCase>
{
};

TEST_P(CompositionPaths, TakeTheLegendAndThePathOfTheirKind)
{
    const PathCase& c = GetParam();
    for (int slot = 0; slot < c.traces; ++slot) {
        TraceHeader& trace = putTrace(slot, c.mode, c.family, 1800, 2000, ramp(-60, -20, 101));
        trace.SubTitle = QStringLiteral("Trace %1").arg(slot);
    }
    frmNewPEGraph* window = openTraces(c.traces);
    RecordingChart chart;
    window->Use_Composition_Chart(&chart);
    window->Display_Graph_Now(0);

    // For the spectrum path the span is stop minus start, 2000 - 1800 = 200. On the other path the
    // value stays at the 0 the fixture set.
    EXPECT_EQ(putLegend(chart), c.legend);
    // Only the spectrum path records an x span.
    EXPECT_EQ(Graph_X_Span, c.spectrumPath ? 200 : 0);
}

// Both spectrum cases have mode 9 and three traces, so the family alone decides about the legend.
// For return loss, four traces get a legend, while one or five do not.
INSTANTIATE_TEST_SUITE_P(CompositionFrame, CompositionPaths,
    ::testing::Values(PathCase {"ReturnLossWithThreeOverlays", 0, 19, 4, true, false},
        PathCase {"Family19SpectrumWithOverlays", 9, 19, 3, false, true},
        PathCase {"Family14SpectrumWithTwoOverlays", 9, 14, 3, true, true},
        PathCase {"SingleReturnLoss", 0, 19, 1, false, false},
        PathCase {"FiveReturnLossTraces", 0, 19, 5, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompositionFrame, AnRssiTraceTakesTheSpectrumPathAndEndsWithItsTimeLine)
{
    TraceHeader& trace = putTrace(0, 59, 19, 900, 900, ramp(-90, -40, 100));
    trace.RssiSetting = 150;
    frmNewPEGraph* window = openTraces(1);
    const ChartModel& chart = chartOf(window);

    // The spectrum path counts 401 points on the x axis whatever the trace holds.
    EXPECT_EQ(chart.number(XAxisMaximum), 401);
    const auto& lines = chart.entries(SettingLine);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last().toString(), QStringLiteral("-1m,0s,150ms|Time|0 ms"));
}

// Composes one window twice, first as an RSSI trace and then as return loss, and compares its
// setting lines with those of a window that only ever was return loss.
TEST_F(CompositionFrame, ACompositionAfterALongerOneLeavesNoOldLine)
{
    TraceHeader& trace = putTrace(0, 59, 19, 900, 900, ramp(-90, -40, 100));
    trace.RssiSetting = 75;
    frmNewPEGraph* longer = openTraces(1);
    const QMap<int, QString> longLines = shownLines(chartOf(longer));
    own(longer).MeasMode = 0;
    longer->Display_Graph_Now(0);

    // The public store still holds the RSSI mode, so it has to change before the window for
    // comparison opens.
    Public_Trace_Header[0].MeasMode = 0;
    const frmNewPEGraph* shorter = openTraces(1);

    const QMap<int, QString> expected = shownLines(chartOf(const_cast<frmNewPEGraph*>(shorter)));
    // Makes sure the first composition really reached a higher line index; otherwise there would
    // be no old line to leave behind. No lines at all count as -1.
    ASSERT_GT(longLines.lastKey(), expected.isEmpty() ? -1 : expected.lastKey());
    EXPECT_EQ(shownLines(chartOf(longer)), expected);
}

struct TransmissionCase
{
    const char* name;
    const char* title;
    const char* calibration;
    bool toDecibels;
};

class TransmissionUnits : public CompositionFrame, public ::testing::WithParamInterface<TransmissionCase>
{
};

// The change to dB needs a transmission title, with either ending, and a calibration state that
// reads as zero. With "x" or "1" as the state, or with another title, dBm stays.
TEST_P(TransmissionUnits, AnUncalibratedTransmissionTraceIsShownInDecibels)
{
    const TransmissionCase& c = GetParam();
    TraceHeader& trace = putTrace(0, 7, 19, 800, 1000, ramp(-3, -1, 20));
    trace.MainTitle = QString::fromLatin1(c.title);
    trace.TransmissionCal = QString::fromLatin1(c.calibration);
    trace.YUnits = QStringLiteral("dBm");
    trace.MeasUnit = QStringLiteral("dBm");
    frmNewPEGraph* window = openTraces(1);

    const QString expected = c.toDecibels ? QStringLiteral("dB") : QStringLiteral("dBm");
    EXPECT_EQ(own(window).YUnits, expected);
    // The unit field has a fixed width of six characters, so "dB" is expected with four blanks
    // after it.
    EXPECT_EQ(own(window).MeasUnit.text(), expected.leftJustified(6));
    // The public store is expected to change along with the window's own header.
    EXPECT_EQ(Public_Trace_Header[0].YUnits, expected);
    EXPECT_EQ(Public_Trace_Header[0].MeasUnit.text(), expected.leftJustified(6));
}

INSTANTIATE_TEST_SUITE_P(CompositionFrame, TransmissionUnits,
    ::testing::Values(TransmissionCase {"CalibratedZero", "Transmission Measurement (Cal)", "0", true},
        TransmissionCase {"UncalibratedZero", "Transmission Measurement (Uncal)", "0", true},
        TransmissionCase {"EmptyState", "Transmission Measurement (Cal)", "", false},
        TransmissionCase {"NoNumber", "Transmission Measurement (Cal)", "x", false},
        TransmissionCase {"Calibrated", "Transmission Measurement (Cal)", "1", false},
        TransmissionCase {"OtherTitle", "Insertion Loss", "0", false}),
    [](const auto& info) { return std::string(info.param.name); });

class CompositionFrameZoom : public CompositionFrame
{
protected:
    // A manual return-loss window from start to stop, -50..0 dB, composed into chart.
    frmNewPEGraph* openManual(double start, double stop)
    {
        TraceHeader& trace = putTrace(0, 0, 19, start, stop, ramp(-30, -5, 20));
        trace.YStyle = 0;
        trace.ScaleMax = 0;
        trace.ScaleMin = -50;
        frmNewPEGraph* window = openTraces(1);
        window->Use_Composition_Chart(&chart);
        return window;
    }

    void zoomTo(double minX, double maxX, double minY, double maxY)
    {
        chart.put(Zoomed, true);
        chart.put(ZoomMinX, minX);
        chart.put(ZoomMaxX, maxX);
        chart.put(ZoomMinY, minY);
        chart.put(ZoomMaxY, maxY);
        // Drops the puts made here, so that wasPut afterwards sees only what the composition
        // itself puts.
        chart.log.clear();
    }

    // A member and not a local of the helper, because the window keeps composing into it after
    // openManual has returned.
    RecordingChart chart;
};

TEST_F(CompositionFrameZoom, KeepingTheZoomOfAnUnzoomedChartRestoresNothing)
{
    frmNewPEGraph* window = openManual(800, 1000);
    // Option 1 has bit zero set, which asks to keep the zoom; with no zoom there is nothing to put
    // back.
    window->Display_Graph_Now(1);

    for (const int property : {Zoomed, ZoomMinX, ZoomMaxX, ZoomMinY, ZoomMaxY})
        EXPECT_FALSE(chart.wasPut(property)) << property;
    EXPECT_FALSE(window->graph_zoomed());
    EXPECT_DOUBLE_EQ(window->Limit_Pick_Tolerance, 1.0);
}

TEST_F(CompositionFrameZoom, AZoomedChartGetsItsZoomWindowAndModeBack)
{
    frmNewPEGraph* window = openManual(800, 1000);
    zoomTo(850, 900, -35, -10);
    window->Display_Graph_Now(1);

    EXPECT_EQ(chart.lastPut(Zoomed).toBool(), true);
    EXPECT_EQ(chart.number(ZoomMinX), 850);
    EXPECT_EQ(chart.number(ZoomMaxX), 900);
    EXPECT_EQ(chart.number(ZoomMinY), -35);
    EXPECT_EQ(chart.number(ZoomMaxY), -10);
    EXPECT_TRUE(window->graph_zoomed());
    // The zoom from -35 to -10 is 25 dB high, half of the 50 dB of the full scale, and the
    // expected tolerance is half of the unzoomed 1.0.
    EXPECT_DOUBLE_EQ(window->Limit_Pick_Tolerance, 0.5);
}

TEST_F(CompositionFrameZoom, ATinyXRangeGetsTheZoomWindowButNotTheZoomMode)
{
    // The whole x range is only 0.00001 wide here, against 200 in the test above.
    frmNewPEGraph* window = openManual(0.00001, 0.00002);
    zoomTo(0.000012, 0.000018, -35, -10);
    window->Display_Graph_Now(1);

    EXPECT_FALSE(chart.wasPut(Zoomed));
    EXPECT_EQ(chart.number(ZoomMaxY), -10);
}

TEST_F(CompositionFrameZoom, ADrawOptionWithoutBitZeroFormsAFreshView)
{
    frmNewPEGraph* window = openManual(800, 1000);
    zoomTo(850, 900, -35, -10);
    window->Display_Graph_Now(0);

    EXPECT_FALSE(chart.wasPut(ZoomMinX));
    EXPECT_DOUBLE_EQ(window->Limit_Pick_Tolerance, 1.0);
}

// Whether the limit box accepts input, the window's limit status, and whether the line should then
// be hidden.
struct HiddenLimitCase
{
    bool boxEnabled;
    qint16 status;
    bool hidden;
};

class HiddenLimit : public CompositionFrame, public ::testing::WithParamInterface<HiddenLimitCase>
{
};

TEST_P(HiddenLimit, WaitsBelowTheTracesOnlyWhileTheLimitBoxCanTakeAValue)
{
    const HiddenLimitCase& c = GetParam();
    putTrace(0, 0, 19, 800, 1000, ramp(-30, -5, 20));
    frmNewPEGraph* window = openTraces(1);
    RecordingChart chart;
    window->Use_Composition_Chart(&chart);
    own(window).LimitStatus = c.status;
    // Set after the window has opened and right before the composition, so that opening cannot
    // change the state under test.
    main_->toolbars().txtLimit->setEnabled(c.boxEnabled);

    window->Display_Graph_Now(0);

    // A hidden line is put at -360, far below the traces at -30 to -5. Comparing with the flag
    // also catches a line hidden when it should not be.
    EXPECT_EQ(chart.lastPut(HorzLineAnnotation, 0).toDouble() == -360.0, c.hidden);
}

// With the box enabled, statuses 0 to 2 hide the line and 3 and 4 do not. The last case repeats
// status 0 with the box disabled, so only the box makes the difference.
INSTANTIATE_TEST_SUITE_P(CompositionFrame, HiddenLimit,
    ::testing::Values(HiddenLimitCase {true, 0, true}, HiddenLimitCase {true, 1, true},
        HiddenLimitCase {true, 2, true}, HiddenLimitCase {true, 3, false}, HiddenLimitCase {true, 4, false},
        HiddenLimitCase {false, 0, false}));

} // namespace
