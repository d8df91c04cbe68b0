#pragma once

#include <QRect>

class QWidget;

namespace ui {

// Puts a top-level window where its frame, the window manager's title bar and borders included,
// covers the rectangle. The frame is known only once the window manager has framed the window:
// until then the inside is sized by the frame windows were given last, and it is sized again
// as soon as the window is framed.
void placeFrame(QWidget& window, const QRect& frame);

// From now on every top-level window of the program lies, frame included, inside the available
// area of its screen whenever it is shown or restored from maximised or minimised, once the
// window manager has framed it. Where the user moves it afterwards stays the user's choice.
void KeepWindowsOnScreen();

} // namespace ui
