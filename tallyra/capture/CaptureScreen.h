#pragma once

#include <QString>

// What a capture shows on the main window while it runs: the status panel's text, the mouse
// pointer and the pull-down menus. Without a main window nothing is shown.
namespace KorvCapture {

void Show_Capture_Status(const QString& text);

enum class CapturePointer
{
    Hourglass,
    Arrow,
    Default,
};
void Set_Capture_Pointer(CapturePointer pointer);

void Set_Capture_Menus_Enabled(bool enabled);

} // namespace KorvCapture
