/*
 * Works out where the texts of a chart widget stand, so that tests can look for texts that collide
 * or are cut off. Each collecting function builds a layout from the widget's model and size, then
 * turns its labels, notes and rows into places: the rectangle given by the layout, and the ink the
 * glyphs cover in it once aligned. The check functions take such a list and answer with the first
 * offending text or pair, or with an empty string.
 */
#include "ChartTextPlaces.h"

#include <QFontMetricsF>

#include <AnnotationPlaces.h>
#include <AxisLabels.h>
#include <ChartLayout.h>
#include <ChartRenderer.h>
#include <ChartWidget.h>
#include <algorithm>
#include <functional>

namespace {

// Widget pixels are divided by the renderer's scale to get layout pixels: a widget 800 wide at
// scale 2 is laid out 400 wide.
chart::ChartLayout layoutOf(const chart::ChartWidget& widget)
{
    const double scale = chart::ChartRenderer::scaleFor(&widget);
    return chart::ChartLayout(
        widget.model(), QRectF(0.0, 0.0, widget.width() / scale, widget.height() / scale));
}

// The place of a text drawn into a rectangle with the alignment, as the renderer draws it.
ChartTextPlace placeIn(const QString& text, const QRectF& rect, const QFont& font, Qt::Alignment alignment)
{
    const QFontMetricsF metrics(font);
    // A line's trailing blanks take no part in its alignment.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    // The width still counts leading blanks, so right-aligned ink ends at the rectangle's edge.
    // With a rectangle from 100 to 200 and a width of 30, left becomes 170.
    const double width = metrics.horizontalAdvance(text.left(end));
    double left = rect.left();
    if (alignment & Qt::AlignRight)
        left = rect.right() - width;
    else if (alignment & Qt::AlignHCenter)
        left = rect.center().x() - width / 2.0;
    double top = rect.top();
    if (alignment & Qt::AlignBottom)
        top = rect.bottom() - metrics.height();
    else if (alignment & Qt::AlignVCenter)
        top = rect.center().y() - metrics.height() / 2.0;
    return {text, rect, textInk(text, font, QPointF(left, top))};
}

QString firstMeeting(const QList<ChartTextPlace>& places,
    const std::function<bool(const ChartTextPlace&, const ChartTextPlace&)>& meet)
{
    for (qsizetype i = 0; i < places.size(); ++i) {
        // Starting after i compares each pair once, and the list order decides which pair is
        // reported.
        for (qsizetype j = i + 1; j < places.size(); ++j) {
            if (meet(places[i], places[j]))
                return places[i].text + QStringLiteral(" / ") + places[j].text;
        }
    }
    return {};
}

} // namespace

QList<ChartTextPlace> chartTextPlaces(const chart::ChartWidget& widget)
{
    const chart::ChartLayout layout = layoutOf(widget);
    QList<ChartTextPlace> places;
    for (const chart::TickLabel& label : chart::xTickLabels(layout))
        places.append(placeIn(label.text, label.rect, layout.fonts().axis, Qt::AlignHCenter | Qt::AlignTop));
    for (const chart::TickLabel& label : chart::yTickLabels(layout))
        places.append(
            placeIn(label.text, label.rect, layout.fonts().axis, Qt::AlignRight | Qt::AlignVCenter));
    for (const chart::PlacedNote& note : chart::marginTexts(widget.model(), layout)
            + chart::graphNotes(widget.model(), layout) + chart::verticalLineLabels(widget.model(), layout)
            + chart::horizontalLineTexts(widget.model(), layout))
        places.append(placeIn(note.text.shown, note.text.rect, note.font, Qt::AlignLeft | Qt::AlignVCenter));
    for (const chart::RowText& text : layout.legendTexts()) {
        // A row without text shows no glyphs, yet its rectangle could still count as an overlap.
        if (!text.shown.isEmpty())
            places.append(
                placeIn(text.shown, text.rect, layout.fonts().text, Qt::AlignLeft | Qt::AlignVCenter));
    }
    for (const chart::RowText& text : layout.settingTexts())
        places.append(placeIn(text.shown, text.rect, layout.fonts().text, text.alignment | Qt::AlignVCenter));
    return places;
}

QList<ChartTextPlace> chartTextPlacesWithTitles(const chart::ChartWidget& widget)
{
    const chart::ChartLayout layout = layoutOf(widget);
    QList<ChartTextPlace> places = chartTextPlaces(widget);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    // The array holds pointers into the layout, so the layout has to outlive the loop below.
    const std::pair<const chart::PlacedTitle*, QFont> titles[] = {{&layout.title(), layout.fonts().title},
        {&layout.subtitle(), layout.fonts().subtitle}, {&layout.xLabel(), layout.fonts().axis}};
    for (const auto& [title, font] : titles) {
        if (!title->text.isEmpty())
            places.append(placeIn(title->text, title->rect, font, centred));
    }
    // The y axis label is written upward: its rectangle is the one it covers.
    if (!layout.yLabel().text.isEmpty())
        places.append({layout.yLabel().text, layout.yLabel().rect, layout.yLabel().rect});
    return places;
}

QString firstOverlap(const QList<ChartTextPlace>& places)
{
    return firstMeeting(
        places, [](const ChartTextPlace& a, const ChartTextPlace& b) { return a.rect.intersects(b.rect); });
}

QString firstInkOverlap(const QList<ChartTextPlace>& places)
{
    return firstMeeting(
        places, [](const ChartTextPlace& a, const ChartTextPlace& b) { return inksMeet(a.ink, b.ink); });
}

QString firstCut(const QList<ChartTextPlace>& places, const QRectF& area)
{
    for (const ChartTextPlace& place : places) {
        // One pixel of slack is allowed: ink 51 wide in a rectangle 50 wide passes, ink 51.5 wide
        // is reported.
        if (!area.adjusted(-1, -1, 1, 1).contains(place.ink) || place.ink.width() > place.rect.width() + 1.0)
            return place.text;
    }
    return {};
}

QRectF textInk(const QString& text, const QFont& font, QPointF topLeft)
{
    const QFontMetricsF metrics(font);
    const QString trimmed = text.trimmed();
    const qsizetype lead = text.indexOf(trimmed);
    // The ink starts after the advance of the leading blanks. A negative index is raised to 0,
    // because left() with a negative length returns the whole text.
    const double start = metrics.horizontalAdvance(text.left(std::max<qsizetype>(lead, 0)));
    return QRectF(topLeft + QPointF(start, 0), QSizeF(metrics.horizontalAdvance(trimmed), metrics.ascent()));
}

bool inksMeet(const QRectF& a, const QRectF& b)
{
    // Each ink loses a pixel on every side, so an overlap has to be more than two pixels deep:
    // inks from 0 to 50 and from 48 to 90 do not meet, but from 47 they do.
    return a.adjusted(1, 1, -1, -1).intersects(b.adjusted(1, 1, -1, -1));
}
