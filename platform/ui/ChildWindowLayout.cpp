#include "ChildWindowLayout.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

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

void addWindowMenuEntries(QMenu& window, QMdiArea* area)
{
    QObject::connect(window.addAction(QStringLiteral("&Cascade")), &QAction::triggered, area,
        &QMdiArea::cascadeSubWindows);
    QObject::connect(window.addAction(QStringLiteral("Tile &Horizontal")), &QAction::triggered, area,
        [area] { tileHorizontally(area); });
    QObject::connect(window.addAction(QStringLiteral("Tile &Vertical")), &QAction::triggered, area,
        [area] { tileVertically(area); });
    QObject::connect(window.addAction(QStringLiteral("&Arrange Icons")), &QAction::triggered, area,
        [area] { arrangeIcons(area); });
    QAction* windowList = window.addSeparator();
    QMenu* menu = &window;
    QObject::connect(menu, &QMenu::aboutToShow, area, [menu, area, windowList] {
        const QList<QAction*> actions = menu->actions();
        for (qsizetype i = actions.indexOf(windowList) + 1; i < actions.size(); ++i)
            delete actions[i];
        const QList<QMdiSubWindow*> children = area->subWindowList();
        windowList->setVisible(!children.isEmpty());
        for (int i = 0; i < children.size(); ++i) {
            QMdiSubWindow* child = children[i];
            QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(child->windowTitle()));
            entry->setCheckable(true);
            entry->setChecked(child == area->activeSubWindow());
            QObject::connect(
                entry, &QAction::triggered, area, [area, child] { area->setActiveSubWindow(child); });
        }
    });
}

} // namespace childlayout
