#include "EditorDocument.h"

#include <QCloseEvent>

namespace editorframe {

void EditorDocument::closeEvent(QCloseEvent* event)
{
    bool allowClose = true;
    emit closeRequested(allowClose);
    if (allowClose)
        event->accept();
    else
        event->ignore();
}

} // namespace editorframe
