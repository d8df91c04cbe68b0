#pragma once

#include "AnnotationPlaces.h"
#include "ChartTextSize.h"
#include "ColumnRows.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <optional>

namespace chart {

class SmithChartModel;

// Where each part of a Smith chart goes inside an area (in layout pixels): titles at the top,
// footer lines at the bottom, the legend at the right of the chart circle, between the titles
// and the footer; and the mapping between normalised impedance (r, x), the reflection plane and
// pixels, zoomed or not. Laid out as the graph's chart is (ChartLayout): the circle keeps at
// least half the area's smaller side, all texts shrink together down to the floor where they do
// not fit, a footer row too wide goes on in further rows at its column boundaries, at the floor
// the circle gives up space down to the rules' least share, and only then rows and legend lines
// are left out, the last one shown ending in "…".
class SmithChartLayout
{
public:
    SmithChartLayout(
        const SmithChartModel& model, const QRectF& area, const LayoutRules& rules = ScreenRules);

    const QRectF& area() const { return area_; }
    // The square the reflection plane's view fills; the unit circle when not zoomed.
    const QRectF& plot() const { return plot_; }
    // The titles as shown: left out, the subtitle first, where the circle would get less than
    // its half; the last text shown ends in "…" when every footer row was left out.
    const QString& title() const { return title_; }
    const QString& subtitle() const { return subtitle_; }
    double titleTop() const { return titleTop_; }
    double subtitleTop() const { return subtitleTop_; }
    const QRectF& legend() const { return legend_; }
    double footerTop() const { return footerTop_; }
    double rowHeight() const;
    const ChartFonts& fonts() const { return fonts_; }
    const QStringList& footerRows() const { return footerRows_; }
    // The footer rows' texts as drawn, across the area inside its padding.
    QList<RowText> footerTexts() const;
    // The legend lines shown, top to bottom (blank ones keep their place).
    int legendRows() const { return legendRows_; }
    const QFont& legendFont() const { return legendFont_; }
    // The legend lines' texts as drawn right of their symbols, shortened to the legend's width.
    QList<RowText> legendTexts() const;
    double legendRowHeight() const;
    // The graph annotations' texts beside their symbols; one that would meet another stands
    // under it, or beside it where the circle ends; one with no room left of the legend goes.
    QList<PlacedNote> noteTexts(const SmithChartModel& model) const;
    // The size of a graph annotation's symbol.
    static constexpr double SymbolSize = 9.0;

    QPointF reflectionToPixel(QPointF gamma) const;
    QPointF pixelToReflection(QPointF pixel) const;
    // Pixel of an impedance point; nullopt where it has no finite place.
    std::optional<QPointF> impedanceToPixel(double r, double x) const;
    // The unit circle (|reflection| = 1) in pixels.
    QRectF chartCircle() const;

private:
    void arrange(const SmithChartModel& model, int textPixels, qsizetype legendLines);
    bool wholeFits() const;
    double pad() const;
    // The least side the circle keeps in the arrangement tried.
    double leastSide() const;

    ChartFonts fonts_;
    QRectF area_;
    LayoutRules rules_;
    double plotShare_ = HalfPlotShare;
    QRectF plot_;
    QRectF view_;
    QRectF legend_;
    double titleTop_ = 0.0;
    double subtitleTop_ = 0.0;
    double titlesBottom_ = 0.0;
    double footerTop_ = 0.0;
    int legendRows_ = 0;
    QStringList footerRows_;
    // The footer rows as they stand across the area.
    QStringList footerLines_;
    QString title_;
    QString subtitle_;
    QStringList legendTextsFull_;
    QFont legendFont_;
};

// The reflection coefficient of a normalised impedance: (z - 1) / (z + 1).
std::optional<QPointF> reflectionOf(double r, double x);

} // namespace chart
