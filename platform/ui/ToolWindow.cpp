#include "ToolWindow.h"

#include <QDialog>

namespace ui {

int ExecBesideToolWindows(QDialog& dialog)
{
    // Without an owner a window-modal dialog would block nothing at all.
    if (dialog.parentWidget())
        dialog.setWindowModality(Qt::WindowModal);
    return dialog.exec();
}

} // namespace ui
