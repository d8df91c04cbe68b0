/*
 * Chooses which major ticks of the x and y axes carry a text, and where each text stands. Both
 * axes first build a label for every major tick, measured in the axis font, and then thin the list
 * with ever wider strides until neighbours no longer collide. The axes differ only in the placing
 * function, the gap and the direction they hand to these shared steps.
 */
#include "AxisLabels.h"

#include "ChartLayout.h"

#include <QFontMetricsF>

#include <cmath>
#include <functional>

namespace chart {
namespace axislabels {

using Place = std::function<QRectF(double value, const QString& text)>;

// The place function is called before this returns, so callers may pass a lambda that captures
// their locals by reference.
QList<TickLabel> allLabels(const AxisScale& axis, const Place& place)
{
    QList<TickLabel> labels;
    for (const double value : axis.majorTicks()) {
        const QString text = axis.label(value);
        labels.append({value, text, place(value, text)});
    }
    return labels;
}

// Labels kept at every stride-th tick; gap is the least free space between two of them.
QList<TickLabel> everyNth(const QList<TickLabel>& labels, const AxisScale& axis, qint64 stride, double gap,
    bool horizontal, bool& fits)
{
    QList<TickLabel> kept;
    fits = true;
    for (const TickLabel& label : labels) {
        // Counts ticks from the value 0, not from the first label, so the kept ones are round
        // multiples. With major 0.5 and stride 2, 1.0 is tick 2 and stays, 1.5 is tick 3 and goes.
        // Rounding absorbs floating-point error in the division.
        if (std::llround(label.value / axis.major) % stride != 0)
            continue;
        if (!kept.isEmpty()) {
            const QRectF& before = kept.back().rect;
            // Grown on both sides, so the test holds whichever way the pixels run along the axis.
            // Rectangles that merely touch do not intersect.
            const QRectF grown
                = horizontal ? before.adjusted(-gap, 0, gap, 0) : before.adjusted(0, -gap, 0, gap);
            fits = fits && !grown.intersects(label.rect);
        }
        kept.append(label);
    }
    return kept;
}

QList<TickLabel> thinned(const QList<TickLabel>& labels, const AxisScale& axis, double gap, bool horizontal)
{
    // 1, 2, 5, 10, 20, 50 ... ticks apart, as far as there are ticks to leave out.
    constexpr qint64 Steps[] = {1, 2, 5};
    // Twelve labels allow the powers 1, 10 and 100, thus strides up to 500. An empty list never
    // enters the loop.
    for (qint64 power = 1; power <= labels.size() * 10; power *= 10) {
        for (const qint64 step : Steps) {
            bool fits = false;
            QList<TickLabel> kept = everyNth(labels, axis, step * power, gap, horizontal, fits);
            if (fits)
                return kept;
        }
    }
    return labels.isEmpty() ? labels : QList<TickLabel> {labels.front()};
}

} // namespace axislabels

QList<TickLabel> xTickLabels(const ChartLayout& layout)
{
    const QFontMetricsF metrics(layout.fonts().axis);
    const double top = layout.xTickLabelTop();
    // Under the area's bottom they would be cut: a chart too low for them shows none.
    if (top + metrics.height() > layout.area().bottom())
        return {};
    const QList<TickLabel> labels
        = axislabels::allLabels(layout.axes().x, [&](double value, const QString& text) {
              const double width = metrics.horizontalAdvance(text);
              // Centred on its tick: a text 30 wide at pixel 100 spans 85 to 115.
              return QRectF(layout.xToPixel(value) - width / 2.0, top, width, metrics.lineSpacing());
          });
    return axislabels::thinned(labels, layout.axes().x, metrics.horizontalAdvance(QLatin1Char(' ')), true);
}

QList<TickLabel> yTickLabels(const ChartLayout& layout)
{
    const QFontMetricsF metrics(layout.fonts().axis);
    // The shared right edge of all y labels, 2 pixels clear of the tick marks.
    const double right = layout.plot().left() - ChartLayout::TickLength - 2.0;
    const QList<TickLabel> labels
        = axislabels::allLabels(layout.axes().y, [&](double value, const QString& text) {
              const double width = metrics.horizontalAdvance(text);
              const double height = metrics.lineSpacing();
              return QRectF(right - width, layout.yToPixel(value) - height / 2.0, width, height);
          });
    // With a gap of 0 stacked labels may touch but not overlap.
    return axislabels::thinned(labels, layout.axes().y, 0.0, false);
}

} // namespace chart
