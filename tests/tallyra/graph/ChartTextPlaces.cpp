#include "ChartTextPlaces.h"

#include <AnnotationPlaces.h>
#include <AxisLabels.h>
#include <ChartLayout.h>
#include <ChartRenderer.h>
#include <ChartWidget.h>

QList<ChartTextPlace> chartTextPlaces(const chart::ChartWidget& widget)
{
    const double scale = chart::ChartRenderer::scaleFor(&widget);
    const chart::ChartLayout layout(
        widget.model(), QRectF(0.0, 0.0, widget.width() / scale, widget.height() / scale));
    QList<ChartTextPlace> places;
    for (const chart::TickLabel& label : chart::xTickLabels(layout) + chart::yTickLabels(layout))
        places.append({label.text, label.rect});
    for (const chart::PlacedNote& note : chart::marginTexts(widget.model(), layout)
            + chart::graphNotes(widget.model(), layout) + chart::verticalLineLabels(widget.model(), layout))
        places.append({note.text.shown, note.text.rect});
    for (const chart::RowText& text : layout.settingTexts())
        places.append({text.shown, text.rect});
    return places;
}

QString firstOverlap(const QList<ChartTextPlace>& places)
{
    for (qsizetype i = 0; i < places.size(); ++i) {
        for (qsizetype j = i + 1; j < places.size(); ++j) {
            if (places[i].rect.intersects(places[j].rect))
                return places[i].text + QStringLiteral(" / ") + places[j].text;
        }
    }
    return {};
}
