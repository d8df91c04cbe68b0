#pragma once

#include <QString>

namespace File_IO {

// Reads a .dat file (current or older format) into the public store and shows its traces in a
// new window. False after a failed read or a window that could not be made (no message: the
// caller reports it).
bool openDatFileIntoWindow(const QString& path);

} // namespace File_IO
