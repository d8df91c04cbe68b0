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

// Texts placed in the plot, and whether every one that was to be shown stands there whole.
struct Placed
{
    QList<PlacedNote> notes;
    bool whole = true;
};

// The first label a rectangle meets; nullopt when it meets none.
std::optional<QRectF> firstMet(const QRectF& rect, const QList<PlacedNote>& labels)
{
    for (const PlacedNote& label : labels) {
        if (label.text.rect.intersects(rect))
            return label.text.rect;
    }
    return std::nullopt;
}

// Where a note of the wanted place's size stands inside the plot, meeting no taken text: the
// wanted place, else the nearest under the taken texts at its own left, else at the left beside
// one of them, going down. Where no place holds it whole, the clear one with the most room, its
// width cut to that room; nullopt when there is none.
std::optional<QRectF> clearPlace(const QRectF& wanted, const QList<PlacedNote>& taken, const QRectF& plot)
{
    QList<double> lefts {wanted.left()};
    QList<double> tops {wanted.top()};
    for (const PlacedNote& text : taken) {
        if (text.text.rect.right() + LabelGap > wanted.left())
            lefts.append(text.text.rect.right() + LabelGap);
        if (text.text.rect.bottom() + 1.0 > wanted.top())
            tops.append(text.text.rect.bottom() + 1.0);
    }
    std::sort(lefts.begin() + 1, lefts.end());
    std::sort(tops.begin() + 1, tops.end());
    std::optional<QRectF> roomiest;
    for (const double left : lefts) {
        for (const double top : tops) {
            if (top + wanted.height() > plot.bottom())
                break;
            const QRectF rect(left, top, std::min(wanted.width(), plot.right() - left), wanted.height());
            if (rect.width() <= 0.0 || firstMet(rect, taken))
                continue;
            if (rect.width() >= wanted.width())
                return rect;
            if (!roomiest || rect.width() > roomiest->width())
                roomiest = rect;
        }
    }
    return roomiest;
}

} // namespace annotationplaces

bool isMarginText(const QString& text)
{
    return text.startsWith(annotationplaces::MarginPrefix);
}

QString shownMarginText(const QString& text)
{
    // The blanks that pad the margin's columns show nothing and are not shortened.
    QString shown = text.mid(annotationplaces::MarginPrefix.size());
    while (shown.endsWith(u' '))
        shown.chop(1);
    return shown;
}

bool withinAxis(double value, const AxisScale& axis)
{
    const double tolerance = (axis.high() - axis.low()) * 1e-9;
    return value >= axis.low() - tolerance && value <= axis.high() + tolerance;
}

namespace annotationplaces {

Placed placedVerticalLineLabels(const ChartModel& model, const ChartLayout& layout)
{
    Placed placed;
    QList<PlacedNote>& labels = placed.notes;
    if (!model.flag(ShowVertLineAnnotations))
        return placed;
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
        // Left of a line near the plot's left edge it would stand on the value axis' labels: it
        // stays inside the plot.
        const double left = std::clamp(pixel + annotationplaces::LabelGap + width <= plot.right()
                ? pixel + annotationplaces::LabelGap
                : pixel - annotationplaces::LabelGap - width,
            plot.left() + annotationplaces::LabelGap,
            std::max(
                plot.left() + annotationplaces::LabelGap, plot.right() - annotationplaces::LabelGap - width));
        QRectF rect(left, plot.top() + annotationplaces::LabelGap, width, layout.rowHeight());
        // A plot lower than a label shows none: it would stand on the axis texts below.
        if (rect.bottom() > plot.bottom()) {
            placed.whole = false;
            continue;
        }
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
        // A plot narrower than the label, or without room beside the others, shows it not: it
        // would stand on the axis labels or the right margin's texts.
        if (rect.left() < plot.left() || rect.right() > plot.right()) {
            placed.whole = false;
            continue;
        }
        labels.append(
            {{rect, label, label, Qt::AlignLeft}, colorFromBgr(colors.value(entry.key(), 0).toInt()), font});
    }
    return placed;
}

Placed placedHorizontalLineTexts(
    const ChartModel& model, const ChartLayout& layout, const QList<PlacedNote>& markerLabels)
{
    Placed placed;
    if (!model.flag(ShowHorzLineAnnotations))
        return placed;
    const QRectF& plot = layout.plot();
    const QFont& font = layout.fonts().text;
    const QFontMetricsF metrics(font);
    const double height = layout.rowHeight();
    const double start = plot.left() + annotationplaces::LabelGap;
    const auto& colors = model.entries(HorzLineAnnotationColor);
    const auto& texts = model.entries(HorzLineAnnotationText);
    const auto& positions = model.entries(HorzLineAnnotation);
    for (auto entry = positions.constBegin(); entry != positions.constEnd(); ++entry) {
        const double y = entry.value().toDouble();
        const QString text = texts.value(entry.key()).toString();
        if (text.isEmpty() || isMarginText(text) || !withinAxis(y, layout.axes().y))
            continue;
        const double pixel = layout.yToPixel(y);
        const double width = metrics.horizontalAdvance(text);
        // Above its line, inside the frame; under it where the line runs along the plot's top.
        QRectF rect(start, std::max(plot.top() + 1.0, pixel - height), width, height);
        bool under = rect.top() > pixel - height;
        while (const std::optional<QRectF> met = annotationplaces::firstMet(rect, markerLabels)) {
            rect.moveLeft(met->right() + annotationplaces::LabelGap);
            if (rect.right() <= plot.right())
                continue;
            if (under)
                break;
            under = true;
            rect.moveTopLeft(QPointF(start, std::min(pixel, plot.bottom() - height)));
        }
        // Outside the frame it would stand on the axis texts: a text with no room inside it goes,
        // one too long for the room right of where it starts ends in "…".
        if (rect.right() > plot.right() - annotationplaces::LabelGap)
            rect.setRight(plot.right() - annotationplaces::LabelGap);
        if (rect.top() < plot.top() || rect.bottom() > plot.bottom() || rect.width() <= 0.0) {
            placed.whole = false;
            continue;
        }
        placed.notes.append({fittedText(text, rect, font, Qt::AlignLeft),
            colorFromBgr(colors.value(entry.key(), 0).toInt()), font});
        placed.whole = placed.whole && !placed.notes.last().text.elided();
    }
    return placed;
}

// The notes placed clear of the texts already taken in the plot and of each other.
Placed placedGraphNotes(const ChartModel& model, const ChartLayout& layout, QList<PlacedNote> taken)
{
    const QRectF& plot = layout.plot();
    const auto& xs = model.entries(GraphAnnotationX);
    const auto& ys = model.entries(GraphAnnotationY);
    const auto& types = model.entries(GraphAnnotationType);
    const auto& colors = model.entries(GraphAnnotationColor);
    const auto& texts = model.entries(GraphAnnotationText);
    const QFont& font = layout.noteFont();
    const QFontMetricsF metrics(font);
    const double noteHeight = metrics.lineSpacing();

    Placed placed;
    for (auto entry = texts.constBegin(); entry != texts.constEnd(); ++entry) {
        const int type = types.value(entry.key(), GraphAnnotationNone).toInt();
        const double y = ys.value(entry.key()).toDouble();
        const QString text = entry.value().toString();
        if (text.isEmpty() || type == GraphAnnotationLineStart || type == GraphAnnotationLineContinue
            || !withinAxis(y, layout.axes().y))
            continue;
        // A note given no x stands at the left of the plot.
        const double x = xs.contains(entry.key()) ? layout.xToPixel(xs.value(entry.key()).toDouble())
                                                  : plot.left() + LabelGap;
        // Inside the frame: outside, it would stand on the titles or the axis texts.
        const double top = std::max(
            plot.top(), std::min(layout.yToPixel(y) - noteHeight / 2.0, plot.bottom() - noteHeight));
        const std::optional<QRectF> place
            = clearPlace(QRectF(x, top, metrics.horizontalAdvance(text), noteHeight), taken, plot);
        // In a plot lower than itself, or with no clear place left: left out whole.
        if (!place) {
            placed.whole = false;
            continue;
        }
        placed.notes.append({fittedText(text, *place, font, Qt::AlignLeft),
            colorFromBgr(colors.value(entry.key(), 0).toInt()), font});
        placed.whole = placed.whole && !placed.notes.last().text.elided();
        taken.append(placed.notes.last());
    }
    return placed;
}

} // namespace annotationplaces

QList<PlacedNote> verticalLineLabels(const ChartModel& model, const ChartLayout& layout)
{
    return annotationplaces::placedVerticalLineLabels(model, layout).notes;
}

QList<PlacedNote> horizontalLineTexts(const ChartModel& model, const ChartLayout& layout)
{
    return annotationplaces::placedHorizontalLineTexts(model, layout, verticalLineLabels(model, layout))
        .notes;
}

QList<PlacedNote> graphNotes(const ChartModel& model, const ChartLayout& layout)
{
    const QList<PlacedNote> labels = verticalLineLabels(model, layout);
    return annotationplaces::placedGraphNotes(
        model, layout, labels + annotationplaces::placedHorizontalLineTexts(model, layout, labels).notes)
        .notes;
}

bool plotTextsWhole(const ChartModel& model, const ChartLayout& layout)
{
    const annotationplaces::Placed labels = annotationplaces::placedVerticalLineLabels(model, layout);
    if (!labels.whole)
        return false;
    const annotationplaces::Placed lineTexts
        = annotationplaces::placedHorizontalLineTexts(model, layout, labels.notes);
    return lineTexts.whole
        && annotationplaces::placedGraphNotes(model, layout, labels.notes + lineTexts.notes).whole;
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
        const QString shown = shownMarginText(text);
        if (!shown.isEmpty())
            rows.append({shown, layout.yToPixel(y), colorFromBgr(colors.value(entry.key(), 0).toInt())});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.pixel < b.pixel; });

    const QFont& font = layout.fonts().margin;
    const QFontMetricsF metrics(font);
    const double left = layout.rightMarginLeft();
    const double width = std::max(0.0, layout.area().right() - left);
    double free = -std::numeric_limits<double>::infinity();
    for (const Row& row : rows) {
        const double top = std::max(row.pixel - metrics.height() / 2.0, free);
        // Past the plot's bottom a row would stand on the axis texts: it goes, and the last one
        // shown tells that more is there (the layout shrinks the texts before that happens).
        if (!placed.isEmpty() && top + metrics.height() / 2.0 > layout.plot().bottom()) {
            RowText& last = placed.last().text;
            const QString marked = last.full + QStringLiteral(" \u2026");
            last.rect.setWidth(std::min(width, metrics.horizontalAdvance(marked)));
            last.shown = fittedText(marked, last.rect, font, Qt::AlignLeft).shown;
            break;
        }
        const QRectF rect(left, top, std::min(width, metrics.horizontalAdvance(row.shown)), metrics.height());
        placed.append({fittedText(row.shown, rect, font, Qt::AlignLeft), row.color, font});
        free = rect.bottom();
    }
    return placed;
}

} // namespace chart
