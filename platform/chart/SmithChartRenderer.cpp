/*
 * Paints a Smith chart in one pass. Each render builds a fresh layout from the model and then
 * draws white ground, titles, grid, data lines, annotations and footer in that order, so later
 * parts lie over earlier ones. The helpers take positions from the layout and contents and colours
 * from the model, so both must belong together. Nothing is kept between two calls.
 */
#include "SmithChartRenderer.h"

#include "ChartColor.h"
#include "ChartLayout.h"
#include "ChartProperties.h"
#include "ChartRenderer.h"
#include "FooterPainter.h"
#include "LineStyle.h"
#include "SegmentClip.h"
#include "SmithChartLayout.h"
#include "SmithChartModel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <vector>

namespace chart {
namespace smithdrawing {

const QColor GridColor(190, 190, 190);
constexpr std::array<double, 6> ResistanceCircles = {0.0, 0.2, 0.5, 1.0, 2.0, 5.0};
constexpr std::array<double, 5> ReactanceArcs = {0.2, 0.5, 1.0, 2.0, 5.0};
constexpr double SymbolSize = SmithChartLayout::SymbolSize;

// A circle of the reflection plane, in pixels.
QRectF circleOf(const SmithChartLayout& layout, QPointF centre, double radius)
{
    // The imaginary axis points up, so the upper left corner in pixels is the centre with the
    // radius taken off the real part and added to the imaginary part.
    return QRectF(layout.reflectionToPixel(centre + QPointF(-radius, radius)),
        layout.reflectionToPixel(centre + QPointF(radius, -radius)));
}

// Draws whole circles and lets the clip to the unit circle cut them into the arcs of the chart.
void paintGrid(QPainter& painter, const SmithChartLayout& layout)
{
    painter.save();
    QPainterPath unit;
    unit.addEllipse(layout.chartCircle());
    // Intersecting keeps a clip the painter already has.
    painter.setClipPath(unit, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(GridColor, 1.0));
    // All these circles touch at (1, 0): r = 1 has its centre at 0.5 and radius 0.5, and r = 0 is
    // the unit circle itself.
    for (const double r : ResistanceCircles)
        painter.drawEllipse(circleOf(layout, QPointF(r / (1.0 + r), 0.0), 1.0 / (1.0 + r)));
    // A reactance x has its centre at (1, 1/x) and radius 1/x, and -x mirrors it below the axis.
    // For x = 0.5 the radius is 2, mostly outside the chart.
    for (const double x : ReactanceArcs) {
        painter.drawEllipse(circleOf(layout, QPointF(1.0, 1.0 / x), 1.0 / x));
        painter.drawEllipse(circleOf(layout, QPointF(1.0, -1.0 / x), 1.0 / x));
    }
    // The real axis, where the reactance is zero; its circle would have an infinite radius.
    painter.drawLine(
        layout.reflectionToPixel(QPointF(-1.0, 0.0)), layout.reflectionToPixel(QPointF(1.0, 0.0)));
    // The clip goes before the outline is drawn, or it would cut off the outer half of that line.
    painter.restore();
    painter.setPen(QPen(Qt::black, 1.0));
    painter.drawEllipse(layout.chartCircle());
}

void paintTitles(QPainter& painter, const SmithChartLayout& layout)
{
    const QRectF& area = layout.area();
    const ChartFonts& fonts = layout.fonts();
    painter.setPen(Qt::black);
    painter.setFont(fonts.title);
    // With no title this band has no height, as titleTop and subtitleTop are then equal.
    painter.drawText(
        QRectF(area.left(), layout.titleTop(), area.width(), layout.subtitleTop() - layout.titleTop()),
        Qt::AlignHCenter | Qt::AlignTop, layout.title());
    painter.setFont(fonts.subtitle);
    painter.drawText(
        QRectF(area.left(), layout.subtitleTop(), area.width(), QFontMetricsF(fonts.subtitle).lineSpacing()),
        Qt::AlignHCenter | Qt::AlignTop, layout.subtitle());
}

// Joins neighbouring points of a subset with straight lines, each cut to the plot. A null point,
// or one without a finite place, leaves a gap: A, B, null, D, E gives the lines AB and DE. A point
// with no drawable neighbour shows nothing.
void paintSubsets(QPainter& painter, const SmithChartModel& model, const SmithChartLayout& layout)
{
    const QRectF& clip = layout.plot();
    std::vector<QLineF> segments;
    for (int subset = 0; subset < model.Subsets(); ++subset) {
        segments.clear();
        std::optional<QPointF> previous;
        for (int point = 0; point < model.Points(); ++point) {
            const auto current = model.isNullPoint(subset, point)
                ? std::nullopt
                : layout.impedanceToPixel(model.XData(subset, point), model.YData(subset, point));
            if (current && previous) {
                if (const auto visible = clipSegment(QLineF(*previous, *current), clip))
                    segments.push_back(*visible);
            }
            // Also taken over when empty, so that no line bridges a gap.
            previous = current;
        }
        // A subset without a line type is drawn as LineThin.
        painter.setPen(
            linePen(model.SubsetLineTypes.value(subset, LineThin), colorFromBgr(model.subsetColor(subset))));
        painter.drawLines(segments.data(), static_cast<int>(segments.size()));
    }
}

void paintGraphAnnotations(QPainter& painter, const SmithChartModel& model, const SmithChartLayout& layout)
{
    const QRectF& plot = layout.plot();
    for (const SmithGraphAnnotation& note : model.GraphAnnotations) {
        const auto pixel = layout.impedanceToPixel(note.X, note.Y);
        // The same test as in noteTexts. The two must agree, or a text could stand without its
        // symbol.
        if (pixel && plot.adjusted(-SymbolSize, -SymbolSize, SymbolSize, SymbolSize).contains(*pixel))
            paintSmithSymbol(painter, note.Type, *pixel, SymbolSize, colorFromBgr(note.Color));
    }
    // Drawn after all symbols, so no symbol covers a text. A note whose text found no room still
    // shows its symbol.
    for (const PlacedNote& text : layout.noteTexts(model)) {
        painter.setFont(text.font);
        painter.setPen(text.color);
        // The box is just as wide as the measured text, so clipping to it could cut the last
        // letter.
        painter.drawText(text.text.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text.text.shown);
    }
}

void paintLegend(QPainter& painter, const SmithChartModel& model, const SmithChartLayout& layout)
{
    const QList<RowText> texts = layout.legendTexts();
    painter.setFont(layout.legendFont());
    for (int row = 0; row < texts.size(); ++row) {
        // The layout shows the first lines of the model in their order, so a row's number is also
        // its index here.
        const SmithLegendAnnotation& line = model.LegendAnnotations[static_cast<std::size_t>(row)];
        const QColor color = colorFromBgr(line.Color);
        const RowText& text = texts[row];
        // Centred on the text's row and within the space the layout keeps left of it.
        paintSmithSymbol(painter, line.Type,
            QPointF(layout.legend().left() + SymbolSize / 2.0, text.rect.center().y()), SymbolSize, color);
        painter.setPen(color);
        painter.drawText(text.rect, Qt::AlignLeft | Qt::AlignVCenter, text.shown);
    }
}

} // namespace smithdrawing

// Leaves the painter with the symbol's pen and no brush, so callers set their own pen for what
// follows.
void paintSmithSymbol(QPainter& painter, int code, QPointF centre, double size, const QColor& color)
{
    const double half = size / 2.0;
    painter.setPen(QPen(color, 1.0));
    painter.setBrush(color);
    switch (code) {
    // Has its own case because the default would draw a square.
    case SmithSymbolNone:
        break;
    case SmithSymbolPeak: // a triangle pointing up
        // Pixel rows count downward, so minus half is the tip at the top.
        painter.drawPolygon(QPolygonF(
            {centre + QPointF(0, -half), centre + QPointF(half, half), centre + QPointF(-half, half)}));
        break;
    case SmithSymbolValley: // a triangle pointing down
        painter.drawPolygon(QPolygonF(
            {centre + QPointF(0, half), centre + QPointF(half, -half), centre + QPointF(-half, -half)}));
        break;
    case SmithSymbolPlain:
        painter.drawEllipse(centre, half, half);
        break;
    default: // a square: the blank legend line's white one among them
        painter.drawRect(QRectF(centre.x() - half, centre.y() - half, size, size));
        break;
    }
    painter.setBrush(Qt::NoBrush);
}

void SmithChartRenderer::render(QPainter& painter, const QRectF& rect) const
{
    using namespace smithdrawing;
    // Everything below is placed in the area returned here, not in rect.
    const QRectF area = ChartRenderer::beginLayout(painter, rect);

    // The paint device decides the layout rules, among them the text floor and the circle's least
    // share.
    const SmithChartLayout layout(model_, area, layoutRulesFor(painter.device()));
    painter.fillRect(area, Qt::white);
    paintTitles(painter, layout);
    paintGrid(painter, layout);
    paintSubsets(painter, model_, layout);
    // The graph annotations need both flags, the legend only this one. The layout tests the same
    // flag when it reserves room for the legend.
    if (model_.ShowAnnotations) {
        if (model_.ShowGraphAnnotations)
            paintGraphAnnotations(painter, model_, layout);
        paintLegend(painter, model_, layout);
    }
    paintColumnRows(painter, layout.footerTexts(), layout.fonts().text);
    // The matching save comes with beginLayout, so a return added in between would leave the
    // painter's state unbalanced.
    painter.restore();
}

} // namespace chart
