#pragma once

#include "StoredUiDriver.h"

#include <FrmDownloadDialogKV6.h>
#include <frmMain.h>

// When the download dialog shows: every day ticked, then the button given (OK for the screen,
// Save All for .dat files) clicked.
inline void Tick_Every_Day_Then(QPushButton* FrmDownloadDialogKV6::*button)
{
    storedui::whenShown<FrmDownloadDialogKV6>([button](FrmDownloadDialogKV6& dialog) {
        for (int day = 0; day < dialog.OrgTree->topLevelItemCount(); ++day)
            storedui::clickItem(dialog.OrgTree, dialog.OrgTree->topLevelItem(day));
        storedui::click(dialog.*button);
    });
}

// Capture > stored plots to the screen, with every day of the download dialog ticked.
inline void Capture_Every_Day_To_Screen(frmMain& main)
{
    Tick_Every_Day_Then(&FrmDownloadDialogKV6::CmdOK);
    main.menus().mnuCaptureMultiple->trigger();
}
