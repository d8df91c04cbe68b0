/*
 * Drives graph windows with mouse presses, moves and releases to check what dragging a marker line
 * or the limit line changes. A marker drag moves the chart line and the header together on each
 * move; a limit drag changes the line, its label and the toolbar box, and the header's value
 * follows on release. In the return-loss tests the points lie 10 MHz apart from 1000 MHz, so a
 * snapped x belongs to point (x - 1000) / 10. A line has to be in the chart before the press that
 * is to pick it up.
 */
#include "InteractionFixture.h"

#include <QTest>

#include <ChartProperties.h>
#include <GraphGlobals.h>
#include <MainMenus.h>
#include <MainToolbars.h>
#include <Numbers.h>
#include <cmath>

class MarkerLimitDrag : public InteractionTest
{
protected:
    frmNewPEGraph* openReturnLoss()
    {
        // The values cycle from -20 down to -26, below the limit of -10 used in the tests.
        return openReturnLossTrace([](int i) { return -20.0 - (i % 7); });
    }
    static void putMarkerLine(frmNewPEGraph* window, int index, double x, const QString& label)
    {
        // Only the chart is touched, so a test that drags a marker sets the header's marker fields
        // itself.
        chart::ChartModel& chart = chartOf(window);
        chart.put(chart::VertLineAnnotation, index, x);
        chart.put(chart::VertLineAnnotationText, index, label);
        chart.put(chart::ShowVertLineAnnotations, true);
    }
    // A single limit that is on, drawn, and grabbed with a press on its line.
    void grabLimit(frmNewPEGraph* window, double value, double x)
    {
        // Status and value go in before LoadPELimitLine, which draws the line the press has to
        // hit.
        own(window).LimitStatus = LIMIT_SINGLE_ON;
        own(window).LimitValue = value;
        window->LoadPELimitLine(0);
        // One fiftieth of the y scale: 0 to 0.01 gives 0.0002. The scale therefore has to be final
        // before the limit is grabbed.
        window->Limit_Pick_Tolerance
            = (chartOf(window).number(chart::ManualMaxY) - chartOf(window).number(chart::ManualMinY)) / 50;
        moveTo(window, x, value);
        press(window, Qt::LeftButton, x, value);
    }
    QString limitBox() const { return main_->toolbars().txtLimit->text(); }
};

TEST_F(MarkerLimitDrag, DraggedMarkerSnapsToPointsAndLosesItsPeakChecks)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    own(window).MarkerOn2 = -1;
    own(window).MarkerFreq2 = 1300;
    own(window).MarkerPoint2 = 30;
    own(window).MarkerOn3 = -1;
    own(window).MarkerFreq3 = 1900;
    own(window).MarkerPoint3 = 90;
    // The marker pass puts the first marker that is on at line 0.
    putMarkerLine(window, 0, 1300, QStringLiteral("M2"));
    press(window, Qt::LeftButton, 1300, -10);
    ASSERT_TRUE(window->Marker_Drag_Active);
    MainMenus& menus = main_->menus();
    // Checked after the press, so it is the moves that have to clear them. Marker 3's check stays,
    // as marker 3 is not being dragged.
    menus.mnuMpeak[2]->setChecked(true);
    menus.mnuMValley[2]->setChecked(true);
    menus.mnuMpeak[3]->setChecked(true);
    EXPECT_EQ(window->Dragged_Marker_Label, QStringLiteral("M2"));
    // 1452 snaps to 1450, point 45; 1698 and 1704 snap to 1700, point 70, from either side.
    for (const auto& [x, point] : {std::pair {1452.0, 45}, std::pair {1698.0, 70}, std::pair {1704.0, 70}}) {
        moveTo(window, x, -10);
        EXPECT_DOUBLE_EQ(chartOf(window).get(chart::VertLineAnnotation, 0).toDouble(), 1000 + 10.0 * point)
            << x;
        EXPECT_EQ(own(window).MarkerPoint2, point);
        EXPECT_DOUBLE_EQ(own(window).MarkerFreq2, 1000 + 10.0 * point);
    }
    EXPECT_FALSE(menus.mnuMpeak[2]->isChecked());
    EXPECT_FALSE(menus.mnuMValley[2]->isChecked());
    EXPECT_TRUE(menus.mnuMpeak[3]->isChecked());
    EXPECT_EQ(stateOf(window).Modified, -1);

    // The release counts as a last move: 1811 snaps to 1810, point 81.
    release(window, Qt::LeftButton, 1811, -10);
    EXPECT_EQ(own(window).MarkerPoint2, 81);
    EXPECT_DOUBLE_EQ(own(window).MarkerFreq2, 1810);
    EXPECT_FALSE(window->Marker_Drag_Active);
    // With the drag over, a further move must leave the marker where it was dropped.
    moveTo(window, 1200, -10);
    EXPECT_EQ(own(window).MarkerPoint2, 81);
}

TEST_F(MarkerLimitDrag, OtherPickedLineFollowsWithoutHeaderChange)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    // This label names no marker. The line still snaps, from 1603 to 1600, but marker 1's fields
    // stay 0.
    putMarkerLine(window, 40, 1500, QStringLiteral("edge"));
    press(window, Qt::LeftButton, 1500, -10);
    moveTo(window, 1603, -10);
    EXPECT_DOUBLE_EQ(chartOf(window).get(chart::VertLineAnnotation, 40).toDouble(), 1600);
    EXPECT_EQ(own(window).MarkerFreq1, 0);
    EXPECT_EQ(own(window).MarkerPoint1, 0);
    release(window, Qt::LeftButton, 1603, -10);
}

TEST_F(MarkerLimitDrag, LimitReleasedInsideTheScaleKeepsThreeDecimals)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    grabLimit(window, -10, 1500);
    ASSERT_TRUE(window->Limit_Drag_Active);
    EXPECT_EQ(chartOf(window).integer(chart::ZoomStyle), 0);
    moveTo(window, 1500, -17.3);
    // Mouse positions are whole pixels, so the value is read from the chart and compared to -17.3
    // only within 0.2.
    const double dragged = chartOf(window).get(chart::HorzLineAnnotation, 0).toDouble();
    EXPECT_NEAR(dragged, -17.3, 0.2);
    EXPECT_EQ(chartOf(window).get(chart::HorzLineAnnotationText, 0).toString(),
        QStringLiteral("Limit : ") + text::formatPicture(dragged, u"0.0#"));
    EXPECT_EQ(limitBox(), text::formatPicture(dragged, u"#0.0#"));
    // The header keeps the old limit until the button is released.
    EXPECT_EQ(own(window).LimitValue, -10);

    release(window, Qt::LeftButton, 1500, -17.3);
    const double stored = own(window).LimitValue;
    EXPECT_NEAR(stored, -17.3, 0.2);
    // A value with three decimals times 1000 is whole, such as -17.312 giving -17312.
    EXPECT_DOUBLE_EQ(stored * 1000, std::round(stored * 1000));
    EXPECT_NE(stored, -10);
    EXPECT_FALSE(window->Limit_Drag_Active);
    EXPECT_EQ(chartOf(window).integer(chart::ZoomStyle), 3);
    EXPECT_DOUBLE_EQ(chartOf(window).get(chart::HorzLineAnnotation, 0).toDouble(), stored);
}

TEST_F(MarkerLimitDrag, LimitReleasedAboveTheTopGoesBack)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    grabLimit(window, -10, 1500);
    const QPoint above(pixelOf(window, 1500, 0).x(), static_cast<int>(window->Pegraph->plotArea().top()) - 6);
    QTest::mouseMove(window->Pegraph, above);
    // The line is held a hair below 0 while the pointer is above the plot, but releasing there
    // restores -10.
    EXPECT_DOUBLE_EQ(chartOf(window).get(chart::HorzLineAnnotation, 0).toDouble(), -1e-8);
    QTest::mouseRelease(window->Pegraph, Qt::LeftButton, Qt::NoModifier, above);
    EXPECT_EQ(own(window).LimitValue, -10);
    EXPECT_DOUBLE_EQ(chartOf(window).get(chart::HorzLineAnnotation, 0).toDouble(), -10);
}

TEST_F(MarkerLimitDrag, LinearFamilyNineteenKeepsTheExactValueInWatts)
{
    loadTrace(9, 101, 1000, 1, [](int) { return 0.001; });
    TraceHeader& current = Public_Trace_Header[0];
    // The header is changed before the window opens, so that it opens with the linear watt
    // settings.
    current.InstrumentFamily = 19;
    current.LinearDisplay = 1;
    current.MeasUnit = QStringLiteral("W");
    frmNewPEGraph* window = openTrace(9);
    ASSERT_NE(window, nullptr);
    setScale(window, 1000, 1100, 0, 0.01);
    grabLimit(window, 0.005, 1050);
    moveTo(window, 1050, 0.00234);
    const double dragged = chartOf(window).get(chart::HorzLineAnnotation, 0).toDouble();
    EXPECT_NEAR(dragged, 0.00234, 0.0001);
    const QString label = chartOf(window).get(chart::HorzLineAnnotationText, 0).toString();
    EXPECT_TRUE(label.startsWith(QStringLiteral("Limit : 2.")) && label.endsWith(QStringLiteral("mW")))
        << label.toStdString();
    // Only the length is compared, since the digits depend on the pixel: one digit, three decimals
    // and the unit without a space.
    EXPECT_EQ(label.size(), QStringLiteral("Limit : 2.345mW").size());
    // The box holds watts, while the label reads in mW.
    EXPECT_NEAR(text::parseNumber(limitBox()).value_or(0), dragged, 1e-6);

    release(window, Qt::LeftButton, 1050, 0.00234);
    EXPECT_NEAR(own(window).LimitValue, 0.00234, 0.0001);
    // 0.00234 * 1000 = 2.34 is not whole. Rounding to three decimals, as for the return-loss
    // limit, would store 0.002.
    EXPECT_NE(own(window).LimitValue * 1000, std::round(own(window).LimitValue * 1000));

    grabLimit(window, 0.005, 1050);
    const QPoint above(pixelOf(window, 1050, 0).x(), static_cast<int>(window->Pegraph->plotArea().top()) - 6);
    QTest::mouseMove(window->Pegraph, above);
    QTest::mouseRelease(window->Pegraph, Qt::LeftButton, Qt::NoModifier, above);
    // Here a release above the top stores a value just under the scale's maximum of 0.01 instead
    // of going back to 0.005.
    EXPECT_DOUBLE_EQ(own(window).LimitValue, 0.01 - 1e-15);
}

TEST_F(MarkerLimitDrag, NoLimitDragWithoutASingleLimitOn)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    own(window).LimitStatus = LIMIT_SINGLE_ON;
    own(window).LimitValue = -10;
    window->LoadPELimitLine(0);
    // Switched off after drawing, so the press still lands on a line and the status has to refuse
    // the drag.
    own(window).LimitStatus = LIMIT_SINGLE_OFF;
    press(window, Qt::LeftButton, 1500, -10);
    EXPECT_FALSE(window->Limit_Drag_Active);
    release(window, Qt::LeftButton, 1500, -25);
    EXPECT_EQ(own(window).LimitValue, -10);
}

TEST_F(MarkerLimitDrag, AcprEdgesOnTheMainChannelLoseTheirLabels)
{
    frmNewPEGraph* window = openReturnLoss();
    ASSERT_NE(window, nullptr);
    TraceHeader& header = own(window);
    header.AcprOn = -1;
    header.MainChanLowEdge = 1400;
    header.MainChanHighEdge = 1600;
    header.LowerChanLowEdge = 1200;
    header.LowerChanHighEdge = 1400;
    header.UpperChanLowEdge = 1600;
    header.UpperChanHighEdge = 1800;
    header.MarkerOn1 = -1;
    // Dragging this marker is what gets the channel edges drawn; the test puts none of them
    // itself.
    putMarkerLine(window, 0, 1100, QStringLiteral("M1"));
    press(window, Qt::LeftButton, 1100, -10);
    moveTo(window, 1150, -10);
    const chart::ChartModel& chart = chartOf(window);
    EXPECT_EQ(chart.get(chart::VertLineAnnotationText, 29).toString(), QString());
    EXPECT_EQ(chart.get(chart::VertLineAnnotationText, 30).toString(), QString());
    EXPECT_EQ(
        chart.get(chart::VertLineAnnotationText, 28).toString(), text::formatPicture(1200, u"###00.0##"));
    EXPECT_DOUBLE_EQ(chart.get(chart::VertLineAnnotation, 29).toDouble(), 1400);
    EXPECT_DOUBLE_EQ(chart.get(chart::VertLineAnnotation, 31).toDouble(), 1800);
    release(window, Qt::LeftButton, 1150, -10);
}
