#include "Clock.h"

#include <QCoreApplication>

#include <algorithm>

namespace timing {

void VirtualClock::waitMs(qint64 ms)
{
    QCoreApplication::processEvents();
    passTime(ms, true);
}

void VirtualClock::advance(qint64 ms)
{
    passTime(ms, false);
}

void VirtualClock::schedule(qint64 atMs, Action action)
{
    scheduled_.emplace(atMs, std::move(action));
}

VirtualClock::ListenerId VirtualClock::onAdvance(Listener listener)
{
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void VirtualClock::removeAdvanceListener(ListenerId id)
{
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void VirtualClock::passTime(qint64 ms, bool handleEvents)
{
    const qint64 end = now_ + std::max<qint64>(ms, 0);
    // Actions may schedule further actions or wait themselves, so the queue and the time are
    // looked at afresh after each one.
    while (!scheduled_.empty() && scheduled_.begin()->first <= end) {
        auto next = scheduled_.extract(scheduled_.begin());
        if (next.key() > now_)
            moveTo(next.key());
        next.mapped()();
        if (handleEvents)
            QCoreApplication::processEvents();
    }
    if (end > now_)
        moveTo(end);
}

void VirtualClock::moveTo(qint64 ms)
{
    now_ = ms;
    // A listener may remove itself while it is told.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners)
        listener(now_);
}

} // namespace timing
