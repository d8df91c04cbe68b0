/*
 * Paints the two marker pictures in memory and puts them into one QIcon as its Off and On states,
 * so a checkable button swaps them by itself.
 */
#include "MarkerToggleIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace markertoggle {

namespace {

// A marker as the graph draws one: a downward triangle on a stem.
QPixmap markerPicture(bool on)
{
    QPixmap picture(Size);
    // A new QPixmap has undefined content, so it is cleared before anything is painted.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = on ? QColor(Qt::red) : QColor(Qt::darkGray);
    painter.setPen(QPen(colour, 1.5));
    painter.setBrush(on ? QBrush(colour) : QBrush(Qt::NoBrush));
    QPainterPath triangle;
    triangle.moveTo(2, 2);
    triangle.lineTo(14, 2);
    triangle.lineTo(8, 10);
    triangle.closeSubpath();
    painter.drawPath(triangle);
    // The stem starts at the triangle's tip (8, 10) and ends inside the 16-pixel square.
    painter.drawLine(QPointF(8, 10), QPointF(8, 15));
    return picture;
}

} // namespace

QIcon icon()
{
    QIcon icon;
    icon.addPixmap(markerPicture(false), QIcon::Normal, QIcon::Off);
    icon.addPixmap(markerPicture(true), QIcon::Normal, QIcon::On);
    return icon;
}

} // namespace markertoggle
