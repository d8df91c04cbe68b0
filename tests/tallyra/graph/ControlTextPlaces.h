#pragma once

#include "ChartTextPlaces.h"

namespace sondrel {
class Plot;
}

// A text a trace-view control shows now, drawn on one of its picture boxes or a label's caption:
// its rectangle in the control's pixels, and the part of its box that the control shows.
struct ControlTextPlace
{
    ChartTextPlace place;
    QRectF shownBox;
    QString box;
    // Filled boxes drawn on the same box after the text, which paint over it.
    QList<QRectF> paintedOver;
};

QList<ControlTextPlace> controlTextPlaces(const sondrel::Plot& plot);
// The first text that does not lie whole inside the shown part of its box, as "box: text";
// empty when none does.
QString firstCut(const QList<ControlTextPlace>& texts);
// The first text that another text of its box, or a filled box drawn after it, runs into, as
// "box: a / b"; empty when none does.
QString firstCovered(const QList<ControlTextPlace>& texts);
