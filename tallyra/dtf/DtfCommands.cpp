#include "DtfCommands.h"

#include "frmDTFParam.h"
#include "frmMeasCalc.h"

#include <ToolsHelpWindowCommands.h>
#include <frmMain.h>

namespace dtfcommands {

void Connect_Dtf_Commands(frmMain& main)
{
    toolscommands::mnuToolsDTF_ShowDialog = [](frmMain& owner) {
        frmDTFParam dialog(owner.ActiveForm(), &owner);
        // Modal to the main window only: the tool windows (the Smith values box, the
        // calculator) stay usable and can be closed meanwhile.
        dialog.setWindowModality(Qt::WindowModal);
        dialog.exec();
    };
    QObject::connect(main.menus().mnuToolsMCalc, &QAction::triggered, &main,
        [owner = &main] { frmMeasCalc::showSingle(owner); });
}

} // namespace dtfcommands
