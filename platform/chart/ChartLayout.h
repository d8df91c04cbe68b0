#pragma once

#include "ChartScale.h"
#include "ColumnRows.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QStringList>

namespace chart {

class ChartModel;

// A title or axis label as drawn; an empty text when it is left out.
struct PlacedTitle
{
    QString text;
    QRectF rect;
};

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
// between graph values and pixels of the plot area. In an area too small for every part, texts
// are left out whole rather than drawn over each other or cut: the setting rows from the last,
// the legend rows from the last, the subtitle, the x axis label, the title; a title or label
// wider than its place is left out too.
class ChartLayout
{
public:
    // Blank space around the chart's parts, and the length of an axis tick, in layout pixels.
    static constexpr double Pad = 8.0;
    static constexpr double TickLength = 4.0;
    // The plot's height that the texts around it leave at least, while any of them can go.
    static constexpr double MinPlotHeight = 40.0;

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
    const PlacedTitle& title() const { return title_; }
    const PlacedTitle& subtitle() const { return subtitle_; }
    const PlacedTitle& xLabel() const { return xLabel_; }
    // The y axis label's rectangle is the one it covers, written upward beside the plot.
    const PlacedTitle& yLabel() const { return yLabel_; }
    double settingLinesTop() const { return settingLinesTop_; }
    double rowHeight() const;
    double rightMarginLeft() const;

    // The rows under the plot, top to bottom: an empty entry between written ones is an empty
    // row, empty entries after the last written one are not shown.
    const QStringList& legendRows() const { return legendRows_; }
    const QStringList& settingRows() const { return settingRows_; }
    // The setting rows' texts as drawn, across the area inside its padding.
    QList<RowText> settingTexts() const;
    // The legend rows' texts as drawn, one a row, right of their line samples up to the area's
    // padding; a row too long ends in "…".
    QList<RowText> legendTexts() const;
    // The width of a legend row's line sample and the gap after it.
    static constexpr double LegendSampleWidth = 24.0;
    static constexpr double LegendSampleGap = 6.0;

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
    PlacedTitle title_;
    PlacedTitle subtitle_;
    PlacedTitle xLabel_;
    PlacedTitle yLabel_;
};

} // namespace chart
