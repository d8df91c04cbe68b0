/*
 * Draws the download tree's 16 by 16 icons in code. Download_Tree_Image turns an index into a
 * shape, an open or closed state and a mark; drawImage paints the shape first and the mark last,
 * so the mark lies on top. Icons are drawn anew on each call.
 */
#include "DownloadImages.h"

#include "DownloadTree.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int Side = 16;

enum class Mark
{
    None,
    Tick,
    Dot,
};

// A trace: a sheet with a tick when selected. A day: a folder, open while expanded, with no
// mark, a tick (all) or a dot (some).
QPixmap drawImage(bool day, bool open, Mark mark)
{
    QPixmap pixmap(Side, Side);
    // A new pixmap starts with undefined contents, so it has to be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    if (day) {
        painter.setBrush(QColor(240, 200, 90));
        painter.drawRect(1, 4, 13, 10);
        painter.drawRect(1, 2, 6, 2);
        if (open) {
            painter.setBrush(QColor(250, 225, 140));
            painter.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(13, 14), QPoint(1, 14)}));
        }
    } else {
        painter.setBrush(Qt::white);
        painter.drawRect(2, 1, 11, 14);
    }
    painter.setPen(QPen(QColor(0, 128, 0), 2));
    if (mark == Mark::Tick) {
        painter.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
    } else if (mark == Mark::Dot) {
        painter.setBrush(QColor(0, 128, 0));
        painter.drawEllipse(QPoint(8, 9), 2, 2);
    }
    return pixmap;
}

} // namespace

QIcon Download_Tree_Image(int index)
{
    using namespace DownloadImage;
    // Indexes above 7 are collapsed days: 9 becomes 6, DayAll, drawn closed. An index with no
    // picture, such as 3 or 11, ends in an empty icon.
    const bool collapsed = index > DaySome;
    switch (collapsed ? index - CollapsedOffset : index) {
    case EntryClear:
        return QIcon(drawImage(false, false, Mark::None));
    case EntrySelected:
        return QIcon(drawImage(false, false, Mark::Tick));
    case DayNone:
        return QIcon(drawImage(true, !collapsed, Mark::None));
    case DayAll:
        return QIcon(drawImage(true, !collapsed, Mark::Tick));
    case DaySome:
        return QIcon(drawImage(true, !collapsed, Mark::Dot));
    default:
        return {};
    }
}
