#pragma once

#include "ChartScale.h"
#include "ColumnRows.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QStringList>

namespace chart {

class ChartModel;

struct ChartFonts
{
    QFont title;
    QFont subtitle;
    QFont axis;
    QFont text;
    QFont margin; // fixed pitch: the margin texts pad their columns with blanks

    static const ChartFonts& standard();
};

// Where each part of the chart goes inside an area (in layout pixels), and the conversion
// between graph values and pixels of the plot area.
class ChartLayout
{
public:
    // Blank space around the chart's parts, and the length of an axis tick, in layout pixels.
    static constexpr double Pad = 8.0;
    static constexpr double TickLength = 4.0;

    ChartLayout(const ChartModel& model, const QRectF& area);

    const ChartAxes& axes() const { return axes_; }
    const ChartFonts& fonts() const { return ChartFonts::standard(); }
    const QRectF& area() const { return area_; }
    const QRectF& plot() const { return plot_; }
    double titleTop() const { return titleTop_; }
    double subtitleTop() const { return subtitleTop_; }
    double xLabelTop() const { return xLabelTop_; }
    // The top of the x axis' tick labels: clear of the ticks and of the lowest y label.
    double xTickLabelTop() const;
    double legendTop() const { return legendTop_; }
    double settingLinesTop() const { return settingLinesTop_; }
    double rowHeight() const;
    double rightMarginLeft() const;

    // The rows under the plot, top to bottom: an empty entry between written ones is an empty
    // row, empty entries after the last written one are not shown.
    const QStringList& legendRows() const { return legendRows_; }
    const QStringList& settingRows() const { return settingRows_; }
    // The setting rows' texts as drawn, across the area inside its padding.
    QList<RowText> settingTexts() const;

    double xToPixel(double x) const;
    double yToPixel(double y) const;
    double pixelToX(double pixel) const;
    double pixelToY(double pixel) const;

private:
    double tickLabelGap() const;

    ChartAxes axes_;
    QRectF area_;
    QRectF plot_;
    double titleTop_ = 0.0;
    double subtitleTop_ = 0.0;
    double xLabelTop_ = 0.0;
    double legendTop_ = 0.0;
    double settingLinesTop_ = 0.0;
    QStringList legendRows_;
    QStringList settingRows_;
};

} // namespace chart
