#pragma once

#include <QPixmap>

// The pictures that follow a dragged chart: 1 a drop is allowed here, 2 it is refused.
QPixmap imlDragIcons(int picture);
