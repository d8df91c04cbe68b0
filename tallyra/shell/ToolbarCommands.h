#pragma once

#include <QString>

class frmMain;
class MainToolbars;

// The click handlers of the main toolbar and the limit-and-markers toolbar, and the limit box.
void connectToolbarCommands(frmMain& main);

namespace toolbarcommands {

void Toolbar1_ButtonClick(frmMain& main, const QString& key);
void Toolbar2_ButtonClick(frmMain& main, const QString& key);

// The limit-and-markers toolbar and the main toolbar's trace buttons off, greyed and released.
void disableAllToolbar2Buttons(const MainToolbars& toolbars);

} // namespace toolbarcommands
