#pragma once

class QDialog;
class QObject;
class QWidget;

namespace ui {

// Gives a modeless tool window, made without a parent, to its owner: it goes when the owner goes.
// Without a parent the window system keeps a tool window above the windows of its own program
// only, and a dialog modal to the owner's window does not block it, so that the user can close it
// while such a dialog is open.
void GiveToolWindowTo(QWidget& window, QObject* owner);

// Runs the dialog modal to its owner's window only (a dialog without an owner stays modal to the
// whole program), so that the program's tool windows stay usable while it is open; returns what
// QDialog::exec returns.
int ExecBesideToolWindows(QDialog& dialog);

} // namespace ui
