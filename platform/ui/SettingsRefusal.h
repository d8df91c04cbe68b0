#pragma once

#include <QString>

namespace ui {

// Tells the user at program start when the program's settings file is too large to be used: the
// program then runs on its defaults and leaves the file as it is.
void TellWhenSettingsAreRefused(const QString& app, const QString& title);

} // namespace ui
