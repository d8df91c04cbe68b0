#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

// A text as a widget drew it: the text of one drawn run and the box its glyphs' ink covers, in
// the widget's pixels. A run of blanks has no ink and an empty box.
struct DrawnText
{
    QString text;
    QRectF ink;
    // The font's size in the pixels of the drawing's layout, before the painter scales it.
    int pixelSize = 0;
    // Whether the font is of fixed pitch, as the right margin's is.
    bool fixedPitch = false;
};

// Every text run the widget draws when it paints itself as it is now, in the order drawn.
QList<DrawnText> textsDrawnBy(QWidget& widget);
// Every text run a drawing puts on a device of this size and resolution (dots per inch), such
// as a printed page, in the order drawn; boxes in the device's pixels.
QList<DrawnText> textsDrawnOn(QSize size, int dpi, const std::function<void(QPainter&)>& draw);
// The first two drawn texts whose ink shares a pixel, as "a / b"; empty when none do.
QString firstInkOverlap(const QList<DrawnText>& texts);
