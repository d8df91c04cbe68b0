#pragma once

#include <QString>

namespace ui {

// Gives this process its program's identity: the name that message boxes without a title of
// their own show, the desktop entry ("<desktopName>.desktop") that its windows belong to, and
// the program's own icon (the resource ":/icons/<desktopName>.svg") on every window and child.
// Window titles stay exactly as each window sets them: the platform appends nothing to them.
void SetProgramIdentity(const QString& title, const QString& desktopName);

} // namespace ui
