/*
 * Decides whether an editor's main window may close, in two passes: first the documents answer,
 * then they close. A running transfer puts the close off instead and leaves it with the guard.
 */
#include "FrameClosing.h"

#include "EditorDocument.h"
#include "TransferGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <frmInProgress.h>

namespace editorframe {

bool mayCloseFrame(TransferGuard& guard, QMdiArea& area, frmInProgress& progress, qint16& abortFlag)
{
    if (guard.running()) {
        guard.closeWhenDone();
        // The callback holds a reference to the flag, which must therefore outlive the request.
        progress.requestStop({[&abortFlag] { abortFlag = -1; }, {}, true});
        return false;
    }
    abortFlag = -1;
    const QList<QMdiSubWindow*> windows = area.subWindowList();
    QList<EditorDocument*> documents;
    for (QMdiSubWindow* window : windows) {
        if (auto* document = qobject_cast<EditorDocument*>(window->widget()))
            documents.append(document);
    }
    // Every document is asked before any goes, so that a Cancel keeps them all.
    for (EditorDocument* document : std::as_const(documents)) {
        if (!document->mayClose())
            return false;
    }
    for (EditorDocument* document : std::as_const(documents))
        document->closeAsAnswered();
    for (QMdiSubWindow* window : windows) {
        if (!qobject_cast<EditorDocument*>(window->widget()) && !window->close())
            return false;
    }
    // Carries out pending deletions now, after the last use of the window pointers, instead of at
    // the event loop's next turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

} // namespace editorframe
