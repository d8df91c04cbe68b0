/*
 * Paints a chart model into a rectangle of any painter. beginLayout saves the painter and switches
 * it to screen-sized layout units, a ChartLayout then fixes where everything goes, and the paint
 * functions draw from back to front, with the curves over the grid and the annotations over the
 * curves. They share the painter's pen, font and brush, so a step sets what it needs. The closing
 * restore in render pairs with the save in beginLayout.
 */
#include "ChartRenderer.h"

#include "AnnotationPainter.h"
#include "AxisLabels.h"
#include "ChartColor.h"
#include "ChartLayout.h"
#include "ChartModel.h"
#include "ChartProperties.h"
#include "FooterPainter.h"
#include "LineStyle.h"
#include "SegmentClip.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <vector>

namespace chart {
namespace {

const QColor GridColor(200, 200, 200);
constexpr double MinorTickLength = 2.0;

void paintTitles(QPainter& painter, const ChartLayout& layout)
{
    painter.setPen(Qt::black);
    painter.setFont(layout.fonts().title);
    painter.drawText(layout.title().rect, Qt::AlignHCenter | Qt::AlignTop, layout.title().text);
    painter.setFont(layout.fonts().subtitle);
    painter.drawText(layout.subtitle().rect, Qt::AlignHCenter | Qt::AlignTop, layout.subtitle().text);
}

void paintGrid(QPainter& painter, const ChartLayout& layout)
{
    const QRectF& plot = layout.plot();
    const ChartAxes& axes = layout.axes();
    std::vector<QLineF> lines;
    for (const double x : axes.x.majorTicks()) {
        const double pixel = layout.xToPixel(x);
        lines.emplace_back(pixel, plot.top(), pixel, plot.bottom());
    }
    for (const double y : axes.y.majorTicks()) {
        const double pixel = layout.yToPixel(y);
        lines.emplace_back(plot.left(), pixel, plot.right(), pixel);
    }
    // Pen widths are in layout units and grow with the painter's scale: at scale 8 this line is 8
    // device units wide.
    painter.setPen(QPen(GridColor, 1.0));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));

    // The vector is reused for the black marks, which lie outside the plot, below and to the left;
    // the grey lines had to be drawn before this.
    lines.clear();
    for (const double x : axes.x.minorTicks()) {
        const double pixel = layout.xToPixel(x);
        lines.emplace_back(pixel, plot.bottom(), pixel, plot.bottom() + MinorTickLength);
    }
    for (const double y : axes.y.minorTicks()) {
        const double pixel = layout.yToPixel(y);
        lines.emplace_back(plot.left() - MinorTickLength, pixel, plot.left(), pixel);
    }
    for (const double x : axes.x.majorTicks()) {
        const double pixel = layout.xToPixel(x);
        lines.emplace_back(pixel, plot.bottom(), pixel, plot.bottom() + ChartLayout::TickLength);
    }
    for (const double y : axes.y.majorTicks()) {
        const double pixel = layout.yToPixel(y);
        lines.emplace_back(plot.left() - ChartLayout::TickLength, pixel, plot.left(), pixel);
    }
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    // Without a brush the frame leaves the grid visible; drawn last, it covers grey lines that
    // fall on the plot's edge.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
}

void paintAxisTexts(QPainter& painter, const ChartLayout& layout)
{
    const QRectF& plot = layout.plot();
    painter.setFont(layout.fonts().axis);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(layout.fonts().axis);
    const double labelHeight = metrics.lineSpacing();
    for (const TickLabel& label : xTickLabels(layout))
        painter.drawText(label.rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, label.text);
    for (const TickLabel& label : yTickLabels(layout))
        painter.drawText(label.rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, label.text);
    painter.drawText(
        layout.xLabel().rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, layout.xLabel().text);

    const QString& yLabel = layout.yLabel().text;
    // Leaves before save(), so saves and restores stay paired.
    if (yLabel.isEmpty())
        return;
    painter.save();
    // After the turn, local x runs up the page and local y to the right. For a plot from y 50 to
    // 450 the origin is at 250, and the rectangle's x range of -200 to 200 covers 450 up to 50, so
    // the label is centred on the plot and reads upwards.
    painter.translate(layout.yLabel().rect.left(), plot.center().y());
    painter.rotate(-90.0);
    painter.drawText(QRectF(-plot.height() / 2.0, 0.0, plot.height(), labelHeight),
        Qt::AlignHCenter | Qt::AlignTop, yLabel);
    painter.restore();
}

// Each subset as separate segments between neighbouring points that are not empty: much
// faster than one long antialiased polyline, and an empty point breaks the line by itself.
void paintSubsets(QPainter& painter, const ChartModel& model, const ChartLayout& layout)
{
    const QRectF& plot = layout.plot();
    const auto& colors = model.entries(SubsetColor);
    const auto& lineTypes = model.entries(SubsetLineType);
    std::vector<QLineF> segments;
    // A subset of n points has at most n - 1 segments, and clear() keeps the capacity, so one
    // allocation serves all subsets.
    segments.reserve(static_cast<std::size_t>(model.pointCount()));
    for (int subset = 0; subset < model.subsetCount(); ++subset) {
        segments.clear();
        // Reset for each subset, or a line would join the end of one to the start of the next.
        bool previousDrawn = false;
        QPointF previous;
        for (int point = 0; point < model.pointCount(); ++point) {
            const double x = model.xAt(subset, point);
            const double y = model.yAt(subset, point);
            // With points 1, 2, empty, 4, 5 the segments are 1-2 and 4-5. A point with empty
            // neighbours on both sides draws nothing.
            if (model.isEmptyPoint(x, y)) {
                previousDrawn = false;
                continue;
            }
            const QPointF current(layout.xToPixel(x), layout.yToPixel(y));
            if (previousDrawn) {
                if (const auto visible = clipSegment(QLineF(previous, current), plot))
                    segments.push_back(*visible);
            }
            // Kept unclipped, so the next segment has its true slope even when this point lies
            // outside the plot.
            previous = current;
            previousDrawn = true;
        }
        // The maps hold only what was put; other subsets get a normal black line.
        painter.setPen(linePen(
            lineTypes.value(subset, LineNormal).toInt(), colorFromBgr(colors.value(subset, 0).toInt())));
        painter.drawLines(segments.data(), static_cast<int>(segments.size()));
    }
}

} // namespace

void ChartRenderer::render(QPainter& painter, const QRectF& rect) const
{
    const QRectF area = beginLayout(painter, rect);

    const ChartLayout layout(model_, area, layoutRulesFor(painter.device()));
    painter.fillRect(area, Qt::white);
    paintTitles(painter, layout);
    paintGrid(painter, layout);
    paintAxisTexts(painter, layout);
    paintSubsets(painter, model_, layout);
    paintGraphAnnotations(painter, model_, layout);
    paintLineAnnotations(painter, model_, layout);
    paintLegend(painter, model_, layout);
    paintSettingLines(painter, layout);
    painter.restore();
}

// Leaves a save() open that the caller must restore. A 10240 x 7680 rectangle at 768 dpi has scale
// 8 and gives an area of 1280 x 960. The clip follows the scaling because area is in layout units,
// and it narrows any clip already set.
QRectF ChartRenderer::beginLayout(QPainter& painter, const QRectF& rect)
{
    painter.save();
    const double scale = scaleFor(painter.device());
    painter.translate(rect.topLeft());
    painter.scale(scale, scale);
    const QRectF area(0.0, 0.0, rect.width() / scale, rect.height() / scale);
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    return area;
}

double ChartRenderer::scaleFor(const QPaintDevice* device)
{
    constexpr double ScreenDpi = 96.0;
    if (!device)
        return 1.0;
    const double scale = device->logicalDpiX() / ScreenDpi;
    // Devices below about 101 dpi count as screens and are not scaled: 72 dpi gives 1.0, not 0.75,
    // while 120 dpi gives 1.25.
    return scale < 1.05 ? 1.0 : scale;
}

} // namespace chart
