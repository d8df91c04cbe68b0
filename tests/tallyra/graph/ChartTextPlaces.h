#pragma once

#include <QFont>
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
    // Where its glyphs stand: the text without the blanks around it, as high as the font's ascent.
    QRectF ink;
};

// Tick labels, margin texts, notes, marker labels, legend rows and setting lines.
QList<ChartTextPlace> chartTextPlaces(const chart::ChartWidget& widget);
// The same with the titles and the axis labels that are drawn.
QList<ChartTextPlace> chartTextPlacesWithTitles(const chart::ChartWidget& widget);
// The first two texts whose rectangles meet, as "a / b"; empty when none do. Margin texts at the
// least readable size stand on their lines over each other, as the chart draws them.
QString firstOverlap(const QList<ChartTextPlace>& places);
// The first two texts whose glyphs run into each other, as "a / b"; empty when none do. Margin
// texts at the least readable size stand on their lines over each other, as the chart draws them.
QString firstInkOverlap(const QList<ChartTextPlace>& places);
// The first text whose glyphs leave the area or are wider than its rectangle; empty when none is.
QString firstCut(const QList<ChartTextPlace>& places, const QRectF& area);

// The ink of a text written from its top left corner: the blanks around it hold none.
QRectF textInk(const QString& text, const QFont& font, QPointF topLeft);
// Whether two inks run into each other: a pixel of touching is none.
bool inksMeet(const QRectF& a, const QRectF& b);
