#include "AnnotationPlaces.h"

#include "ChartColor.h"
#include "ChartLayout.h"
#include "ChartModel.h"
#include "ChartProperties.h"

#include <QFontMetricsF>

#include <algorithm>
#include <limits>
#include <optional>

namespace chart {
namespace annotationplaces {

const QString MarginPrefix = QStringLiteral("|L");
constexpr double LabelGap = 3.0;

QFont noteFontOf(const ChartModel& model, const ChartLayout& layout)
{
    QFont font = layout.fonts().text;
    const double size = std::clamp(model.integer(AnnotationTextSize), 50, 200) / 100.0;
    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * size)));
    return font;
}

// The first label a rectangle meets; nullopt when it meets none.
std::optional<QRectF> firstMet(const QRectF& rect, const QList<PlacedNote>& labels)
{
    for (const PlacedNote& label : labels) {
        if (label.text.rect.intersects(rect))
            return label.text.rect;
    }
    return std::nullopt;
}

// The lowest bottom of the labels a rectangle meets; nullopt when it meets none.
std::optional<double> coveredUntil(const QRectF& rect, const QList<PlacedNote>& labels)
{
    std::optional<double> bottom;
    for (const PlacedNote& label : labels) {
        if (label.text.rect.intersects(rect))
            bottom = std::max(bottom.value_or(label.text.rect.bottom()), label.text.rect.bottom());
    }
    return bottom;
}

// The right margin's font for rows that stand spacing pixels apart: the margin font, or the
// largest smaller size whose lines fit between the rows, never below the least readable size.
QFont marginFontFor(QFont font, double spacing)
{
    while (font.pixelSize() > LeastMarginTextPixels && QFontMetricsF(font).height() > spacing)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace annotationplaces

bool isMarginText(const QString& text)
{
    return text.startsWith(annotationplaces::MarginPrefix);
}

bool withinAxis(double value, const AxisScale& axis)
{
    const double tolerance = (axis.high() - axis.low()) * 1e-9;
    return value >= axis.low() - tolerance && value <= axis.high() + tolerance;
}

QList<PlacedNote> verticalLineLabels(const ChartModel& model, const ChartLayout& layout)
{
    QList<PlacedNote> labels;
    if (!model.flag(ShowVertLineAnnotations))
        return labels;
    const QRectF& plot = layout.plot();
    const QFont& font = layout.fonts().text;
    const QFontMetricsF metrics(font);
    const auto& colors = model.entries(VertLineAnnotationColor);
    const auto& texts = model.entries(VertLineAnnotationText);
    const auto& positions = model.entries(VertLineAnnotation);
    for (auto entry = positions.constBegin(); entry != positions.constEnd(); ++entry) {
        const double x = entry.value().toDouble();
        const QString label = texts.value(entry.key()).toString();
        if (!withinAxis(x, layout.axes().x) || label.isEmpty())
            continue;
        const double pixel = layout.xToPixel(x);
        // A label that would run past the plot's right edge stands left of its line.
        const double width = metrics.horizontalAdvance(label);
        const double left = pixel + annotationplaces::LabelGap + width <= plot.right()
            ? pixel + annotationplaces::LabelGap
            : pixel - annotationplaces::LabelGap - width;
        QRectF rect(left, plot.top() + annotationplaces::LabelGap, width, layout.rowHeight());
        // A plot lower than a label shows none: it would stand on the axis texts below.
        if (rect.bottom() > plot.bottom())
            continue;
        // Markers on one point would print their labels over each other: a label goes under the
        // one it meets, and beside it, on the side it stands of its line, where the plot has no
        // room under it.
        const bool leftOfLine = left < pixel;
        const double top = plot.top() + annotationplaces::LabelGap;
        while (const std::optional<QRectF> met = annotationplaces::firstMet(rect, labels)) {
            rect.moveTop(met->bottom());
            if (rect.bottom() <= plot.bottom())
                continue;
            if (leftOfLine)
                rect.moveTopRight(QPointF(met->left() - annotationplaces::LabelGap, top));
            else
                rect.moveTopLeft(QPointF(met->right() + annotationplaces::LabelGap, top));
        }
        labels.append(
            {{rect, label, label, Qt::AlignLeft}, colorFromBgr(colors.value(entry.key(), 0).toInt()), font});
    }
    return labels;
}

QList<PlacedNote> graphNotes(const ChartModel& model, const ChartLayout& layout)
{
    const QRectF& plot = layout.plot();
    const auto& xs = model.entries(GraphAnnotationX);
    const auto& ys = model.entries(GraphAnnotationY);
    const auto& types = model.entries(GraphAnnotationType);
    const auto& colors = model.entries(GraphAnnotationColor);
    const auto& texts = model.entries(GraphAnnotationText);
    const QFont font = annotationplaces::noteFontOf(model, layout);
    const QFontMetricsF metrics(font);
    const double noteHeight = metrics.lineSpacing();
    const QList<PlacedNote> markerLabels = verticalLineLabels(model, layout);

    QList<PlacedNote> notes;
    for (auto entry = texts.constBegin(); entry != texts.constEnd(); ++entry) {
        const int type = types.value(entry.key(), GraphAnnotationNone).toInt();
        const double y = ys.value(entry.key()).toDouble();
        const QString text = entry.value().toString();
        if (text.isEmpty() || type == GraphAnnotationLineStart || type == GraphAnnotationLineContinue
            || !withinAxis(y, layout.axes().y))
            continue;
        // A note given no x stands at the left of the plot.
        const double x = xs.contains(entry.key()) ? layout.xToPixel(xs.value(entry.key()).toDouble())
                                                  : plot.left() + annotationplaces::LabelGap;
        QRectF rect(x, layout.yToPixel(y) - noteHeight / 2.0,
            std::min(metrics.horizontalAdvance(text), plot.right() - x), noteHeight);
        while (const std::optional<double> below = annotationplaces::coveredUntil(rect, markerLabels))
            rect.moveTop(*below + 1.0);
        // Pushed out of the plot it would stand on the axis texts: left out whole.
        if (rect.bottom() > plot.bottom() + noteHeight / 2.0)
            continue;
        notes.append({fittedText(text, rect, font, Qt::AlignLeft),
            colorFromBgr(colors.value(entry.key(), 0).toInt()), font});
    }
    return notes;
}

QList<PlacedNote> marginTexts(const ChartModel& model, const ChartLayout& layout)
{
    QList<PlacedNote> placed;
    if (!model.flag(ShowHorzLineAnnotations))
        return placed;
    const auto& colors = model.entries(HorzLineAnnotationColor);
    const auto& texts = model.entries(HorzLineAnnotationText);
    const auto& positions = model.entries(HorzLineAnnotation);
    struct Row
    {
        QString shown;
        double pixel;
        QColor color;
    };
    QList<Row> rows;
    for (auto entry = positions.constBegin(); entry != positions.constEnd(); ++entry) {
        const double y = entry.value().toDouble();
        const QString text = texts.value(entry.key()).toString();
        if (!withinAxis(y, layout.axes().y) || !isMarginText(text))
            continue;
        // The blanks that pad the margin's columns show nothing and are not shortened.
        QString shown = text.mid(annotationplaces::MarginPrefix.size());
        while (shown.endsWith(u' '))
            shown.chop(1);
        rows.append({shown, layout.yToPixel(y), colorFromBgr(colors.value(entry.key(), 0).toInt())});
    }

    // In a low plot the rows come closer than the font is high: the whole block takes the size
    // that fits the closest two rows that show a text, so every row stays on its line.
    QList<double> pixels;
    for (const Row& row : rows) {
        if (!row.shown.isEmpty())
            pixels.append(row.pixel);
    }
    std::sort(pixels.begin(), pixels.end());
    double spacing = std::numeric_limits<double>::infinity();
    for (qsizetype k = 1; k < pixels.size(); ++k)
        spacing = std::min(spacing, pixels[k] - pixels[k - 1]);
    const QFont font = annotationplaces::marginFontFor(layout.fonts().margin, spacing);
    const QFontMetricsF metrics(font);
    const double left = layout.rightMarginLeft();
    const double width = std::max(0.0, layout.area().right() - left);
    for (const Row& row : rows) {
        const QRectF rect(left, row.pixel - metrics.height() / 2.0,
            std::min(width, metrics.horizontalAdvance(row.shown)), metrics.height());
        placed.append({fittedText(row.shown, rect, font, Qt::AlignLeft), row.color, font});
    }
    return placed;
}

} // namespace chart
