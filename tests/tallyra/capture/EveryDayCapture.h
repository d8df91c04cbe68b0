#pragma once

#include "StoredUiDriver.h"

#include <FrmDownloadDialogKV6.h>
#include <frmMain.h>

// Capture > stored plots to the screen, with every day of the download dialog ticked.
inline void Capture_Every_Day_To_Screen(frmMain& main)
{
    storedui::whenShown<FrmDownloadDialogKV6>([](FrmDownloadDialogKV6& dialog) {
        for (int day = 0; day < dialog.OrgTree->topLevelItemCount(); ++day)
            storedui::clickItem(dialog.OrgTree, dialog.OrgTree->topLevelItem(day));
        storedui::click(dialog.CmdOK);
    });
    main.menus().mnuCaptureMultiple->trigger();
}
