#pragma once

#include <QString>

#include <PrivateSessionBus.h>
#include <optional>

class frmMain;
namespace ui {
class ScriptedUi;
}

// The capture of every day's plots into a new database at path, as the user reaches it: the menu
// command, the file-version warning, the selection dialog and the download dialog, into the real
// server on a bus of the test's own, started in bus. False when the selection dialog did not show.
bool Capture_Every_Day_Into_New_Database(frmMain& main, ui::ScriptedUi& user,
    std::optional<testsupport::PrivateSessionBus>& bus, const QString& path);
