#pragma once

#include <QVariant>

#include <memory>

namespace harnel {
class KVDatabase;
}

// What the database object does with the server's windows.
namespace harnel::windows::KVDBMain {

// Shows the database's browser in the frame: the one loaded under its path, else a new one on
// the last session. "Last" (exact case) in plotType also moves it to the last session; the
// Display buttons are enabled while the main program runs.
void ShowForm(const std::shared_ptr<KVDatabase>& database, bool bKVtoolsRunning, const QVariant& vPlotType);
// Shows the frame.
void ShowMDI();
// Unloads the frame, which closes every browser and ends the server.
void byebye();

} // namespace harnel::windows::KVDBMain
