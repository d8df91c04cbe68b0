#include "FrameClosing.h"

#include "TransferGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace editorframe {

bool mayCloseFrame(TransferGuard& guard, QMdiArea& area)
{
    if (guard.running()) {
        guard.closeWhenDone();
        return false;
    }
    for (QMdiSubWindow* window : area.subWindowList()) {
        if (!window->close())
            return false;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

} // namespace editorframe
