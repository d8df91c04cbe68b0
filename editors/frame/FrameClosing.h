#pragma once

class QMdiArea;

namespace editorframe {

class TransferGuard;

// Whether an editor's main window asked to close may go now. While a transfer runs it waits: the
// transfer stops at its next look at the abort flag and the window closes once it has returned.
// Otherwise every document window is asked to close; one that refuses keeps the main window
// open. The closed windows are gone when this returns.
bool mayCloseFrame(TransferGuard& guard, QMdiArea& area);

} // namespace editorframe
