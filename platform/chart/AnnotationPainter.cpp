/*
 * Draws the line annotations and the graph annotations of a chart onto the given painter. The
 * model keeps position, type, colour and text in separate entry lists, and the same key in each
 * belongs to one annotation. Lines are converted to pixels and drawn here, while the placing of
 * texts is left to the functions of AnnotationPlaces, whose finished rectangles are only painted.
 * The painter's pen and font are changed on the way and not put back.
 */
#include "AnnotationPainter.h"

#include "AnnotationPlaces.h"
#include "ChartColor.h"
#include "ChartLayout.h"
#include "ChartModel.h"
#include "ChartProperties.h"
#include "LineStyle.h"
#include "SegmentClip.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace chart {
namespace {

// Draws the shown text, which may be a shortened form of the full one. The rectangles are already
// fitted, so clipping is off and a glyph reaching slightly over its edge is not cut.
void paintNotes(QPainter& painter, const QList<PlacedNote>& notes)
{
    for (const PlacedNote& note : notes) {
        painter.setFont(note.font);
        painter.setPen(note.color);
        painter.drawText(
            note.text.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, note.text.shown);
    }
}

void paintHorizontalLines(QPainter& painter, const ChartModel& model, const ChartLayout& layout)
{
    const QRectF& plot = layout.plot();
    const auto& types = model.entries(HorzLineAnnotationType);
    const auto& colors = model.entries(HorzLineAnnotationColor);
    const auto& positions = model.entries(HorzLineAnnotation);
    // The positions decide which lines exist: a type or colour whose key has no position draws
    // nothing, and a position without them gets a thin line of colour 0.
    for (auto entry = positions.constBegin(); entry != positions.constEnd(); ++entry) {
        const double y = entry.value().toDouble();
        if (!withinAxis(y, layout.axes().y))
            continue;
        const double pixel = layout.yToPixel(y);
        const QColor color = colorFromBgr(colors.value(entry.key(), 0).toInt());
        const QPen pen = linePen(types.value(entry.key(), LineThin).toInt(), color);
        // A line type without a pen leaves out the stroke only; the text is placed without regard
        // to the type and still appears.
        if (pen.style() != Qt::NoPen) {
            painter.setPen(pen);
            painter.drawLine(QPointF(plot.left(), pixel), QPointF(plot.right(), pixel));
        }
    }
    // Painted after the loop so that no horizontal line of a later entry runs across a text.
    paintNotes(painter, horizontalLineTexts(model, layout));
}

void paintVerticalLines(QPainter& painter, const ChartModel& model, const ChartLayout& layout)
{
    const QRectF& plot = layout.plot();
    const auto& types = model.entries(VertLineAnnotationType);
    const auto& colors = model.entries(VertLineAnnotationColor);
    const auto& positions = model.entries(VertLineAnnotation);
    for (auto entry = positions.constBegin(); entry != positions.constEnd(); ++entry) {
        const double x = entry.value().toDouble();
        // No clip is set here, so a value off the axis has to be skipped or its line would land
        // outside the plot.
        if (!withinAxis(x, layout.axes().x))
            continue;
        const double pixel = layout.xToPixel(x);
        const QColor color = colorFromBgr(colors.value(entry.key(), 0).toInt());
        const QPen pen = linePen(types.value(entry.key(), LineThin).toInt(), color);
        if (pen.style() != Qt::NoPen) {
            painter.setPen(pen);
            painter.drawLine(QPointF(pixel, plot.top()), QPointF(pixel, plot.bottom()));
        }
    }
    paintNotes(painter, verticalLineLabels(model, layout));
}

} // namespace

void paintLineAnnotations(QPainter& painter, const ChartModel& model, const ChartLayout& layout)
{
    if (model.flag(ShowHorzLineAnnotations)) {
        paintHorizontalLines(painter, model, layout);
        // Texts in the margin depend on the same flag as the lines. horizontalLineTexts passes
        // over just the texts that marginTexts takes, so none is drawn twice.
        paintNotes(painter, marginTexts(model, layout));
    }
    if (model.flag(ShowVertLineAnnotations))
        paintVerticalLines(painter, model, layout);
}

void paintGraphAnnotations(QPainter& painter, const ChartModel& model, const ChartLayout& layout)
{
    const QRectF& plot = layout.plot();
    const auto& xs = model.entries(GraphAnnotationX);
    const auto& ys = model.entries(GraphAnnotationY);
    const auto& types = model.entries(GraphAnnotationType);
    const auto& colors = model.entries(GraphAnnotationColor);

    // The last point of the running polyline in pixels, empty while there is none to continue
    // from.
    std::optional<QPointF> open;
    for (auto entry = types.constBegin(); entry != types.constEnd(); ++entry) {
        const int type = entry.value().toInt();
        const int index = entry.key();
        // Other types are passed over without touching the open point: with 44 at key 1, a note at
        // 2 and 45 at 3, the line still joins 1 to 3.
        if (type != GraphAnnotationLineStart && type != GraphAnnotationLineContinue)
            continue;
        // A point lacking a coordinate breaks the line. If key 2 of the points 1 to 4 has no y,
        // neither 1-2 nor 2-3 is drawn, and the line resumes with 3-4.
        if (!xs.contains(index) || !ys.contains(index)) {
            open.reset();
            continue;
        }
        const QPointF point(
            layout.xToPixel(xs.value(index).toDouble()), layout.yToPixel(ys.value(index).toDouble()));
        if (type == GraphAnnotationLineContinue && open) {
            if (const auto visible = clipSegment(QLineF(*open, point), plot)) {
                // A segment takes the colour of the point it ends at.
                painter.setPen(linePen(LineNormal, colorFromBgr(colors.value(index, 0).toInt())));
                painter.drawLine(*visible);
            }
        }
        // The unclipped point is kept, even when nothing of the segment was visible, so the next
        // segment starts from the true position and keeps its slope.
        open = point;
    }

    paintNotes(painter, graphNotes(model, layout));
}

} // namespace chart
