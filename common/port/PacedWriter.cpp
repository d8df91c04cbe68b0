#include "PacedWriter.h"

#include <Clock.h>
#include <SerialPort.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace pacedwrite {

namespace {

// How often the caller's thread looks at where the writer stands, between window events.
constexpr qint64 CallerPollMs = 1;

bool hasPause(const QList<Stretch>& stretches)
{
    return std::any_of(stretches.cbegin(), stretches.cend(),
        [](const Stretch& stretch) { return stretch.bytePauseMs || stretch.pauseAfterMs > 0; });
}

void run(const std::function<void()>& action)
{
    if (action)
        action();
}

// The bytes of one stretch, paced by the sleep given; false once the port refuses one.
template<typename Sleep>
bool writeStretch(serial::SerialPort& port, const Stretch& stretch, const Sleep& sleep)
{
    if (!stretch.bytePauseMs)
        return stretch.bytes.isEmpty() || port.write(stretch.bytes);
    for (const char byte : stretch.bytes) {
        if (!port.writeByte(byte))
            return false;
        sleep(*stretch.bytePauseMs);
    }
    return true;
}

// The caller's thread writes and waits on the current clock, which handles window events.
Outcome writeOnClock(serial::SerialPort& port, const QList<Stretch>& stretches)
{
    Outcome outcome;
    const auto wait = [](int ms) { timing::clock().waitMs(ms); };
    for (const Stretch& stretch : stretches) {
        if (stretch.looksForEarlyAnswer && port.bytesWaiting() > 0)
            outcome.answeredEarly = true;
        run(stretch.begins);
        if (!writeStretch(port, stretch, wait))
            return outcome;
        run(stretch.ends);
        if (stretch.pauseAfterMs > 0)
            wait(stretch.pauseAfterMs);
    }
    outcome.written = true;
    return outcome;
}

// Where the writer thread stands, counted in steps: step 2k + 1 is stretch k begun, 2k + 2 its
// bytes out. The caller's thread runs each step's action once the writer has passed it.
class WriterThread
{
public:
    WriterThread(serial::SerialPort& port, const QList<Stretch>& stretches)
        : port_(port)
        , stretches_(stretches)
        , thread_([this] { writeAll(); })
    {
    }

    ~WriterThread() { thread_.join(); }

    bool finished() const { return finished_.load(std::memory_order_acquire); }
    int stepsPassed() const { return steps_.load(std::memory_order_acquire); }
    // Read once finished.
    const Outcome& outcome() const { return outcome_; }

private:
    void writeAll()
    {
        const auto sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
        outcome_.written = true;
        for (const Stretch& stretch : stretches_) {
            if (stretch.looksForEarlyAnswer && port_.bytesWaiting() > 0)
                outcome_.answeredEarly = true;
            steps_.fetch_add(1, std::memory_order_release);
            if (!writeStretch(port_, stretch, sleep)) {
                outcome_.written = false;
                break;
            }
            steps_.fetch_add(1, std::memory_order_release);
            if (stretch.pauseAfterMs > 0)
                sleep(stretch.pauseAfterMs);
        }
        finished_.store(true, std::memory_order_release);
    }

    serial::SerialPort& port_;
    const QList<Stretch>& stretches_;
    Outcome outcome_;
    std::atomic<int> steps_ {0};
    std::atomic<bool> finished_ {false};
    std::thread thread_;
};

// Runs the actions of the steps the writer has passed since the last call.
class StepActions
{
public:
    explicit StepActions(const QList<Stretch>& stretches)
        : stretches_(stretches)
    {
    }

    void runUpTo(int passed)
    {
        for (; done_ < passed; ++done_) {
            const Stretch& stretch = stretches_[done_ / 2];
            run(done_ % 2 == 0 ? stretch.begins : stretch.ends);
        }
    }

private:
    const QList<Stretch>& stretches_;
    int done_ = 0;
};

Outcome writeOnThread(serial::SerialPort& port, const QList<Stretch>& stretches)
{
    StepActions actions(stretches);
    WriterThread writer(port, stretches);
    while (!writer.finished()) {
        actions.runUpTo(writer.stepsPassed());
        timing::clock().waitMs(CallerPollMs);
    }
    actions.runUpTo(writer.stepsPassed());
    return writer.outcome();
}

} // namespace

Outcome write(serial::SerialPort& port, const QList<Stretch>& stretches)
{
    // Without a pause nothing can come between the bytes: they go out from here.
    if (!timing::clock().passesInRealTime() || !hasPause(stretches))
        return writeOnClock(port, stretches);
    return writeOnThread(port, stretches);
}

} // namespace pacedwrite
