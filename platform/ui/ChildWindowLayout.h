#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QMdiArea;
class QMenu;

// The arrangements of the client area's child windows that the Window menu offers beside
// the cascade.
namespace childlayout {

enum class Tiling
{
    Stacked, // top to bottom at full width
    SideBySide // left to right at full height
};

// count rectangles dividing the area. The last one takes the pixels the division leaves.
QList<QRect> tiles(const QRect& area, int count, Tiling tiling);

// Positions for count minimised windows of the given size, left to right along the bottom
// edge, wrapping upwards when a row is full.
QList<QPoint> iconRow(const QRect& area, QSize iconSize, int count);

// The same, applied to the visible child windows of the area.
void tileHorizontally(QMdiArea* area);
void tileVertically(QMdiArea* area);
void arrangeIcons(QMdiArea* area);

// Fills a Window menu: Cascade, Tile Horizontal, Tile Vertical and Arrange Icons, then a list
// of the open child windows, rebuilt each time the menu opens, the active one ticked.
void addWindowMenuEntries(QMenu& window, QMdiArea* area);

} // namespace childlayout
