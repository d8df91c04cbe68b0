#include "FrameClosing.h"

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
        progress.requestStop({[&abortFlag] { abortFlag = -1; }, {}, true});
        return false;
    }
    abortFlag = -1;
    for (QMdiSubWindow* window : area.subWindowList()) {
        if (!window->close())
            return false;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

} // namespace editorframe
