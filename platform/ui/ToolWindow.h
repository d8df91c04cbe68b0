#pragma once

class QDialog;

namespace ui {

// Runs the dialog modal to its owner's window only (a dialog without an owner stays modal to the
// whole program), so that the program's tool windows, the Smith values box and the calculator,
// stay usable and can be closed while it is open; returns what QDialog::exec returns. Every
// modal dialog and message box of the programs opens this way.
int ExecBesideToolWindows(QDialog& dialog);

} // namespace ui
