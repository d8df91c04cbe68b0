#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace ui {

// The rectangle moved so that all of it lies in the area; one larger than the area goes to the
// area's top left corner.
QRect movedInside(const QRect& rect, const QRect& area);

// The same, cut where it is larger than the area.
QRect keptInside(const QRect& rect, const QRect& area);

// A stored window rectangle as it opens among the given screens: kept where it meets one of them
// and fits it, fitted into that screen when it is larger, else moved inside the first (another
// monitor may have held it last time).
QRect placedOnScreens(const QRect& stored, const QList<QRect>& screens);

// The available areas of the screens, the primary screen's first.
QList<QRect> availableScreenAreas();

// Moves and sizes a top-level window to a stored place (the frame's position and the inner size,
// as move and resize take them), on a present screen and at least at the window's minimum size.
void placeOnScreen(QWidget& window, const QRect& stored);

} // namespace ui
