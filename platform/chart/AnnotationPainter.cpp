#include "AnnotationPainter.h"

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

const QString MarginPrefix = QStringLiteral("|L");
constexpr double LabelGap = 3.0;

bool within(double value, const AxisScale& axis)
{
    const double tolerance = (axis.high() - axis.low()) * 1e-9;
    return value >= axis.low() - tolerance && value <= axis.high() + tolerance;
}

void paintHorizontalLines(QPainter& painter, const ChartModel& model, const ChartLayout& layout)
{
    const QRectF& plot = layout.plot();
    const auto& types = model.entries(HorzLineAnnotationType);
    const auto& colors = model.entries(HorzLineAnnotationColor);
    const auto& texts = model.entries(HorzLineAnnotationText);
    const auto& positions = model.entries(HorzLineAnnotation);
    const double rowHeight = layout.rowHeight();
    for (auto entry = positions.constBegin(); entry != positions.constEnd(); ++entry) {
        const double y = entry.value().toDouble();
        if (!within(y, layout.axes().y))
            continue;
        const double pixel = layout.yToPixel(y);
        const QColor color = colorFromBgr(colors.value(entry.key(), 0).toInt());
        const QPen pen = linePen(types.value(entry.key(), LineThin).toInt(), color);
        if (pen.style() != Qt::NoPen) {
            painter.setPen(pen);
            painter.drawLine(QPointF(plot.left(), pixel), QPointF(plot.right(), pixel));
        }
        const QString text = texts.value(entry.key()).toString();
        painter.setPen(color);
        if (text.startsWith(MarginPrefix)) {
            painter.setFont(layout.fonts().margin);
            painter.drawText(QRectF(layout.rightMarginLeft(), pixel - rowHeight / 2.0,
                                 layout.area().right() - layout.rightMarginLeft(), rowHeight),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text.mid(MarginPrefix.size()));
        } else if (!text.isEmpty()) {
            painter.setFont(layout.fonts().text);
            painter.drawText(QRectF(plot.left() + LabelGap, pixel - rowHeight, plot.width(), rowHeight),
                Qt::AlignLeft | Qt::AlignBottom, text);
        }
    }
}

void paintVerticalLines(QPainter& painter, const ChartModel& model, const ChartLayout& layout)
{
    const QRectF& plot = layout.plot();
    const auto& types = model.entries(VertLineAnnotationType);
    const auto& colors = model.entries(VertLineAnnotationColor);
    const auto& texts = model.entries(VertLineAnnotationText);
    const auto& positions = model.entries(VertLineAnnotation);
    painter.setFont(layout.fonts().text);
    for (auto entry = positions.constBegin(); entry != positions.constEnd(); ++entry) {
        const double x = entry.value().toDouble();
        if (!within(x, layout.axes().x))
            continue;
        const double pixel = layout.xToPixel(x);
        const QColor color = colorFromBgr(colors.value(entry.key(), 0).toInt());
        const QPen pen = linePen(types.value(entry.key(), LineThin).toInt(), color);
        if (pen.style() != Qt::NoPen) {
            painter.setPen(pen);
            painter.drawLine(QPointF(pixel, plot.top()), QPointF(pixel, plot.bottom()));
        }
        painter.setPen(color);
        // A label that would run past the plot's right edge stands left of its line.
        const QString label = texts.value(entry.key()).toString();
        const double width = QFontMetricsF(painter.font()).horizontalAdvance(label);
        const double left
            = pixel + LabelGap + width <= plot.right() ? pixel + LabelGap : pixel - LabelGap - width;
        painter.drawText(QRectF(left, plot.top() + LabelGap, width, layout.rowHeight()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, label);
    }
}

} // namespace

void paintLineAnnotations(QPainter& painter, const ChartModel& model, const ChartLayout& layout)
{
    if (model.flag(ShowHorzLineAnnotations))
        paintHorizontalLines(painter, model, layout);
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
    const auto& texts = model.entries(GraphAnnotationText);

    std::optional<QPointF> open;
    for (auto entry = types.constBegin(); entry != types.constEnd(); ++entry) {
        const int type = entry.value().toInt();
        const int index = entry.key();
        if (type != GraphAnnotationLineStart && type != GraphAnnotationLineContinue)
            continue;
        if (!xs.contains(index) || !ys.contains(index)) {
            open.reset();
            continue;
        }
        const QPointF point(
            layout.xToPixel(xs.value(index).toDouble()), layout.yToPixel(ys.value(index).toDouble()));
        if (type == GraphAnnotationLineContinue && open) {
            if (const auto visible = clipSegment(QLineF(*open, point), plot)) {
                painter.setPen(linePen(LineNormal, colorFromBgr(colors.value(index, 0).toInt())));
                painter.drawLine(*visible);
            }
        }
        open = point;
    }

    QFont noteFont = layout.fonts().text;
    const double size = std::clamp(model.integer(AnnotationTextSize), 50, 200) / 100.0;
    noteFont.setPixelSize(std::max(1, static_cast<int>(noteFont.pixelSize() * size)));
    painter.setFont(noteFont);
    const double noteHeight = QFontMetricsF(noteFont).lineSpacing();
    for (auto entry = texts.constBegin(); entry != texts.constEnd(); ++entry) {
        const int type = types.value(entry.key(), GraphAnnotationNone).toInt();
        const double y = ys.value(entry.key()).toDouble();
        if (entry.value().toString().isEmpty() || type == GraphAnnotationLineStart
            || type == GraphAnnotationLineContinue || !within(y, layout.axes().y))
            continue;
        // A note given no x stands at the left of the plot.
        const double x = xs.contains(entry.key()) ? layout.xToPixel(xs.value(entry.key()).toDouble())
                                                  : plot.left() + LabelGap;
        painter.setPen(colorFromBgr(colors.value(entry.key(), 0).toInt()));
        painter.drawText(QRectF(x, layout.yToPixel(y) - noteHeight / 2.0, plot.right() - x, noteHeight),
            Qt::AlignLeft | Qt::AlignVCenter, entry.value().toString());
    }
}

} // namespace chart
