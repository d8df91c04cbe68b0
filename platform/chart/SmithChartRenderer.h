#pragma once

#include <QRectF>

class QPainter;

namespace chart {

class SmithChartModel;

// Draws a Smith chart model into any painter and rectangle, laid out as on a 96 dpi screen and
// scaled to the device (as ChartRenderer): the constant-resistance circles and constant-
// reactance arcs, each subset's points joined in order (a null point breaks the line, points far
// outside are clipped), the graph annotations' symbols and texts, the legend lines, the titles
// and the footer lines in three columns.
class SmithChartRenderer
{
public:
    explicit SmithChartRenderer(const SmithChartModel& model)
        : model_(model)
    {
    }

    void render(QPainter& painter, const QRectF& rect) const;

private:
    const SmithChartModel& model_;
};

// Draws the symbol of a code (SmithSymbol) centred on a point; nothing for code 0.
void paintSmithSymbol(QPainter& painter, int code, QPointF centre, double size, const QColor& color);

} // namespace chart
