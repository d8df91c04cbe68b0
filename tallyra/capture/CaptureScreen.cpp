/*
 * Shows the state of a running capture on the main window. Each function looks for its target
 * first, so a call without it does nothing.
 */
#include "CaptureScreen.h"

#include <App_Main.h>
#include <StatusPanels.h>
#include <frmMain.h>

namespace KorvCapture {

void Show_Capture_Status(const QString& text)
{
    if (Status_Message_Panel)
        Status_Message_Panel->setText(text);
}

void Set_Capture_Pointer(CapturePointer pointer)
{
    frmMain* main = App_Main::MainWindow();
    if (!main)
        return;
    switch (pointer) {
    case CapturePointer::Hourglass:
        main->setCursor(Qt::WaitCursor);
        break;
    case CapturePointer::Arrow:
        main->setCursor(Qt::ArrowCursor);
        break;
    // Default drops the cursor set here and the window shows its inherited one again; Arrow stays
    // set until another call changes it.
    case CapturePointer::Default:
        main->unsetCursor();
        break;
    }
}

void Set_Capture_Menus_Enabled(bool enabled)
{
    frmMain* main = App_Main::MainWindow();
    if (!main)
        return;
    if (enabled)
        main->enable_pulldown_menus();
    else
        main->disable_pulldown_menus();
}

} // namespace KorvCapture
