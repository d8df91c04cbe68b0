#include "PtyServer.h"

#include "LineSpeed.h"

#include <QElapsedTimer>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace sim {

namespace {

// How long the loop sleeps at most, so that a speed change of the PC side is seen soon.
constexpr qint64 PollMs = 5;

} // namespace

PtyServer::PtyServer(SimEngine& engine)
    : engine_(engine)
{
}

PtyServer::~PtyServer()
{
    if (slave_ >= 0) {
        ::close(slave_);
    }
    if (master_ >= 0) {
        ::close(master_);
    }
}

bool PtyServer::start(QString& error)
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0 || ptsname(master_) == nullptr) {
        error = QStringLiteral("Cannot open a pseudo-terminal: %1")
                    .arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(ptsname(master_));
    // Holding the slave open keeps the master readable between the program's operations, and
    // a raw line from the start means nothing is echoed before the program sets it up.
    slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios attributes {};
    if (slave_ < 0 || tcgetattr(slave_, &attributes) != 0) {
        error = QStringLiteral("Cannot open %1: %2").arg(slavePath_, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    cfmakeraw(&attributes);
    tcsetattr(slave_, TCSANOW, &attributes);
    serial::setLineSpeed(slave_, engine_.config().startBaud);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    return true;
}

void PtyServer::serve(const volatile std::sig_atomic_t& stop)
{
    QElapsedTimer clock;
    clock.start();
    while (!stop) {
        const qint64 now = clock.elapsed();
        const std::optional<qint64> next = engine_.nextEventMs();
        const qint64 timeout = next ? qBound<qint64>(0, *next - now, PollMs) : PollMs;
        pollfd input {master_, POLLIN, 0};
        if (poll(&input, 1, int(timeout)) > 0 && (input.revents & POLLIN)) {
            readFromPc(clock.elapsed());
        }
        writeDue(clock.elapsed());
    }
}

qint32 PtyServer::pcBaud() const
{
    return serial::lineSpeed(master_).value_or(0);
}

void PtyServer::readFromPc(qint64 nowMs)
{
    char chunk[4096];
    const ssize_t count = ::read(master_, chunk, sizeof chunk);
    if (count > 0) {
        engine_.receive(QByteArrayView(chunk, count), nowMs, pcBaud());
    }
}

void PtyServer::writeDue(qint64 nowMs)
{
    const QByteArray due = engine_.takeDue(nowMs, pcBaud());
    qsizetype written = 0;
    while (written < due.size()) {
        const ssize_t result = ::write(master_, due.constData() + written, size_t(due.size() - written));
        if (result < 0 && errno != EINTR && errno != EAGAIN) {
            return;
        }
        if (result < 0) {
            pollfd output {master_, POLLOUT, 0};
            poll(&output, 1, int(PollMs));
            continue;
        }
        written += result;
    }
}

} // namespace sim
