/*
 * Translates Qt's buttons, modifiers and keys into the platform's integer codes, without keeping
 * any state. Buttons and modifiers have one bit each, so those held together can be summed and
 * told apart again. A key gives a single code, and 0 means that there is none.
 */
#include "InputCodes.h"

namespace ui {

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// Left and middle held together give 1 + 4 = 5. Buttons outside the list add nothing.
int buttonsCode(Qt::MouseButtons buttons)
{
    int code = 0;
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        if (buttons.testFlag(button))
            code += buttonCode(button);
    }
    return code;
}

// Shift with Alt gives 1 + 4 = 5; other modifiers, such as the keypad flag, are left out.
int shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        code += 1;
    if (modifiers.testFlag(Qt::ControlModifier))
        code += 2;
    if (modifiers.testFlag(Qt::AltModifier))
        code += 4;
    return code;
}

int keyCode(int qtKey)
{
    // Qt gives letters and digits their upper-case character codes, as the platform does.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        || qtKey == Qt::Key_Space)
        return qtKey;
    // The function keys are consecutive in both numberings: F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own, but it is the same key to the platform.
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    // Qt's name for the Enter key of the keypad, which shares its code with Return.
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

} // namespace ui
