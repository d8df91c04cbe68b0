#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QWidget;

// A text as a widget drew it: the text of one drawn run and the box its glyphs' ink covers, in
// the widget's pixels. A run of blanks has no ink and an empty box.
struct DrawnText
{
    QString text;
    QRectF ink;
};

// Every text run the widget draws when it paints itself as it is now, in the order drawn.
QList<DrawnText> textsDrawnBy(QWidget& widget);
// The first two drawn texts whose ink shares a pixel, as "a / b"; empty when none do.
QString firstInkOverlap(const QList<DrawnText>& texts);
