/*
 * Ties the menu action and, where the window has one, the Command1 button to the same upload; main
 * as context object ends both connections when it is destroyed.
 */
#include "UploadCommands.h"

#include "PlotUpload.h"

#include <QPushButton>

#include <frmMain.h>

namespace KorvCapture {

void Connect_Upload_Commands(frmMain& main)
{
    QObject::connect(
        main.menus().mnuCaptureUploadPlot, &QAction::triggered, &main, [] { Upload_Current_Plot(); });
    if (auto* command1 = main.findChild<QPushButton*>(QStringLiteral("Command1"))) {
        QObject::connect(command1, &QPushButton::clicked, &main, [] { Upload_Current_Plot(); });
    }
}

} // namespace KorvCapture
