/*
 * Connects the print and plot-info actions to their dialogs, with the main window as context and
 * parent. Printing needs at least one open graph, Smith or trace window; plot info needs an active
 * trace window.
 */
#include "PrintCommands.h"

#include "frmPlotInfo.h"
#include "frmPrintDial.h"

#include <App_Main.h>
#include <MainMenus.h>
#include <ToolWindow.h>
#include <WindowPools.h>
#include <frmMain.h>

namespace printcommands {

void Connect_Print_Commands(frmMain& main)
{
    QObject::connect(main.menus().mnuFilePrint, &QAction::triggered, &main, [owner = &main] {
        if (App_Main::AnyGraphWindowOpen() || App_Main::AnySmithWindowOpen()
            || App_Main::AnyTraceWindowOpen())
            frmPrintDial::Show(owner);
        // Runs even when no window was open to print, so the main window comes to the front either
        // way.
        owner->raise();
        owner->activateWindow();
    });
    QObject::connect(main.menus().mnuViewPlotInfo, &QAction::triggered, &main, [owner = &main] {
        if (TraceWindow* active = owner->ActiveForm()) {
            frmPlotInfo dialog(*active, owner);
            ui::ExecBesideToolWindows(dialog);
        }
    });
}

} // namespace printcommands
