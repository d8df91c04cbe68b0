#include "PtyServer.h"

#include "LineSpeed.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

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
    clock_.start();
    while (!stop) {
        const qint64 now = clock_.elapsed();
        std::optional<qint64> next = engine_.nextEventMs();
        if (!unwritten_.isEmpty()) {
            next = next ? qMin(*next, nextPieceMs_) : nextPieceMs_;
        }
        const qint64 timeout = next ? qBound<qint64>(0, *next - now, PollMs) : PollMs;
        pollfd input {master_, POLLIN, 0};
        poll(&input, 1, int(timeout));
        writeDue(readFromPc());
    }
}

qint32 PtyServer::pcBaud() const
{
    return serial::lineSpeed(master_).value_or(0);
}

// Time passes for the engine only up to when the line was last seen quiet: on a loaded machine
// this process may not run for longer than a quiet gap while the PC goes on sending, and what
// waited meanwhile is no gap.
qint64 PtyServer::readFromPc()
{
    char chunk[4096];
    for (;;) {
        const qint64 nowMs = clock_.elapsed();
        const ssize_t count = ::read(master_, chunk, sizeof chunk);
        if (count <= 0) {
            quietSeenMs_ = nowMs;
            return nowMs;
        }
        engine_.receiveAfter(quietSeenMs_, QByteArrayView(chunk, count), nowMs, pcBaud());
    }
}

void PtyServer::writeDue(qint64 nowMs)
{
    unwritten_.append(engine_.takeDue(nowMs, pcBaud()));
    const int pieceBytes = engine_.config().writePieceBytes;
    if (pieceBytes <= 0) {
        writeAll(std::exchange(unwritten_, {}));
        return;
    }
    if (unwritten_.isEmpty() || nowMs < nextPieceMs_) {
        return;
    }
    const QByteArray piece = unwritten_.left(pieceBytes);
    unwritten_.remove(0, piece.size());
    writeAll(piece);
    // The pause runs from the end of the write: a full line holds the piece back meanwhile.
    nextPieceMs_ = clock_.elapsed() + engine_.config().writePauseMs;
}

void PtyServer::writeAll(QByteArrayView bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(master_, bytes.data() + written, size_t(bytes.size() - written));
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
