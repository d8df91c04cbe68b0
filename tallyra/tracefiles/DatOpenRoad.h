#pragma once

#include <QString>

namespace File_IO {

// How opening a trace file ended. NotShownYet: the file was read, but its kind has no window in
// this build yet.
enum class OpenOutcome
{
    Opened,
    Refused,
    NotShownYet,
    Failed
};

// Reads a .dat file (current or older format) into the public store and shows its traces in a
// new window. Failed after a failed read or a window that could not be made; no message, the
// caller reports the outcome.
OpenOutcome openDatFileIntoWindow(const QString& path);

} // namespace File_IO
