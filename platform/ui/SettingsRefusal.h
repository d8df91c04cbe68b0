#pragma once

#include <QString>

namespace ui {

// Tells the user at program start when the program's settings file is too large to be used: the
// program then runs on its defaults and leaves the file as it is.
void TellWhenSettingsAreRefused(const QString& app, const QString& title);

// From now on, a settings file that could not be written is told once per write occasion, in a
// message box under the program's name that names the file; the program goes on as it was.
void TellWhenSettingsAreNotWritten();

} // namespace ui
