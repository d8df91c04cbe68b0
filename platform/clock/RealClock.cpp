#include "Clock.h"

#include <QCoreApplication>
#include <QTimer>

namespace timing {

namespace realclock {

constexpr qint64 NanosecondsPerMs = 1000000;

} // namespace realclock

RealClock::RealClock()
{
    elapsed_.start();
}

qint64 RealClock::nowMs() const
{
    return elapsed_.elapsed();
}

void RealClock::waitMs(qint64 ms)
{
    // The deadline is kept in nanoseconds: one in whole milliseconds would end a wait that
    // starts late in a millisecond up to a millisecond early.
    const qint64 deadlineNs = elapsed_.nsecsElapsed() + ms * realclock::NanosecondsPerMs;
    QCoreApplication::processEvents();
    // The timer only wakes the event loop at the deadline; the loop sleeps until then or until
    // another event arrives, and the loop around it goes back to sleep for what is left,
    // rounded up to whole milliseconds so that the timer never fires before the deadline.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (qint64 leftNs = deadlineNs - elapsed_.nsecsElapsed(); leftNs > 0;
         leftNs = deadlineNs - elapsed_.nsecsElapsed()) {
        const qint64 leftMs = (leftNs + realclock::NanosecondsPerMs - 1) / realclock::NanosecondsPerMs;
        wake.start(std::chrono::milliseconds(leftMs));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace timing
