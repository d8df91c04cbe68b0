#pragma once

#include <Qt>

// Mouse buttons, modifier keys and key codes as the platform's event handlers receive them.
namespace ui {

// Button codes: 1 left, 2 right, 4 middle; 0 for any other button.
int buttonCode(Qt::MouseButton button);
// The buttons held, as a sum of button codes.
int buttonsCode(Qt::MouseButtons buttons);
// Shift codes: 1 Shift, 2 Ctrl, 4 Alt, summed.
int shiftCode(Qt::KeyboardModifiers modifiers);
// Virtual key codes: letters give their capital (65 for A and a), digits their character,
// arrows 37 left, 38 up, 39 right, 40 down, and the usual codes of the other keys; 0 for a
// key that has none.
int keyCode(int qtKey);

} // namespace ui
