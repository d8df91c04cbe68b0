#include "ChildWindowLayout.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace childlayout {
namespace {

QList<QMdiSubWindow*> visibleChildren(const QMdiArea* area, bool minimised)
{
    QList<QMdiSubWindow*> children = area->subWindowList();
    children.removeIf([minimised](const QMdiSubWindow* child) {
        return !child->isVisible() || child->isMinimized() != minimised;
    });
    return children;
}

void tile(QMdiArea* area, Tiling tiling)
{
    const QList<QMdiSubWindow*> children = visibleChildren(area, false);
    const QList<QRect> places = tiles(area->viewport()->rect(), int(children.size()), tiling);
    for (qsizetype i = 0; i < children.size(); ++i) {
        children[i]->showNormal();
        children[i]->setGeometry(places[i]);
    }
}

} // namespace

QList<QRect> tiles(const QRect& area, int count, Tiling tiling)
{
    QList<QRect> places;
    if (count <= 0)
        return places;
    const bool stacked = tiling == Tiling::Stacked;
    const int length = stacked ? area.height() : area.width();
    const int step = length / count;
    for (int i = 0; i < count; ++i) {
        const int start = i * step;
        const int size = i == count - 1 ? length - start : step;
        places.append(stacked ? QRect(area.left(), area.top() + start, area.width(), size)
                              : QRect(area.left() + start, area.top(), size, area.height()));
    }
    return places;
}

QList<QPoint> iconRow(const QRect& area, QSize iconSize, int count)
{
    QList<QPoint> places;
    const int perRow = qMax(1, area.width() / qMax(1, iconSize.width()));
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int column = i % perRow;
        places.append(QPoint(
            area.left() + column * iconSize.width(), area.bottom() + 1 - (row + 1) * iconSize.height()));
    }
    return places;
}

void tileHorizontally(QMdiArea* area)
{
    tile(area, Tiling::Stacked);
}

void tileVertically(QMdiArea* area)
{
    tile(area, Tiling::SideBySide);
}

void arrangeIcons(QMdiArea* area)
{
    const QList<QMdiSubWindow*> icons = visibleChildren(area, true);
    if (icons.isEmpty())
        return;
    const QList<QPoint> places = iconRow(area->viewport()->rect(), icons.first()->size(), int(icons.size()));
    for (qsizetype i = 0; i < icons.size(); ++i)
        icons[i]->move(places[i]);
}

} // namespace childlayout
