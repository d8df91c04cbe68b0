#include "ToolWindow.h"

#include <QDialog>
#include <QObject>
#include <QWidget>

namespace ui {

void GiveToolWindowTo(QWidget& window, QObject* owner)
{
    if (owner)
        QObject::connect(owner, &QObject::destroyed, &window, [&window] { delete &window; });
}

int ExecBesideToolWindows(QDialog& dialog)
{
    // Without an owner a window-modal dialog would block nothing at all.
    if (dialog.parentWidget())
        dialog.setWindowModality(Qt::WindowModal);
    return dialog.exec();
}

} // namespace ui
