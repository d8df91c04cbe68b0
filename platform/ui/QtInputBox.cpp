#include "QtUiService.h"

#include <QApplication>
#include <QInputDialog>

namespace ui {

std::optional<QString> QtUiService::inputBox(const InputBoxRequest& request)
{
    bool accepted = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), request.title, request.prompt,
        QLineEdit::Normal, request.defaultText, &accepted);
    if (!accepted)
        return std::nullopt;
    return text;
}

} // namespace ui
