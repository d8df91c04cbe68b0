#pragma once

#include <QList>
#include <QRectF>
#include <QString>

namespace chart {
class ChartWidget;
}

// The texts a chart widget draws now, with their rectangles in layout pixels.
struct ChartTextPlace
{
    QString text;
    QRectF rect;
};

// Tick labels, margin texts, notes, marker labels and setting lines.
QList<ChartTextPlace> chartTextPlaces(const chart::ChartWidget& widget);
// The first two texts whose rectangles meet, as "a / b"; empty when none do.
QString firstOverlap(const QList<ChartTextPlace>& places);
