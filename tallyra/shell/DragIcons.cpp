/*
 * Paints the two drag pictures in code, a green plus for an allowed drop and a red cross for a
 * refused one, and keeps them for later calls.
 */
#include "DragIcons.h"

#include <QPainter>

namespace {

constexpr int IconSize = 32;

QPixmap drawIcon(bool allowed)
{
    QPixmap icon(IconSize, IconSize);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(allowed ? QColor(0, 128, 0) : QColor(192, 0, 0), 3));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(4, 4, IconSize - 8, IconSize - 8));
    if (allowed) {
        painter.drawLine(IconSize / 2, 9, IconSize / 2, IconSize - 9);
        painter.drawLine(9, IconSize / 2, IconSize - 9, IconSize / 2);
    } else {
        painter.drawLine(9, 9, IconSize - 9, IconSize - 9);
        painter.drawLine(IconSize - 9, 9, 9, IconSize - 9);
    }
    return icon;
}

} // namespace

QPixmap imlDragIcons(int picture)
{
    // Painted on the first call, not at program load, because a QPixmap needs the application
    // object to exist. Any picture number other than 2 gets the allowed one.
    static const QPixmap allowed = drawIcon(true);
    static const QPixmap refused = drawIcon(false);
    return picture == 2 ? refused : allowed;
}
