/*
 * Works out where windows go so that they lie on a screen. The rectangle functions are plain
 * arithmetic, each built on the one before; the last two functions tie them to the real screens
 * and to a window.
 */
#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

QRect movedInside(const QRect& rect, const QRect& area)
{
    // Left plus width is used because QRect::right() is one less. In an area from 0 to 1920, a 400
    // wide rectangle at 1800 moves to 1520. The outer max lets the left edge win when the
    // rectangle is too wide.
    const int left = std::max(area.left(), std::min(rect.left(), area.left() + area.width() - rect.width()));
    const int top = std::max(area.top(), std::min(rect.top(), area.top() + area.height() - rect.height()));
    return {QPoint(left, top), rect.size()};
}

QRect keptInside(const QRect& rect, const QRect& area)
{
    // Cutting comes first, so that the move can then fit the whole rectangle.
    return movedInside(QRect(rect.topLeft(), rect.size().boundedTo(area.size())), area);
}

QRect placedOnScreens(const QRect& stored, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return stored;
    // The first screen in the list that is touched counts, not the one with the largest overlap.
    const auto seen = std::find_if(screens.cbegin(), screens.cend(),
        [&stored](const QRect& screen) { return screen.intersects(stored); });
    if (seen == screens.cend())
        return keptInside(stored, screens.first());
    // Larger than its screen (a smaller one than last time), it is fitted to it.
    const bool fits = stored.width() <= seen->width() && stored.height() <= seen->height();
    // A rectangle that fits by size stays put even if part of it hangs over the edge.
    return fits ? stored : keptInside(stored, *seen);
}

QList<QRect> availableScreenAreas()
{
    QList<QRect> screens;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        screens.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen())
            screens.append(screen->availableGeometry());
    }
    return screens;
}

void placeOnScreen(QWidget& window, const QRect& stored)
{
    // The size is raised to the minimum before placing, so that the position is worked out for the
    // size the window will really have.
    const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
    const QRect placed
        = placedOnScreens(QRect(stored.topLeft(), stored.size().expandedTo(least)), availableScreenAreas());
    window.move(placed.topLeft());
    window.resize(placed.size());
}

} // namespace ui
