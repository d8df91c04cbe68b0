#include "TermiosPort.h"

#include "LineSettings.h"
#include "LineSpeed.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace serial {

namespace {

constexpr char DefaultSettings[] = "9600,N,8,1";
// How long a write waits for a line that takes none of its bytes before it fails.
constexpr int StalledLineMs = 1000;

tcflag_t dataBitsFlag(int dataBits)
{
    switch (dataBits) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

bool applyFraming(int fd, const LineSettings& line)
{
    termios attributes {};
    if (tcgetattr(fd, &attributes) != 0) {
        return false;
    }
    cfmakeraw(&attributes);
    attributes.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    attributes.c_cflag |= CLOCAL | CREAD | dataBitsFlag(line.dataBits);
    if (line.parity != 'N') {
        attributes.c_cflag |= PARENB;
    }
    if (line.parity == 'O') {
        attributes.c_cflag |= PARODD;
    }
    if (line.stopBits == 2) {
        attributes.c_cflag |= CSTOPB;
    }
    attributes.c_iflag &= ~(IXON | IXOFF | IXANY);
    attributes.c_cc[VMIN] = 0;
    attributes.c_cc[VTIME] = 0;
    return tcsetattr(fd, TCSANOW, &attributes) == 0;
}

} // namespace

TermiosPort::TermiosPort()
    : settings_(QString::fromLatin1(DefaultSettings))
{
}

TermiosPort::~TermiosPort()
{
    close();
}

bool TermiosPort::open(const QString& device)
{
    if (isOpen()) {
        return true;
    }
    const QByteArray path = device.toLocal8Bit();
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    if (!isatty(fd) || flock(fd, LOCK_EX | LOCK_NB) != 0 || ioctl(fd, TIOCEXCL) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    if (!applySettings(settings_)) {
        close();
        return false;
    }
    tcflush(fd_, TCIOFLUSH);
    return true;
}

void TermiosPort::close()
{
    if (!isOpen()) {
        return;
    }
    ioctl(fd_, TIOCNXCL);
    flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
    received_.clear();
}

bool TermiosPort::setSettings(const QString& settings)
{
    if (!parseLineSettings(settings)) {
        return false;
    }
    if (isOpen() && !applySettings(settings)) {
        return false;
    }
    settings_ = settings;
    return true;
}

bool TermiosPort::applySettings(const QString& settings)
{
    const std::optional<LineSettings> line = parseLineSettings(settings);
    return line && applyFraming(fd_, *line) && setLineSpeed(fd_, line->baud);
}

bool TermiosPort::writeByte(char byte)
{
    return write(QByteArrayView(&byte, 1));
}

bool TermiosPort::write(QByteArrayView bytes)
{
    if (!isOpen()) {
        return false;
    }
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(fd_, bytes.data() + written, size_t(bytes.size() - written));
        if (result < 0 && errno == EINTR) {
            continue;
        }
        // A full output queue is no failure: the write goes on as the line takes the bytes, as a
        // blocking write would, unless the line takes nothing for a while.
        if (result < 0 && errno == EAGAIN) {
            pollfd output {fd_, POLLOUT, 0};
            if (poll(&output, 1, StalledLineMs) <= 0 || (output.revents & (POLLERR | POLLHUP)) != 0) {
                return false;
            }
            continue;
        }
        if (result <= 0) {
            return false;
        }
        written += result;
    }
    return true;
}

int TermiosPort::bytesWaiting()
{
    takeFromDevice();
    return int(received_.size());
}

QByteArray TermiosPort::readAll()
{
    takeFromDevice();
    return std::exchange(received_, {});
}

void TermiosPort::takeFromDevice()
{
    if (!isOpen()) {
        return;
    }
    char chunk[4096];
    for (;;) {
        const ssize_t count = ::read(fd_, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return;
        }
        received_.append(chunk, count);
    }
}

bool TermiosPort::flush(Buffer which)
{
    if (which == Buffer::Input) {
        received_.clear();
        return isOpen() && tcflush(fd_, TCIFLUSH) == 0;
    }
    if (!isOpen())
        return false;
    // Only what the port still holds back is discarded; what it has sent is on the line. A
    // pseudo-terminal holds nothing back, and its flush would take away what it has sent and its
    // other side has not read yet.
    int heldBack = 0;
    if (ioctl(fd_, TIOCOUTQ, &heldBack) == 0 && heldBack == 0)
        return true;
    return tcflush(fd_, TCOFLUSH) == 0;
}

} // namespace serial
