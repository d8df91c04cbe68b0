#pragma once

#include <QString>

#include <WindowPools.h>
#include <functional>

namespace File_IO {

// How opening a trace file ended.
enum class OpenOutcome
{
    Opened,
    Refused,
    Failed
};

// Reads a .dat file (current or older format) into the public store and shows its traces in a
// new window. Failed after a failed read (the reader may have said why) or a window that could not
// be made; the caller reports the outcome.
OpenOutcome openDatFileIntoWindow(const QString& path);

// A new window of the kind in a fresh slot, captioned with the path, its slot's Modified flag
// set to modified; nullptr (and the slot freed again) when the kind has no window maker.
TraceWindow* newFileWindow(WindowKind kind, const QString& path, qint16 modified);
// Gives back the slot of a window made by newFileWindow that could not take its file, and
// deletes the window.
void discardFileWindow(WindowKind kind, TraceWindow* window);

// Makes, loads and shows the power-meter window of a power-meter .dat file already read into the
// public store; false when it could not, after closing any window it made. Registered by the
// code that implements that window; without one such a file ends as a kind not shown yet.
using PowerMeterDatWindowMaker = std::function<bool(const QString& path)>;
void SetPowerMeterDatWindowMaker(PowerMeterDatWindowMaker maker);

} // namespace File_IO
