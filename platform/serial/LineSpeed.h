#pragma once

#include <QtGlobal>

#include <optional>

// The line speed of a terminal as a plain number of baud, set and read through the kernel's
// termios2 interface, so that speeds outside the standard table (56000) work too. Kept apart
// from <termios.h>, whose definitions clash with the kernel's.
namespace serial {

bool setLineSpeed(int fd, qint32 baud);

// On a pseudo-terminal master this is the speed its slave side was set to.
std::optional<qint32> lineSpeed(int fd);

} // namespace serial
