#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QWidget;

// How the child windows of a client area open and are arranged, the same in every program.
namespace childlayout {

// Puts the widget into the area as a new child window, deleted when closed, whose inside keeps
// the widget's present size, or the largest the area holds, and shows it as showChild does.
QMdiSubWindow* openChild(QMdiArea* area, QWidget* widget);
// The same for a widget whose window is sized as a whole: its frame, title bar and borders
// included, opens at the frame size (or the largest the area holds) and is never made smaller
// than the least one; the inside is what the frame leaves.
QMdiSubWindow* openFramedChild(QMdiArea* area, QWidget* widget, QSize frame, QSize leastFrame);

// Shows a child window of the area at the size it has (raised to its minimum), at the place the
// area gives it and moved inside the area (one larger than the area at its top left corner), and
// makes it the active one. While the active child is maximised the new one opens maximised too,
// its own size kept for the restore. A child already shown is only made active.
void showChild(QMdiArea* area, QMdiSubWindow* child);

// Places for windows of the given sizes, each offset from the one before by the step down and to
// the right, each as large as it is or as the area left of the offset allows; the offsets begin
// again at the area's corner once they pass half the area.
QList<QRect> cascadePlaces(const QRect& area, const QList<QSize>& sizes, int step);

// The visible child windows restored to their opening sizes and cascaded by one title bar, the
// active one last and on top.
void cascade(QMdiArea* area);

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

// The property a tiled child window carries until it is cascaded: a window whose inside wants
// more width than its tile keeps the tile and scrolls, rather than growing over its neighbours.
inline constexpr const char* KeepsTileProperty = "keepsTile";

// The same, applied to the visible child windows of the area.
void tileHorizontally(QMdiArea* area);
void tileVertically(QMdiArea* area);
void arrangeIcons(QMdiArea* area);

// Ctrl+F6 and Ctrl+Shift+F6 activate the next and the previous child window.
void addSwitchKeys(QMdiArea* area);

// Fills a Window menu: Cascade, Tile Horizontal, Tile Vertical and Arrange Icons, then a list
// of the open child windows, rebuilt each time the menu opens, the active one ticked; with the
// switch keys.
void addWindowMenuEntries(QMenu& window, QMdiArea* area);

} // namespace childlayout
