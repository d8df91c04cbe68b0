/*
 * Collects the texts that the charts, Smith charts and plot controls showing in a window draw,
 * together with the first cut text and the first overlapped one. windowDrawnTexts passes one
 * result through a helper for each kind of widget, charts first and plot controls last. Each
 * helper adds its texts, but sets a fault only while that field is still empty, so the order of
 * the visits decides which fault is reported.
 */
#include "WindowDrawnTexts.h"

#include "ChartTextPlaces.h"
#include "ControlTextPlaces.h"
#include "DrawnChartTexts.h"

#include <QWidget>

#include <ChartRenderer.h>
#include <ChartWidget.h>
#include <Plot.h>
#include <SmithChartWidget.h>

namespace {

const QString ChartSurface = QStringLiteral("chart");
const QString SmithSurface = QStringLiteral("smith");

// An empty fault must stay empty: the callers take any non-empty string as a fault already found,
// and a bare prefix would hide the later ones.
QString first(const QString& surface, const QString& fault)
{
    return fault.isEmpty() ? QString() : surface + QStringLiteral(": ") + fault;
}

void addChart(WindowDrawnTexts& drawn, const chart::ChartWidget& widget)
{
    const QList<ChartTextPlace> places = chartTextPlacesWithTitles(widget);
    for (const ChartTextPlace& place : places)
        drawn.texts.append({ChartSurface, place.rect.toRect(), place.text});
    // The widget's size is divided by the scale to give an area in the units of the places: 800
    // pixels at a scale of 2 make an area 400 wide.
    const double scale = chart::ChartRenderer::scaleFor(&widget);
    const QRectF area(0.0, 0.0, widget.width() / scale, widget.height() / scale);
    if (drawn.cut.isEmpty())
        drawn.cut = first(ChartSurface, firstCut(places, area));
    if (drawn.overlap.isEmpty())
        drawn.overlap = first(ChartSurface, firstInkOverlap(places));
}

// The Smith chart's texts as its painting draws them, each with the box of its ink.
void addSmith(WindowDrawnTexts& drawn, chart::SmithChartWidget& widget)
{
    const QList<DrawnText> texts = textsDrawnBy(widget);
    for (const DrawnText& text : texts) {
        // A text that leaves no ink has no box to report or to be cut.
        if (text.ink.isEmpty())
            continue;
        drawn.texts.append({SmithSurface, text.ink.toAlignedRect(), text.text});
        // One pixel of slack on each side: in a widget 200 wide, ink from -1 to 201 still counts
        // as whole.
        if (drawn.cut.isEmpty() && !QRectF(widget.rect()).adjusted(-1, -1, 1, 1).contains(text.ink))
            drawn.cut = first(SmithSurface, text.text);
    }
    if (drawn.overlap.isEmpty())
        drawn.overlap = first(SmithSurface, firstInkOverlap(texts));
}

void addControl(WindowDrawnTexts& drawn, const sondrel::Plot& plot)
{
    const QList<ControlTextPlace> places = controlTextPlaces(plot);
    for (const ControlTextPlace& place : places)
        drawn.texts.append({place.box, place.place.rect.toRect(), place.place.text});
    // The control's readers name the box of the text they find.
    if (drawn.cut.isEmpty())
        drawn.cut = firstCut(places);
    if (drawn.overlap.isEmpty())
        drawn.overlap = firstCovered(places);
}

} // namespace

WindowDrawnTexts windowDrawnTexts(const QWidget& window)
{
    WindowDrawnTexts drawn;
    drawn.size = window.size();
    for (const chart::ChartWidget* widget : window.findChildren<chart::ChartWidget*>()) {
        // Visibility is asked relative to the window, so a window not shown itself can still be
        // read, while widgets hidden inside it are skipped.
        if (widget->isVisibleTo(&window))
            addChart(drawn, *widget);
    }
    for (chart::SmithChartWidget* widget : window.findChildren<chart::SmithChartWidget*>()) {
        if (widget->isVisibleTo(&window))
            addSmith(drawn, *widget);
    }
    for (const sondrel::Plot* plot : window.findChildren<sondrel::Plot*>()) {
        if (plot->isVisibleTo(&window))
            addControl(drawn, *plot);
    }
    return drawn;
}
