/*
 * Tests the Smith chart in layers: a layout maps impedances to pixels, a renderer draws a model
 * into an image, and a widget turns mouse input into signals. The layout, drawing, repaint, bounds
 * and SVG tests work on a bare model. The hot spot and zoom tests use ShownSmithChart, which shows
 * a real widget and aims the mouse with that widget's own mapping. The numbers of subsets and
 * points are set before any data, and -99999 marks a value as absent.
 */
#include "ChartPicture.h"
#include "SmithChartLayout.h"
#include "SmithChartModel.h"
#include "SmithChartRenderer.h"
#include "SmithChartWidget.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <TestSupport.h>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// One coordinate with this value is enough to make a point absent: the split line test puts it in
// the x data only and leaves y at 0.
constexpr double NullValue = -99999;

// A shown chart of ten subsets of 550 points, all null but those a test puts.
struct ShownSmithChart
{
    ShownSmithChart()
    {
        chart::SmithChartModel& m = widget.model();
        m.SmithChart = true;
        m.AllowDataHotSpots = true;
        m.AllowZooming = 1;
        // The sizes come before the first put, because the model ignores writes outside them.
        m.setSubsets(10);
        m.setPoints(550);
        widget.resize(600, 500);
        widget.show();
    }

    void put(int subset, int point, double r, double x)
    {
        widget.model().setXData(subset, point, r);
        widget.model().setYData(subset, point, x);
    }

    // Rounds to a whole pixel, as mouse events need. The impedance must be one the widget can
    // place, since the result is dereferenced directly.
    QPoint pixelOf(double r, double x) const { return widget.impedanceToPixel(r, x)->toPoint(); }

    chart::SmithChartWidget widget;
};

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TEST(SmithChart, ImpedancesMapOntoTheChartCircle)
{
    chart::SmithChartModel model;
    const chart::SmithChartLayout layout(model, QRectF(0, 0, 600, 500));
    const QRectF circle = layout.chartCircle();
    // With z = r + jx the chart plots (z - 1) / (z + 1): z = 1 gives 0, the centre; z = 0 gives
    // -1, the left end; z = j gives j, the top.
    EXPECT_LT(distance(*layout.impedanceToPixel(1, 0), circle.center()), 1e-9);
    EXPECT_LT(distance(*layout.impedanceToPixel(0, 0), QPointF(circle.left(), circle.center().y())), 1e-9);
    EXPECT_LT(distance(*layout.impedanceToPixel(0, 1), QPointF(circle.center().x(), circle.top())), 1e-9);
    // A large impedance only comes near the right end. Here it stays about 2 / 141000 of the
    // radius away, so the tolerance is a pixel and not 1e-9.
    EXPECT_LT(
        distance(*layout.impedanceToPixel(1e5, 1e5), QPointF(circle.right(), circle.center().y())), 1.0);
    // The area is 600 by 500, yet the outline must stay a circle and not stretch to an ellipse.
    EXPECT_NEAR(circle.width(), circle.height(), 1e-9);
}

// Pixels of one colour in the image: the drawing of a subset.
int pixelsOf(const QImage& image, QColor color, const QRect& within)
{
    int count = 0;
    // QRect::bottom() and right() are the last row and column inside, so both loops include them;
    // a 7 by 7 rectangle gives 49 pixels.
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            // Only the exact colour counts; pixels blended with the background at a line's edge do
            // not.
            if (image.pixelColor(x, y) == color)
                ++count;
        }
    }
    return count;
}

TEST(SmithChart, ANullPointSplitsTheLineAndFarPointsAreClipped)
{
    chart::SmithChartModel model;
    model.setSubsets(1);
    model.setPoints(3);
    // Only the low byte is set, which is drawn as the red that the probe counts.
    model.SubsetColors[0] = 255;
    model.SubsetLineTypes[0] = 6;
    // The model is captured by reference, so each call draws the data as it stands at that moment.
    const auto draw = [&model] {
        return chart::renderImage(
            [&model](QPainter& p, const QRectF& r) { chart::SmithChartRenderer(model).render(p, r); },
            QSize(600, 500));
    };
    // Uses the same rectangle as the image, so its pixels are positions in the drawing.
    const chart::SmithChartLayout layout(model, QRectF(0, 0, 600, 500));
    // From the short circuit (r = 0.2) over the centre to r = 5 on the real axis.
    model.setXData(0, 0, 0.2);
    model.setYData(0, 0, 0);
    model.setXData(0, 1, 1);
    model.setYData(0, 1, 0);
    model.setXData(0, 2, 5);
    model.setYData(0, 2, 0);
    // r = 0.2 lies 2/3 of the radius left of the centre and r = 1 on it, so the probe sits at 1/3,
    // on the first segment and clear of both points.
    const QPointF between = (*layout.impedanceToPixel(0.2, 0) + *layout.impedanceToPixel(1, 0)) / 2.0;
    const QRect probe(between.toPoint() - QPoint(3, 3), QSize(7, 7));
    EXPECT_GT(pixelsOf(draw(), Qt::red, probe), 0);

    // Points 0 and 2 remain, and a line joining them would run through the probe. No red there
    // shows that the gap is not bridged.
    model.setXData(0, 1, NullValue);
    EXPECT_EQ(pixelsOf(draw(), Qt::red, probe), 0);

    model.setXData(0, 1, 1e5);
    model.setYData(0, 1, 1e5);
    // A negative r maps outside the unit circle. Drawing a line to such a point must still end
    // with an image.
    model.setXData(0, 2, -1e5);
    model.setYData(0, 2, 1e5);
    const QImage far = draw();
    EXPECT_FALSE(far.isNull());
}

TEST(SmithChart, PutsDoNotRepaintAndActionZeroRepaintsOnce)
{
    chart::SmithChartModel model;
    int repaints = 0;
    model.setRepaintListener([&repaints] { ++repaints; });
    model.setSubsets(10);
    model.setPoints(550);
    for (int s = 0; s < 10; ++s) {
        for (int p = 0; p < 550; ++p) {
            model.setXData(s, p, 1.0);
            model.setYData(s, p, 0.5);
        }
    }
    model.MainTitle = QStringLiteral("Smith Chart");
    model.setMultiBottomTitle(0, QStringLiteral("Resolution:  130||"));
    // 11000 single writes and two titles leave the count at 0; the picture changes only on an
    // action.
    EXPECT_EQ(repaints, 0);
    // The count is read straight after the call, so the listener must run within it and not later
    // from the event loop.
    model.setPEactions(chart::SmithActionRebuild);
    EXPECT_EQ(repaints, 1);
    model.setPEactions(chart::SmithActionRepaint);
    EXPECT_EQ(repaints, 2);
}

TEST(SmithChart, PointsBeyondTheArraysAreIgnoredAndReadAsNull)
{
    chart::SmithChartModel model;
    model.setSubsets(10);
    model.setPoints(550);
    // Indexes start at 0, so subset 10 and point 550 are the first past the end, and -1 lies
    // before the start.
    model.setXData(10, 0, 1.0);
    model.setXData(0, 550, 1.0);
    model.setXData(-1, 0, 1.0);
    EXPECT_TRUE(model.isNullPoint(10, 0));
    EXPECT_FLOAT_EQ(model.XData(0, 550), -99999.0F);
    // A refused index shows in the result: false for a title, a null pointer for an annotation,
    // which a caller must test before use.
    EXPECT_FALSE(model.setMultiBottomTitle(4, QStringLiteral("x")));
    EXPECT_EQ(model.graphAnnotation(-1), nullptr);
}

TEST(SmithChart, AClickNearAPointRaisesItsHotSpotAndFarFromAllNothing)
{
    ShownSmithChart chart;
    chart.put(0, 12, 1.0, 0.0);
    chart.put(2, 40, 0.5, 1.0);
    QSignalSpy hotSpots(&chart.widget, &chart::SmithChartWidget::DataHotSpot);

    // The click lands about 2.2 pixels off the point, so the hot spot must reach further than the
    // exact pixel.
    QTest::mouseClick(&chart.widget, Qt::LeftButton, {}, chart.pixelOf(0.5, 1.0) + QPoint(2, 1));
    ASSERT_EQ(hotSpots.count(), 1);
    // Arguments 1 and 2 of the signal are the subset and the point within it.
    EXPECT_EQ(hotSpots.at(0).at(1).toInt(), 2);
    EXPECT_EQ(hotSpots.at(0).at(2).toInt(), 40);

    // z = -j maps to the bottom of the circle, far from the centre and from the upper half, where
    // the two points lie.
    QTest::mouseClick(&chart.widget, Qt::LeftButton, {}, chart.pixelOf(0.0, -1.0));
    EXPECT_EQ(hotSpots.count(), 1);
}

TEST(SmithChart, AZoomDragRaisesZoomInAndActionTwentyUndoesIt)
{
    ShownSmithChart chart;
    QSignalSpy zooms(&chart.widget, &chart::SmithChartWidget::ZoomIn);
    const QRectF circle = chart.widget.chartCircle();
    const QPoint from = circle.center().toPoint();
    // The dragged square has a quarter of the circle's width as its side, so a zoom of about four
    // is expected; the check below asks for more than three.
    const QPoint to = (circle.center() + QPointF(circle.width() / 4, circle.height() / 4)).toPoint();
    QTest::mousePress(&chart.widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(&chart.widget, to);
    QTest::mouseRelease(&chart.widget, Qt::LeftButton, {}, to);
    EXPECT_EQ(zooms.count(), 1);
    ASSERT_TRUE(chart.widget.model().zoomWindow());
    EXPECT_GT(chart.widget.chartCircle().width(), circle.width() * 3);

    chart.widget.model().setPEactions(chart::SmithActionResetZoom);
    EXPECT_FALSE(chart.widget.model().zoomWindow());
    EXPECT_NEAR(chart.widget.chartCircle().width(), circle.width(), 1e-9);
}

TEST(SmithChart, TheSvgCopyHasTheAskedViewBox)
{
    chart::SmithChartModel model;
    model.MainTitle = QStringLiteral("Smith Chart");
    model.setSubsets(1);
    model.setPoints(2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("smith.svg"));
    // The asked size becomes the view box of the SVG, and the title must be found in it as plain
    // characters.
    ASSERT_TRUE(model.writePicture(10240, 7680, path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 10240 7680\""));
    EXPECT_TRUE(svg.contains("Smith Chart"));
    // The folder does not exist, and the failure is reported as false.
    EXPECT_FALSE(model.writePicture(10240, 7680, dir.filePath(QStringLiteral("missing/smith.svg"))));
}

} // namespace
