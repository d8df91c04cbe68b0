/*
 * Sets and reads a terminal's speed as a number through termios2 requests; setting starts from the
 * current attributes, so framing applied earlier stays.
 */
#include "LineSpeed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace serial {

bool setLineSpeed(int fd, qint32 baud)
{
    termios2 attributes {};
    if (ioctl(fd, TCGETS2, &attributes) != 0) {
        return false;
    }
    // The input speed has its own code, IBSHIFT bits above the output one; BOTHER in both makes
    // the kernel use the numeric speeds below.
    attributes.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    attributes.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    attributes.c_ispeed = static_cast<speed_t>(baud);
    attributes.c_ospeed = static_cast<speed_t>(baud);
    return ioctl(fd, TCSETS2, &attributes) == 0;
}

std::optional<qint32> lineSpeed(int fd)
{
    termios2 attributes {};
    if (ioctl(fd, TCGETS2, &attributes) != 0) {
        return std::nullopt;
    }
    return static_cast<qint32>(attributes.c_ospeed);
}

} // namespace serial
