/*
 * Holds the real clock to its word: a wait lasts at least the time asked, sleeps meanwhile and
 * runs Qt events that fall due. Lengths are mostly taken with QElapsedTimer, so that the clock is
 * not judged by its own count alone. It also checks that timing::clock() gives a RealClock except
 * while a ScopedClock puts another in its place.
 */
#include "Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <time.h>

namespace {

// Counts processor time used by the whole process, which stands still while it sleeps.
qint64 processCpuMicroseconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

TEST(RealClock, IsTheCurrentClockUnlessOneIsSet)
{
    // A dynamic_cast on a pointer gives null for another type, so this checks the kind of clock.
    EXPECT_NE(dynamic_cast<timing::RealClock*>(&timing::clock()), nullptr);
    timing::VirtualClock virtualClock;
    {
        timing::ScopedClock scoped(virtualClock);
        EXPECT_EQ(&timing::clock(), &virtualClock);
    }
    EXPECT_NE(dynamic_cast<timing::RealClock*>(&timing::clock()), nullptr);
}

TEST(RealClock, WaitOfZeroReturnsAtOnceAfterHandlingPendingEvents)
{
    timing::RealClock clock;
    bool handled = false;
    // A queued call runs only when events are processed, so the flag shows that even a wait of 0
    // does that.
    QMetaObject::invokeMethod(
        qApp, [&handled] { handled = true; }, Qt::QueuedConnection);
    QElapsedTimer elapsed;
    elapsed.start();
    clock.waitMs(0);
    EXPECT_LT(elapsed.elapsed(), 100);
    EXPECT_TRUE(handled);
}

TEST(RealClock, WaitAtLeastItsTimeAndSleepsMeanwhile)
{
    timing::RealClock clock;
    QElapsedTimer elapsed;
    const qint64 cpuBefore = processCpuMicroseconds();
    const qint64 tickBefore = clock.nowMs();
    elapsed.start();
    clock.waitMs(500);
    const qint64 cpuUsed = processCpuMicroseconds() - cpuBefore;
    EXPECT_GE(elapsed.elapsed(), 500);
    EXPECT_GE(clock.nowMs() - tickBefore, 500);
    // The limit is a tenth of the wait; a busy loop would use close to 500000.
    EXPECT_LT(cpuUsed, 50000) << "a 500 ms wait used " << cpuUsed << " us of processor time";
}

TEST(RealClock, EventsArrivingDuringAWaitAreHandledInIt)
{
    timing::RealClock clock;
    qint64 firedAt = -1;
    const qint64 start = clock.nowMs();
    QTimer::singleShot(100, [&] { firedAt = clock.nowMs() - start; });
    clock.waitMs(300);
    EXPECT_GE(firedAt, 100);
    // A time below 300 shows that the timer fired during the wait, not after it.
    EXPECT_LT(firedAt, 300);
    EXPECT_GE(clock.nowMs() - start, 300);
}

// Short waits pace every byte written to the instrument: a wait that starts late in a
// millisecond must still last its whole time, measured on a clock of its own.
class RealClockWaitAtLeast : public testing::TestWithParam<int>
{
};

TEST_P(RealClockWaitAtLeast, NoShortWaitEndsEarly)
{
    const int ms = GetParam();
    const qint64 wantedNs = qint64(ms) * 1000000;
    timing::RealClock clock;
    QElapsedTimer line;
    line.start();
    qint64 shortestNs = std::numeric_limits<qint64>::max();
    // Gives 1000, 500 or 200 waits, about a second for each length.
    for (int wait = 0; wait < 1000 / ms; ++wait) {
        // Nanoseconds are needed: from 10.9 to 11.1 ms is 0.2 ms, but whole milliseconds would
        // show 1.
        const qint64 startNs = line.nsecsElapsed();
        clock.waitMs(ms);
        shortestNs = std::min(shortestNs, line.nsecsElapsed() - startNs);
    }
    EXPECT_GE(shortestNs, wantedNs) << "the shortest wait of " << ms << " ms lasted " << shortestNs << " ns";
}

INSTANTIATE_TEST_SUITE_P(ShortWaits, RealClockWaitAtLeast, testing::Values(1, 2, 5));

} // namespace
