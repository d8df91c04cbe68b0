/*
 * Routes a window's close through a signal that lets the frame refuse it, and wraps list reads and
 * writes so that the grid stays undrawn and the path follows the outcome.
 */
#include "EditorDocument.h"

#include <QCloseEvent>

#include <GridView.h>

namespace editorframe {

bool EditorDocument::mayClose()
{
    // Stays true when nothing is connected to answer.
    bool allowClose = true;
    emit closeRequested(allowClose);
    return allowClose;
}

void EditorDocument::closeAsAnswered()
{
    closeAnswered_ = true;
    // Closing the parent subwindow brings closeEvent here, which must find the flag set.
    parentWidget()->close();
    closeAnswered_ = false;
}

void EditorDocument::closeEvent(QCloseEvent* event)
{
    if (closeAnswered_ || mayClose()) {
        emit closing();
        event->accept();
    } else {
        event->ignore();
    }
}

bool EditorDocument::saveList(const QString& path, const std::function<bool()>& write)
{
    grid().setRedraw(false);
    const bool saved = write();
    grid().setRedraw(true);
    if (saved)
        setPath(path);
    return saved;
}

bool EditorDocument::loadList(const QString& path, const std::function<bool()>& read)
{
    grid().setRedraw(false);
    grid().setEnabled(false);
    const bool loaded = read();
    grid().setRedraw(true);
    grid().setEnabled(loaded);
    setPath(loaded ? path : QString());
    return loaded;
}

} // namespace editorframe
