/*
 * Asks for a text in a dialog over the active window; nullopt means it was not accepted, while an
 * accepted empty text comes back as an empty string.
 */
#include "QtUiService.h"
#include "ToolWindow.h"

#include <QApplication>
#include <QInputDialog>

namespace ui {

std::optional<QString> QtUiService::inputBox(const InputBoxRequest& request)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.defaultText);
    if (ExecBesideToolWindows(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace ui
