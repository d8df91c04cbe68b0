#pragma once

#include "ChartScale.h"
#include "ChartTextSize.h"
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

// Where each part of the chart goes inside an area (in layout pixels), and the conversion
// between graph values and pixels of the plot area, laid out whole in one pass for the area:
// the plot keeps at least half the area's width and half its height, and the titles, the axis
// texts, the right margin's reserve and rows, the legend and the setting rows share the rest.
// A setting row too wide for its box goes on in further rows at its column boundaries. Where
// they do not fit at their normal sizes, all of them shrink together (textPixels) down to the
// rules' floor, and the legend flows into columns across the area; at the floor the setting rows
// stand in columns side by side, then the plot gives up space down to the rules' least share.
// The texts inside the plot (the marker labels, the lines' texts and the graph notes) are held
// whole as well; at the floor the notes give up their own larger size before any of them goes.
// Only then, in an area too small for them, rows are left out: the setting rows from the last,
// then the legend rows, and the last row shown ends in "…"; then the subtitle, the x axis label
// and the title; a text inside the plot with no room there is shortened or left out.
class ChartLayout
{
public:
    // Blank space around the chart's parts at the normal text size, and the length of an axis
    // tick, in layout pixels.
    static constexpr double Pad = 8.0;
    static constexpr double TickLength = 4.0;

    ChartLayout(const ChartModel& model, const QRectF& area, const LayoutRules& rules = ScreenRules);

    const ChartAxes& axes() const { return axes_; }
    const ChartFonts& fonts() const { return fonts_; }
    // The text font's size the chart is laid out at, and the blank space between parts at it.
    int textPixels() const { return fonts_.text.pixelSize(); }
    // The graph notes' font: their own share of the text size (the chart's annotation size),
    // never below the floor.
    const QFont& noteFont() const { return noteFont_; }
    double pad() const;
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
    // Whether rows had to be left out: the last one shown then ends in "…".
    bool rowsLeftOut() const { return rowsLeftOut_; }

    // The rows under the plot, top to bottom: an empty entry between written ones is an empty
    // row, empty entries after the last written one are not shown.
    const QStringList& legendRows() const { return legendRows_; }
    const QStringList& settingRows() const { return settingRows_; }
    // The setting rows' texts as drawn, across the area inside its padding, a row too wide going
    // on in further rows, in as many columns side by side as the layout gave them.
    QList<RowText> settingTexts() const;
    // The legend rows' texts as drawn, right of their line samples, in as many columns as the
    // layout gave the legend (row by row, left to right), under the plot or, where a column is
    // too narrow there, from the area's padding; a text too long ends in "…".
    QList<RowText> legendTexts() const;
    // The width of a legend row's line sample and the gap after it, at the text size laid out:
    // blank space, they shrink with the texts.
    double legendSampleWidth() const;
    double legendSampleGap() const;

    double xToPixel(double x) const;
    double yToPixel(double y) const;
    double pixelToX(double pixel) const;
    double pixelToY(double pixel) const;

private:
    struct Texts
    {
        QString title;
        QString subtitle;
        QString xLabel;
        QString yLabel;
        QString reserve;
        // Every row was left out: the last text shown under the titles ends in "…".
        bool leftOutMark = false;
    };

    void arrange(
        const ChartModel& model, const Texts& texts, int textPixels, int legendColumns, int settingColumns);
    bool wholeFits(const ChartModel& model, bool withPlotTexts);
    bool plotTextsFit(const ChartModel& model);
    bool keepsShareOfHeight() const;
    double legendLeft() const;
    int legendColumnsAcross() const;
    int settingColumnsAcross() const;
    double settingColumnWidth() const;
    double settingColumnGap() const;
    qsizetype settingLinesPerColumn() const;
    double legendColumnWidth() const;
    double tickLabelGap() const;

    ChartAxes axes_;
    QRectF area_;
    LayoutRules rules_;
    // The least share of the area each way the plot keeps in the arrangement tried.
    double plotShare_ = HalfPlotShare;
    ChartFonts fonts_;
    // The notes' size in percent of the text size.
    int noteShare_ = 100;
    QFont noteFont_;
    QStringList allLegendRows_;
    QStringList allSettingRows_;
    int legendColumns_ = 1;
    int settingColumns_ = 1;
    bool rowsLeftOut_ = false;
    QRectF plot_;
    double titleTop_ = 0.0;
    double subtitleTop_ = 0.0;
    double xLabelTop_ = 0.0;
    double legendTop_ = 0.0;
    double settingLinesTop_ = 0.0;
    QStringList legendRows_;
    QStringList settingRows_;
    // The setting rows as they stand in their columns' width.
    QStringList settingLines_;
    PlacedTitle title_;
    PlacedTitle subtitle_;
    PlacedTitle xLabel_;
    PlacedTitle yLabel_;
};

} // namespace chart
