#pragma once

#include "FontChoice.h"

#include <QPointF>
#include <QRectF>
#include <QString>

namespace picturebox {

enum class DrawStyle : quint8
{
    Solid = 0,
    Dash = 1,
    Dot = 2
};
enum class FillStyle
{
    Solid = 0,
    Transparent = 1
};

// One thing drawn on a picture box, in the box's user units at the time it was drawn, with
// everything needed to paint it again.
struct Primitive
{
    enum class Kind : quint8
    {
        Line,
        Box,
        FilledBox,
        Circle,
        Point,
        Text
    };

    Kind kind = Kind::Line;
    QPointF from; // line start, box corner, circle centre, point, text's top left
    QPointF to; // line end, opposite box corner
    double radius = 0.0; // circle, in units of the x axis
    qint32 color = 0; // line, outline or text colour (0x00BBGGRR)
    bool filled = false; // box outline or circle filled with fillColor
    qint32 fillColor = 0;
    DrawStyle drawStyle = DrawStyle::Solid;
    int drawWidth = 1; // pixels
    FontChoice font; // text only
    QString text;
    bool persistent = true; // drawn while AutoRedraw was on
    // The box's user scale (left, top, width, height) when it was drawn: a later change of scale
    // moves only what is drawn after it, as on a real picture box.
    QRectF scale;
};

} // namespace picturebox
