/*
 * Ties two Tools entries to their dialogs, one through an assigned function, one through a signal.
 */
#include "DtfCommands.h"

#include "frmDTFParam.h"
#include "frmMeasCalc.h"

#include <ToolWindow.h>
#include <ToolsHelpWindowCommands.h>
#include <frmMain.h>

namespace dtfcommands {

void Connect_Dtf_Commands(frmMain& main)
{
    // Captures nothing; the main window arrives as owner at each call.
    toolscommands::mnuToolsDTF_ShowDialog = [](frmMain& owner) {
        frmDTFParam dialog(owner.ActiveForm(), &owner);
        ui::ExecBesideToolWindows(dialog);
    };
    // With main as context, Qt drops the connection when main is destroyed, so the captured
    // pointer isn't used afterwards.
    QObject::connect(main.menus().mnuToolsMCalc, &QAction::triggered, &main,
        [owner = &main] { frmMeasCalc::showSingle(owner); });
}

} // namespace dtfcommands
