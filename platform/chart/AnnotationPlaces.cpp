#include "AnnotationPlaces.h"

#include "ChartColor.h"
#include "ChartLayout.h"
#include "ChartModel.h"
#include "ChartProperties.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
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

// A right-margin text as it would be drawn on its line, and the pixels its glyphs would cover.
struct MarginRow
{
    int line;
    PlacedNote note;
    QRect ink;
};

// The pixels a note's glyphs cover, drawn left-aligned and centred upright in its rectangle as
// the annotation painter draws it; an empty rectangle for a text of blanks.
QRect inkOf(const RowText& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    const double baseline
        = text.rect.top() + (text.rect.height() - metrics.height()) / 2.0 + metrics.ascent();
    QPainterPath glyphs;
    glyphs.addText(text.rect.left(), baseline, font, text.shown);
    return glyphs.isEmpty() ? QRect() : glyphs.boundingRect().toAlignedRect();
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
        const QRectF rect(left, plot.top() + annotationplaces::LabelGap, width, layout.rowHeight());
        // A plot lower than a label shows none: it would stand on the axis texts below.
        if (rect.bottom() > plot.bottom())
            continue;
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
    const QFont& font = layout.fonts().margin;
    const double rowHeight = layout.rowHeight();
    const double left = layout.rightMarginLeft();
    const double width = std::max(0.0, layout.area().right() - left);
    QList<annotationplaces::MarginRow> rows;
    for (auto entry = positions.constBegin(); entry != positions.constEnd(); ++entry) {
        const double y = entry.value().toDouble();
        const QString text = texts.value(entry.key()).toString();
        if (!withinAxis(y, layout.axes().y) || !isMarginText(text))
            continue;
        // The blanks that pad the margin's columns show nothing and are not shortened.
        QString shown = text.mid(annotationplaces::MarginPrefix.size());
        while (shown.endsWith(u' '))
            shown.chop(1);
        const QRectF rect(left, layout.yToPixel(y) - rowHeight / 2.0,
            std::min(width, QFontMetricsF(font).horizontalAdvance(shown)), rowHeight);
        const RowText row = fittedText(shown, rect, font, Qt::AlignLeft);
        rows.append({entry.key(), {row, colorFromBgr(colors.value(entry.key(), 0).toInt()), font},
            annotationplaces::inkOf(row, font)});
    }

    // In a low plot the rows of the margin come close. A row is left out only where its glyphs
    // would share pixels with those of a row above that stays; rows whose boxes merely touch all
    // stay. A label (a text ending in a colon) and the text on the line under it, its value, stay
    // or go together: a label is never shown without its value.
    QList<QRect> inks;
    for (qsizetype first = 0; first < rows.size();) {
        qsizetype end = first + 1;
        if (rows[first].note.text.full.endsWith(u':') && end < rows.size()
            && rows[end].line == rows[first].line + 1)
            ++end;
        QList<QRect> withThese = inks;
        bool fits = true;
        for (qsizetype k = first; k < end && fits; ++k) {
            const QRect& ink = rows[k].ink;
            fits = std::none_of(withThese.cbegin(), withThese.cend(),
                [&ink](const QRect& kept) { return kept.intersects(ink); });
            if (!ink.isEmpty())
                withThese.append(ink);
        }
        if (fits) {
            for (qsizetype k = first; k < end; ++k)
                placed.append(rows[k].note);
            inks = withThese;
        }
        first = end;
    }
    return placed;
}

} // namespace chart
