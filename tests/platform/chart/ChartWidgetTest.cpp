/*
 * Drives a shown chart widget with synthetic mouse and drag events and checks the signals it emits
 * and the values it leaves in its model. A helper struct fills the widget with the example chart
 * and logs signals as event numbers, so a test can compare a whole sequence, order included. Tests
 * choose their targets in graph values and convert them to pixels through the widget itself. Later
 * tests cover the conversion between pixels and graph values, a zero-height axis, dropped charts
 * and geometry in twips.
 */
#include "ChartWidget.h"

#include "ChartDrag.h"
#include "ChartProperties.h"
#include "ExampleChart.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace chart;

namespace {

// The example chart in a shown widget, with every event it raises logged by number.
struct ShownChart
{
    // The lambdas capture this, so the object has to stay where it was built. Signals are
    // connected last, and nothing from the set-up is logged.
    ShownChart()
    {
        example::fill(widget.model());
        // With style 3 a left drag zooms; the press cases use 0 to turn that off.
        widget.model().put(ZoomStyle, 3);
        widget.resize(800, 600);
        widget.show();
        QObject::connect(&widget, &chart::ChartWidget::mouseDown, [this](int button) {
            events.push_back(EventMouseDown);
            buttons.push_back(button);
        });
        QObject::connect(
            &widget, &chart::ChartWidget::mouseMoved, [this] { events.push_back(EventMouseMove); });
        QObject::connect(&widget, &chart::ChartWidget::mouseUp, [this] { events.push_back(EventMouseUp); });
        QObject::connect(
            &widget, &chart::ChartWidget::zoomCompleted, [this] { events.push_back(EventZoomCompleted); });
        QObject::connect(&widget, &chart::ChartWidget::horizontalLinePicked,
            [this] { events.push_back(EventHorizontalLinePicked); });
        QObject::connect(&widget, &chart::ChartWidget::verticalLinePicked, [this](int index) {
            events.push_back(EventVerticalLinePicked);
            pickedIndex = index;
        });
    }

    // Rounds to a whole pixel, as a mouse position would be, so converting back gives a nearby
    // value and not exactly the one passed in.
    QPoint pixelOf(double x, double y) const { return widget.graphToPixel(QPointF(x, y)).toPoint(); }

    chart::ChartWidget widget;
    std::vector<int> events;
    std::vector<int> buttons;
    // Stays -1 until a vertical line is picked.
    int pickedIndex = -1;
};

// Drags from the upper left to the lower right corner of a window and expects the model to hold
// exactly the graph values under those two pixels.
TEST(ChartWidget, LeftDragZoomsToTheGraphValuesOfTheCorners)
{
    ShownChart chart;
    const QPoint from = chart.pixelOf(820.0, -15.0);
    const QPoint to = chart.pixelOf(880.0, -35.0);
    // Taken from the rounded pixels, and before the drag, because zooming changes what graph value
    // a pixel stands for.
    const QPointF first = chart.widget.pixelToGraph(from);
    const QPointF second = chart.widget.pixelToGraph(to);

    QTest::mousePress(&chart.widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(&chart.widget, to);
    QTest::mouseRelease(&chart.widget, Qt::LeftButton, {}, to);

    // The zoom is reported only after the mouse-up event.
    EXPECT_EQ(
        chart.events, (std::vector<int> {EventMouseDown, EventMouseMove, EventMouseUp, EventZoomCompleted}));
    EXPECT_EQ(chart.buttons, std::vector<int> {ButtonLeft});
    const ChartModel& model = chart.widget.model();
    EXPECT_TRUE(model.get(Zoomed).toBool());
    EXPECT_DOUBLE_EQ(model.get(ZoomMinX).toDouble(), first.x());
    EXPECT_DOUBLE_EQ(model.get(ZoomMaxX).toDouble(), second.x());
    // Pixel rows grow downwards while values grow upwards, so the end of the drag near -35 gives
    // the minimum and the start near -15 the maximum.
    EXPECT_DOUBLE_EQ(model.get(ZoomMinY).toDouble(), second.y());
    EXPECT_DOUBLE_EQ(model.get(ZoomMaxY).toDouble(), first.y());
    EXPECT_EQ(model.get(LastMousePixel).toPoint(), to);
    // The zoomed chart now shows exactly that window.
    EXPECT_NEAR(chart.widget.pixelToGraph(chart.widget.plotArea().topLeft()).x(), first.x(), 1e-9);
}

// A press at a graph position, with the full event sequence it should cause. The picked index is
// left at -1 where no vertical line is hit.
struct PressCase
{
    const char* what;
    Qt::MouseButton button;
    double x, y;
    int zoomStyle;
    std::vector<int> events;
    int picked = -1;
};

class ChartWidgetPress : public ::testing::TestWithParam<PressCase>
{
};

// Performs the same drag in every case, changing the button, the start and the zoom style. None of
// the cases may end zoomed.
TEST_P(ChartWidgetPress, RaisesTheEventsOfThePressAndZoomsOnlyByALeftDragOffTheLines)
{
    const PressCase press = GetParam();
    ShownChart chart;
    chart.widget.model().put(ZoomStyle, press.zoomStyle);
    // Two pixels to the right of the target, so the marker line must be picked with some
    // tolerance. For the limit line the shift runs along the line and makes no difference.
    const QPoint at = chart.pixelOf(press.x, press.y) + QPoint(2, 0);
    QTest::mousePress(&chart.widget, press.button, {}, at);
    QTest::mouseMove(&chart.widget, at + QPoint(60, 60));
    QTest::mouseRelease(&chart.widget, press.button, {}, at + QPoint(60, 60));
    EXPECT_EQ(chart.events, press.events) << press.what;
    EXPECT_FALSE(chart.widget.model().get(Zoomed).toBool()) << press.what;
    EXPECT_EQ(chart.pickedIndex, press.picked) << press.what;
}

// A pick is reported directly after the mouse-down event, and a drag that began on a line still
// reports its move and release.
INSTANTIATE_TEST_SUITE_P(, ChartWidgetPress,
    ::testing::Values(
        PressCase {"marker line", Qt::LeftButton, example::MarkerX, -30.0, 3,
            {EventMouseDown, EventVerticalLinePicked, EventMouseMove, EventMouseUp}, example::MarkerLine},
        PressCase {"limit line", Qt::LeftButton, 830.0, example::LimitValue, 3,
            {EventMouseDown, EventHorizontalLinePicked, EventMouseMove, EventMouseUp}},
        PressCase {
            "right button", Qt::RightButton, 830.0, -30.0, 3, {EventMouseDown, EventMouseMove, EventMouseUp}},
        PressCase {
            "zoom off", Qt::LeftButton, 830.0, -30.0, 0, {EventMouseDown, EventMouseMove, EventMouseUp}}));

// Hides lines in two ways: the vertical ones by their show flag, the limit by a value of -360 on
// an axis that ends at -50. The click at -49.9 is just above the bottom edge, where a limit
// clamped to the plot would be picked by mistake.
TEST(ChartWidget, AHiddenLineIsNotPicked)
{
    ShownChart chart;
    chart.widget.model().put(ShowVertLineAnnotations, false);
    chart.widget.model().put(HorzLineAnnotation, 0, -360.0); // below the axis, as a hidden limit
    for (const QPointF at : {QPointF(example::MarkerX, -30.0), QPointF(830.0, -49.9)}) {
        // Each click needs an empty log, as the expected sequence covers one click only.
        chart.events.clear();
        QTest::mouseClick(&chart.widget, Qt::LeftButton, {}, chart.pixelOf(at.x(), at.y()));
        EXPECT_EQ(chart.events, (std::vector<int> {EventMouseDown, EventMouseUp}));
    }
}

// The limits go into the zoom window or the manual axis limits, depending on the flag, and may be
// reversed.
struct RoundTripCase
{
    const char* what;
    bool zoomed;
    double minX, maxX, minY, maxY;
};

class ChartWidgetRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

// Rounding to a whole pixel moves a position by at most half a pixel, so the value may be off by
// half of what one pixel spans. On a plot 800 pixels wide showing 200 units, that is 0.125.
TEST_P(ChartWidgetRoundTrip, GraphToPixelToGraphStaysWithinHalfAPixel)
{
    const RoundTripCase axes = GetParam();
    ShownChart chart;
    ChartModel& model = chart.widget.model();
    if (axes.zoomed) {
        model.put(ZoomMinX, axes.minX);
        model.put(ZoomMaxX, axes.maxX);
        model.put(ZoomMinY, axes.minY);
        model.put(ZoomMaxY, axes.maxY);
        model.put(Zoomed, true);
    } else {
        model.put(XAxisMinimum, axes.minX);
        model.put(XAxisMaximum, axes.maxX);
        model.put(ManualMinY, axes.minY);
        model.put(ManualMaxY, axes.maxY);
    }
    const QRectF plot = chart.widget.plotArea();
    // The absolute value keeps the tolerance positive for reversed axes.
    const double xPerPixel = std::abs(axes.maxX - axes.minX) / plot.width();
    const double yPerPixel = std::abs(axes.maxY - axes.minY) / plot.height();
    // A step of 0.125 is exact in binary, so the loop reaches 1.0 and tests nine positions, both
    // ends included. The y value runs from maxY to minY as x runs from minX to maxX.
    for (double fx = 0.0; fx <= 1.0; fx += 0.125) {
        const QPointF value(
            axes.minX + fx * (axes.maxX - axes.minX), axes.maxY - fx * (axes.maxY - axes.minY));
        const QPoint mousePixel = chart.widget.graphToPixel(value).toPoint();
        const QPointF back = chart.widget.pixelToGraph(mousePixel);
        EXPECT_LE(std::abs(back.x() - value.x()), xPerPixel / 2.0 + 1e-9) << axes.what << " at " << fx;
        EXPECT_LE(std::abs(back.y() - value.y()), yPerPixel / 2.0 + 1e-9) << axes.what << " at " << fx;
    }
}

INSTANTIATE_TEST_SUITE_P(, ChartWidgetRoundTrip,
    ::testing::Values(RoundTripCase {"unzoomed", false, 800, 1000, -50, 0},
        RoundTripCase {"zoomed", true, 851.25, 853.5, -21.5, -20.75},
        RoundTripCase {"reversed", false, 1000, 800, 0, -50}));

// Equal limits must not lead to a division by zero: the widget still renders, and the middle of
// the plot converts to a finite value close to the common limit.
TEST(ChartWidget, AZeroHeightAxisRendersAndConverts)
{
    ShownChart chart;
    chart.widget.model().put(ManualMinY, -20.0);
    chart.widget.model().put(ManualMaxY, -20.0);
    const QImage image = chart.widget.grab().toImage();
    EXPECT_FALSE(image.isNull());
    const QPointF value = chart.widget.pixelToGraph(chart.widget.plotArea().center());
    EXPECT_TRUE(std::isfinite(value.y()));
    EXPECT_NEAR(value.y(), -20.0, 1.0);
}

TEST(ChartWidget, ADroppedChartReportsItsTag)
{
    ShownChart chart;
    QString entered;
    QString dropped;
    QPoint droppedAt;
    QObject::connect(
        &chart.widget, &chart::ChartWidget::chartDragEntered, [&](const QString& tag) { entered = tag; });
    QObject::connect(&chart.widget, &chart::ChartWidget::chartDropped, [&](const QString& tag, QPoint at) {
        dropped = tag;
        droppedAt = at;
    });
    // The events below hold only a plain pointer to this data, so it has to outlive them.
    const auto data = makeChartDragData(QStringLiteral("7"));
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&chart.widget, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(120, 110), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(&chart.widget, &drop);
    EXPECT_EQ(entered, QStringLiteral("7"));
    EXPECT_EQ(dropped, QStringLiteral("7"));
    EXPECT_EQ(droppedAt, QPoint(120, 110));

    // The same "7" as plain text is refused, so acceptance depends on the kind of data and not on
    // the text.
    QMimeData text;
    text.setText(QStringLiteral("7"));
    QDragEnterEvent other(QPoint(100, 100), Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(&chart.widget, &other);
    EXPECT_FALSE(other.isAccepted());
}

TEST(ChartWidget, GeometryInTwipsGoesThroughPixels)
{
    chart::ChartWidget widget;
    widget.setGeometryInTwips(QRectF(150.0, 300.0, 12000.0, 9007.0));
    EXPECT_EQ(widget.geometry(), QRect(10, 20, 800, 600));
    EXPECT_EQ(widget.geometryInTwips(), QRectF(150.0, 300.0, 12000.0, 9000.0));
}

} // namespace
