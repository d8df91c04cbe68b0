#include "Clock.h"

#include <QCoreApplication>
#include <QTimer>

namespace timing {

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
    const qint64 deadline = nowMs() + ms;
    QCoreApplication::processEvents();
    // The timer only wakes the event loop at the deadline; the loop sleeps until then or until
    // another event arrives, and the loop around it goes back to sleep for what is left.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (qint64 left = deadline - nowMs(); left > 0; left = deadline - nowMs()) {
        wake.start(std::chrono::milliseconds(left));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

} // namespace timing
