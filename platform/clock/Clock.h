#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <functional>
#include <map>
#include <vector>

namespace timing {

// Every tick count and wait of the programs goes through the current clock, so that tests can
// replace real time by virtual time and run multi-second time-outs instantly.
class Clock
{
public:
    virtual ~Clock() = default;

    // Monotonic milliseconds on a 64-bit counter: never wraps, never goes back.
    virtual qint64 nowMs() const = 0;

    // Returns after at least ms milliseconds, handling pending events meanwhile, so that any
    // handler (menus, the progress dialog's Abort, timers) can run inside the wait.
    // A wait of 0 or less handles pending events once and returns at once.
    virtual void waitMs(qint64 ms) = 0;

    // True when the clock's milliseconds are the machine's own, so that work done on a thread of
    // its own (a paced write) may sleep them; false for time that passes only when told to.
    virtual bool passesInRealTime() const = 0;
};

// The current clock: a process-wide RealClock unless a test has set another.
Clock& clock();

// Makes the given clock current; nullptr restores the real one. The caller keeps ownership.
void setClock(Clock* clock);

// Makes a clock current for a scope and restores the previous one at its end.
class ScopedClock
{
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

// Real time: milliseconds since the clock was made. A wait sleeps in the event loop until the
// next event or the deadline, so a long wait costs no processor time.
class RealClock : public Clock
{
public:
    RealClock();

    qint64 nowMs() const override;
    void waitMs(qint64 ms) override;
    bool passesInRealTime() const override { return true; }

private:
    QElapsedTimer elapsed_;
};

// Virtual time for tests: starts at 0 and moves only when told to.
//
// waitMs(ms) handles pending events once, then passes time from start = nowMs() to
// start + ms: every scheduled action whose time falls within (start, start + ms] runs in time
// order (actions of equal time in the order they were scheduled, actions scheduled meanwhile
// included); before each one nowMs() is set to its time and the listeners are told, after each
// one pending events are handled. Last nowMs() becomes start + ms and the listeners are told.
// An action scheduled at or before the current time runs at the next wait or advance, at the
// time of that moment.
//
// advance(ms) passes time in the same way without handling any events.
class VirtualClock : public Clock
{
public:
    using Action = std::function<void()>;
    using Listener = std::function<void(qint64 nowMs)>;
    using ListenerId = int;

    qint64 nowMs() const override { return now_; }
    void waitMs(qint64 ms) override;
    bool passesInRealTime() const override { return false; }

    void advance(qint64 ms);

    // Sets the time without running actions or telling listeners (a starting point for a test).
    void setNowMs(qint64 ms) { now_ = ms; }

    void schedule(qint64 atMs, Action action);

    // Listeners are told every new time as it is reached. The id removes the listener again,
    // for owners that live shorter than the clock.
    ListenerId onAdvance(Listener listener);
    void removeAdvanceListener(ListenerId id);

private:
    void passTime(qint64 ms, bool handleEvents);
    void moveTo(qint64 ms);

    qint64 now_ = 0;
    std::multimap<qint64, Action> scheduled_;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextListenerId_ = 1;
};

} // namespace timing
