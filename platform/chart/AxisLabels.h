#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace chart {

class ChartLayout;

// One tick label as drawn: its text and its rectangle in layout pixels.
struct TickLabel
{
    double value = 0.0;
    QString text;
    QRectF rect;
};

// The labels of the major ticks that are drawn. When the labels of neighbouring ticks would
// touch, only every second, fifth, tenth, twentieth ... tick (counted from zero, so the labels
// stay on round values) gets one; the ticks and the grid lines all stay. A chart too low for the
// x labels under its plot shows none of them.
QList<TickLabel> xTickLabels(const ChartLayout& layout);
QList<TickLabel> yTickLabels(const ChartLayout& layout);

} // namespace chart
