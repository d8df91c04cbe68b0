/*
 * Drives the graph window with mouse moves, clicks and drags and checks the readout panel, the
 * popup menu, zooming, limit dragging and the position text in the chart. A test loads a trace
 * into the public arrays, adjusts its header, opens a window on it and fixes the scale, so that
 * chart coordinates can be turned into pixels. After opening, the window has its own header, and
 * tests change that one through own(window). Results are read from the panel, the chart model, the
 * globals and the recorded messages.
 */
#include "InteractionFixture.h"

#include <QMenu>
#include <QTest>

#include <ChartProperties.h>
#include <DialogValues.h>
#include <GraphGlobals.h>
#include <MainMenus.h>
#include <MessageBox.h>
#include <ProgramInfo.h>
#include <RequestValues.h>
#include <StatusPanels.h>

class ChartMouseInteraction : public InteractionTest
{
protected:
    frmNewPEGraph* openReturnLoss(qint16 family = 0)
    {
        // The 101 points run from 1000 to 2000 in steps of 10. Point 0 breaks the slope with
        // -12.34 so that its readout cannot be mistaken for a neighbour's; point 50 reads -25.00
        // and point 100 reads -30.00.
        loadTrace(0, 101, 1000, 10, [](int i) { return i == 0 ? -12.34 : -20.0 - i * 0.1; });
        TraceHeader& current = Public_Trace_Header[0];
        current.MeasUnit = QStringLiteral("dB");
        current.XUnit = QStringLiteral("MHz");
        current.InstrumentFamily = family;
        frmNewPEGraph* window = openTrace(0);
        // A null window is passed on for the caller's ASSERT_NE to report, so no scale is set on
        // it here.
        if (window)
            setScale(window, 990, 2000, -40, 0);
        return window;
    }
    QString panel() const { return Status_Readout_Panel ? Status_Readout_Panel->text() : QString(); }
    QMenu* popup() const { return main_->menus().mnuPopup1; }
};

// The readout snaps to the closest point, not to the pointer: 1001 reads point 0 at 1000, and 1498
// reads point 50 at 1500 rather than point 49 at 1490.
TEST_F(ChartMouseInteraction, ReadoutOfTheNearestPointGoesToThePanel)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    moveTo(window, 1001, -30);
    EXPECT_EQ(panel(), QStringLiteral("-12.34 dB    ,   1000.00 MHz   "));
    moveTo(window, 1498, -30);
    EXPECT_EQ(panel(), QStringLiteral("-25.00 dB    ,   1500.00 MHz   "));
    EXPECT_EQ(Limit_Value_Source, 1.0);
}

TEST_F(ChartMouseInteraction, FamiliesThirtyAndThirtyOneReadFiveDecimals)
{
    frmNewPEGraph* window = openReturnLoss(30);
    ASSERT_NE(window, nullptr);
    moveTo(window, 1000, -30);
    EXPECT_EQ(panel(), QStringLiteral("-12.34 dB    ,   1000.00000 MHz   "));
}

TEST_F(ChartMouseInteraction, MovesClearThePeakRequestsAndOutsideThePlotStayOnTheTrace)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    Graph_Peak_Request[3] = 3;
    Graph_Valley_Request[6] = 6;
    moveTo(window, 1500, -20);
    EXPECT_EQ(Graph_Peak_Request[3], 0);
    const QRectF plot = window->Pegraph->plotArea();
    // Three pixels beyond the right edge the readout holds the last point, and on the left the
    // first one, although the axis itself starts at 990 and the trace at 1000.
    QTest::mouseMove(window->Pegraph, QPointF(plot.right() + 3, plot.center().y()).toPoint());
    EXPECT_EQ(Graph_Peak_Request[3], 0);
    EXPECT_EQ(Graph_Valley_Request[6], 0);
    EXPECT_EQ(panel(), QStringLiteral("-30.00 dB    ,   2000.00 MHz   "));
    QTest::mouseMove(window->Pegraph, QPointF(plot.left() - 3, plot.center().y()).toPoint());
    EXPECT_EQ(panel(), QStringLiteral("-12.34 dB    ,   1000.00 MHz   "));
}

TEST_F(ChartMouseInteraction, RightClickHandsTheTracesOverAndShowsThePopup)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    own(window).TraceCount = 2;
    window->traces().Local_Trace_Header[1].MeasMode = 1;
    window->traces().Local_Trace_Mag[1][4] = 1.5;
    // The public slot is emptied first, so the values found after the click can only have come
    // from the window.
    Public_Trace_Header[1] = TraceHeader {};
    Public_Trace_Mag[1][4] = 0;
    Date_Reformat_Request = 0;
    press(window, Qt::RightButton, 1500, -20);
    EXPECT_EQ(Public_Trace_Header[1].MeasMode, 1);
    EXPECT_EQ(Public_Trace_Mag[1][4], 1.5);
    EXPECT_EQ(Public_Trace_Header[0].TraceCount, 2);
    // The popup is waited for because it need not be visible when the press returns. It is hidden
    // before the release so that it does not stay open past the test.
    EXPECT_TRUE(testsupport::waitFor([&] { return popup()->isVisible(); }));
    EXPECT_EQ(Date_Reformat_Request, 1.0);
    EXPECT_EQ(Limit_Value_Source, 0.0);
    popup()->hide();
    release(window, Qt::RightButton, 1500, -20);
}

TEST_F(ChartMouseInteraction, LinearTraceOfTheListedFamiliesGetsTheNextReleaseMessage)
{
    loadTrace(9, 101, 1000, 1, [](int) { return 0.001; });
    TraceHeader& current = Public_Trace_Header[0];
    current.InstrumentFamily = 17;
    current.MeasUnit = QStringLiteral("W");
    frmNewPEGraph* window = openTrace(9);
    ASSERT_NE(window, nullptr);
    setScale(window, 1000, 1100, 0, 0.01);
    // The message list grows during a test, so the count is taken just before the press to show
    // that exactly one message was added.
    const int before = ui_.messages().size();
    press(window, Qt::RightButton, 1050, 0.005);
    ASSERT_EQ(ui_.messages().size(), before + 1);
    const ui::ShownMessage& message = ui_.messages().last();
    EXPECT_EQ(message.text,
        QStringLiteral("This feature will be supported for Linear display in the next release of "
                       "Tallyra, Sorry for the inconvenience"));
    EXPECT_EQ(message.icon, ui::vbInformation);
    EXPECT_EQ(message.title, App_Main::ProgramTitle);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(Limit_Value_Source, 0.0);
    release(window, Qt::RightButton, 1050, 0.005);
}

TEST_F(ChartMouseInteraction, ZoomOnATwentyHertzSpanIsUndone)
{
    // The 400 steps add up to 0.00002 MHz, which is 20 Hz and so just within the span that refuses
    // zooming.
    loadTrace(9, 401, 1000, 0.00002 / 400, [](int) { return -50.0; });
    frmNewPEGraph* window = openTrace(9);
    ASSERT_NE(window, nullptr);
    window->Pegraph->model().put(chart::ZoomStyle, 3);
    setScale(window, 1000, 1000.00002, -100, 0);
    // Set beforehand, so that the checks at the end show the flag being cleared and not merely
    // never set.
    window->set_graph_zoomed(true);
    // Only the zoom event is narrow: the press sees a wider span.
    window->Pegraph->model().put(chart::XAxisMaximum, 1000.0001);
    // Both pixels must be worked out while the axis still reaches 1000.0001: on the narrow axis
    // 1000.00008 would lie far beyond the right edge. The span is narrowed only after the press.
    const QPoint from = pixelOf(window, 1000.00002, -20);
    const QPoint to = pixelOf(window, 1000.00008, -80);
    QTest::mousePress(window->Pegraph, Qt::LeftButton, Qt::NoModifier, from);
    window->Pegraph->model().put(chart::XAxisMaximum, 1000.00002);
    QTest::mouseMove(window->Pegraph, to);
    const int before = ui_.messages().size();
    QTest::mouseRelease(window->Pegraph, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_EQ(ui_.messages().size(), before + 1);
    EXPECT_EQ(ui_.messages().last().text,
        QStringLiteral(" Zooming is not supported, when a trace has 20Hz Span or less"));
    EXPECT_EQ(ui_.messages().last().icon, ui::vbInformation);
    EXPECT_FALSE(window->graph_zoomed());
    EXPECT_FALSE(window->Pegraph->model().flag(chart::Zoomed));
}

TEST_F(ChartMouseInteraction, ZoomDrawsTheLimitAgainAndSetsThePickBand)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    window->Pegraph->model().put(chart::ZoomStyle, 3);
    own(window).LimitStatus = LIMIT_SINGLE_ON;
    own(window).LimitValue = -15;
    // A filled margin text makes it visible that the zoom clears it.
    window->Pegraph->model().put(chart::RightMarginReserve, QStringLiteral("|Lmargin"));
    QTest::mousePress(window->Pegraph, Qt::LeftButton, Qt::NoModifier, pixelOf(window, 1200, -5));
    QTest::mouseMove(window->Pegraph, pixelOf(window, 1600, -30));
    QTest::mouseRelease(window->Pegraph, Qt::LeftButton, Qt::NoModifier, pixelOf(window, 1600, -30));
    const chart::ChartModel& chart = window->Pegraph->model();
    EXPECT_TRUE(window->graph_zoomed());
    EXPECT_EQ(chart.text(chart::RightMarginReserve), QString());
    EXPECT_DOUBLE_EQ(chart.get(chart::HorzLineAnnotation, 0).toDouble(), -15);
    // The zoomed range runs from -30 to -5, a height of 25, and the band is a fiftieth of it, 0.5.
    // The tolerance of 0.05 allows for the rounding of the corners to whole pixels.
    EXPECT_NEAR(window->Limit_Pick_Tolerance, 25.0 / 50, 0.05);
}

TEST_F(ChartMouseInteraction, MilliRhoPointerWithoutSingleLimitLeavesTheLimitValue)
{
    loadTrace(4, 101, 1000, 10, [](int) { return 100.0; });
    Public_Trace_Header[0].YUnits = QStringLiteral("milliRho");
    Public_Trace_Header[0].LimitValue = 250;
    frmNewPEGraph* window = openTrace(4);
    ASSERT_NE(window, nullptr);
    setScale(window, 1000, 2000, 0, 1000);
    own(window).YUnits = QStringLiteral("milliRho");
    own(window).LimitStatus = LIMIT_NONE;
    // The cursor takes the resize shape here even with no limit set, but the drag from 600 to 700
    // must neither start a limit drag nor change the stored 250.
    moveTo(window, 1500, 600);
    EXPECT_EQ(window->Pegraph->cursor().shape(), Qt::SizeVerCursor);
    press(window, Qt::LeftButton, 1500, 600);
    moveTo(window, 1500, 700);
    release(window, Qt::LeftButton, 1500, 700);
    EXPECT_EQ(own(window).LimitValue, 250);
    EXPECT_FALSE(window->Limit_Drag_Active);
}

TEST_F(ChartMouseInteraction, PointerShowsTheLimitBandOnlyForASingleLimitInMarkerMode)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    own(window).LimitStatus = LIMIT_SINGLE_ON;
    own(window).LimitValue = -10;
    // With a band of 0.8 around the limit at -10, a pointer at -10.2 is 0.2 away and inside, while
    // -20 is outside. The segmented limit gets the plain arrow at the same spot where the single
    // one got the resize shape.
    window->Limit_Pick_Tolerance = 0.8;
    moveTo(window, 1500, -10.2);
    EXPECT_EQ(window->Pegraph->cursor().shape(), Qt::SizeVerCursor);
    moveTo(window, 1500, -20);
    EXPECT_EQ(window->Pegraph->cursor().shape(), Qt::ArrowCursor);
    own(window).LimitStatus = LIMIT_SEGMENTED_ON;
    moveTo(window, 1500, -10.2);
    EXPECT_EQ(window->Pegraph->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ChartMouseInteraction, RssiTraceWithGpsWritesItsPositionIntoTheChart)
{
    loadTrace(59, 401, 0, 1, [](int i) { return -70.0 - i * 0.01; });
    TraceHeader& current = Public_Trace_Header[0];
    current.GpsAltitude = 120;
    current.GpsLatitudeRaw = 45301234;
    current.GpsLongitudeRaw = -73251000;
    Public_GPS_Lat_Offset.clear();
    Public_GPS_Lon_Offset.clear();
    // The raw position holds degrees, two digits of minutes and four decimals of them: 45301234 is
    // 45°30.1234'. The offset of point 100 adds 5000, giving 45°30.6234'. The negative longitude
    // becomes W, and its trailing zeros are dropped.
    Public_GPS_Lat_Offset.at(0, 100) = 5000;
    frmNewPEGraph* window = openTrace(59);
    ASSERT_NE(window, nullptr);
    setScale(window, 0, 400, -100, 0);
    own(window).GpsAltitude = 120;
    own(window).SingleFrequency = -1;
    Status_Readout_Panel->setText(QStringLiteral("before"));
    // 100.4 falls on point 100, whose level is -70 less 1.00, or -71.00.
    moveTo(window, 100.4, -50);
    const chart::ChartModel& chart = window->Pegraph->model();
    EXPECT_EQ(chart.get(chart::LegendAnnotationText, 0).toString(),
        QStringLiteral("Ampl -71.00 Lat N45°30.6234' Lon W73°25.1'"));
    EXPECT_EQ(chart.get(chart::VertLineAnnotationText, 0).toString(), QStringLiteral("M5"));
    EXPECT_EQ(chart.get(chart::LegendAnnotationColor, 0).toInt(), 0xFF0000);
    EXPECT_EQ(panel(), QStringLiteral("before"));

    own(window).GpsAltitude = 35536;
    // The text of the first move is removed, so an empty string afterwards shows that the second
    // move wrote nothing.
    window->Pegraph->model().put(chart::LegendAnnotationText, 0, QString());
    moveTo(window, 200.2, -50);
    EXPECT_EQ(chart.get(chart::LegendAnnotationText, 0).toString(), QString());
    EXPECT_EQ(panel(), QStringLiteral("before"));
}

TEST_F(ChartMouseInteraction, SingleFrequencyTraceReadsThePointUnderTheWholeX)
{
    loadTrace(0, 5, 0, 1, [](int i) { return -10.0 - i; });
    Public_Trace_Header[0].SingleFrequency = -1;
    frmNewPEGraph* window = openTrace(0);
    ASSERT_NE(window, nullptr);
    setScale(window, -2, 8, -40, 0);
    own(window).SingleFrequency = -1;
    const struct
    {
        double x;
        // The whole part of x picks the point: 2.9 reads point 2, where rounding would give point
        // 3 and -13. Positions outside the trace are held at its ends, so -1.5 reads point 0 and
        // 7.5 reads point 4.
        const char* readout;
    } cases[] = {{2.9, "-12.00 ,   2.00 "}, {-1.5, "-10.00 ,   .00 "}, {7.5, "-14.00 ,   4.00 "}};
    for (const auto& c : cases) {
        moveTo(window, c.x, -20);
        // Both sides are simplified, so the padding between the parts of the readout does not
        // matter.
        EXPECT_EQ(panel().simplified(), QString::fromLatin1(c.readout).simplified()) << c.x;
    }
}
