#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <Clock.h>
#include <functional>
#include <memory>

namespace testsupport {

// A test's timers on the current clock, so that one cell body serves on real and on virtual
// time: on a virtual clock they run at its times, from inside the program's own waits; else
// they are timers of the event loop.

// Runs the action ms after now on the current clock, unless the context is gone by then.
inline void afterOnClock(qint64 ms, QObject* context, std::function<void()> action)
{
    if (auto* virtualClock = dynamic_cast<timing::VirtualClock*>(&timing::clock())) {
        virtualClock->schedule(virtualClock->nowMs() + ms, [context = QPointer<QObject>(context), action] {
            if (context)
                action();
        });
        return;
    }
    QTimer::singleShot(int(ms), context, std::move(action));
}

// Calls tick every intervalMs on the current clock from start until stop or its end.
class ClockTick
{
public:
    ClockTick(qint64 intervalMs, std::function<void()> tick)
        : intervalMs_(intervalMs)
        , tick_(std::move(tick))
    {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { tick_(); });
    }
    ~ClockTick() { stop(); }
    ClockTick(const ClockTick&) = delete;
    ClockTick& operator=(const ClockTick&) = delete;

    void start()
    {
        if (auto* virtualClock = dynamic_cast<timing::VirtualClock*>(&timing::clock())) {
            running_ = std::make_shared<bool>(true);
            scheduleNext(*virtualClock, running_);
            return;
        }
        timer_.start(int(intervalMs_));
    }

    void stop()
    {
        if (running_)
            *running_ = false;
        timer_.stop();
    }

private:
    // Each tick schedules the next; a stopped tick leaves only a spent action behind.
    void scheduleNext(timing::VirtualClock& clock, const std::shared_ptr<bool>& running)
    {
        clock.schedule(clock.nowMs() + intervalMs_, [this, &clock, running] {
            if (!*running)
                return;
            tick_();
            if (*running)
                scheduleNext(clock, running);
        });
    }

    qint64 intervalMs_;
    std::function<void()> tick_;
    QTimer timer_;
    std::shared_ptr<bool> running_;
};

} // namespace testsupport
