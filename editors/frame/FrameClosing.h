#pragma once

#include <QtGlobal>

class QMdiArea;
class frmInProgress;

namespace editorframe {

class TransferGuard;

// Whether an editor's main window asked to close (its close box or Exit) may go now. While a
// transfer runs it waits: the close is a stop request without a question, through the progress
// window's hold, and the window closes once the transfer has returned. Otherwise the abort flag
// is set and every document window runs its close check; one that cancels (or whose save fails)
// keeps the main window and every document open. Only then do the windows close, none asking
// again; they are gone when this returns.
bool mayCloseFrame(TransferGuard& guard, QMdiArea& area, frmInProgress& progress, qint16& abortFlag);

} // namespace editorframe
