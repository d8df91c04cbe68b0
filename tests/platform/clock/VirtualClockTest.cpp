/*
 * Tests a clock whose time moves only by waitMs, advance or setNowMs, so long waits cost no real
 * time. Actions handed to schedule run inside waitMs, and nowMs gives each one's own time while it
 * runs. Listeners are told of each new time on the way. Unlike advance, waitMs also handles
 * pending Qt events around the actions.
 */
#include "Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

struct ScheduledAction
{
    qint64 atMs;
    char label;
};

struct ScheduleCase
{
    const char* name;
    qint64 startMs;
    std::vector<ScheduledAction> actions;
    qint64 waitMs;
    std::string expectedOrder;
    // One time for each letter of expectedOrder, as the clock showed it when that action ran.
    std::vector<qint64> expectedTimes;
    qint64 expectedEndMs;
};

// GoogleTest finds this by the argument's type and prints the case name instead of raw bytes.
void PrintTo(const ScheduleCase& c, std::ostream* os)
{
    *os << c.name;
}

class VirtualClockSchedule : public testing::TestWithParam<ScheduleCase>
{
};

TEST_P(VirtualClockSchedule, WaitRunsTheActionsInItsSpanInTimeOrderAtTheirTimes)
{
    const ScheduleCase& c = GetParam();
    timing::VirtualClock clock;
    // The start is set before scheduling, so a case can hold actions already due.
    clock.setNowMs(c.startMs);
    std::string order;
    std::vector<qint64> times;
    for (const ScheduledAction& action : c.actions) {
        // The label is copied, because the action runs after the loop variable is gone.
        clock.schedule(action.atMs, [&, label = action.label] {
            order += label;
            times.push_back(clock.nowMs());
        });
    }
    clock.waitMs(c.waitMs);
    EXPECT_EQ(order, c.expectedOrder);
    EXPECT_EQ(times, c.expectedTimes);
    EXPECT_EQ(clock.nowMs(), c.expectedEndMs);
}

// The end of a wait belongs to it: 75000 runs, 75001 does not. Actions due before the start run at
// the start, so 50 and 100 both report 100. The last case starts 6 below 2^32 and ends 14 above
// it, where a 32-bit count would wrap.
INSTANTIATE_TEST_SUITE_P(Cases, VirtualClockSchedule,
    testing::Values(ScheduleCase {"OutOfOrder", 0, {{30000, 'b'}, {10000, 'a'}, {75000, 'c'}, {75001, 'd'}},
                        75000, "abc", {10000, 30000, 75000}, 75000},
        ScheduleCase {"EqualTimesKeepTheirOrder", 0, {{500, 'x'}, {500, 'y'}, {500, 'z'}}, 1000, "xyz",
            {500, 500, 500}, 1000},
        ScheduleCase {
            "OnlyAfterTheStart", 100, {{50, 'p'}, {100, 'q'}, {101, 'r'}}, 10, "pqr", {100, 100, 101}, 110},
        ScheduleCase {"ZeroWaitRunsDueActionsOnly", 100, {{100, 'n'}, {101, 'l'}}, 0, "n", {100}, 100},
        ScheduleCase {"BeyondTheWrapOfA32BitCount", 4294967290LL, {{4294967300LL, 'w'}}, 20, "w",
            {4294967300LL}, 4294967310LL}),
    [](const testing::TestParamInfo<ScheduleCase>& info) { return info.param.name; });

TEST(VirtualClock, LongWaitEndsAtItsVirtualTimeWithoutRealDelay)
{
    timing::VirtualClock clock;
    QElapsedTimer real;
    real.start();
    clock.waitMs(75000);
    EXPECT_EQ(clock.nowMs(), 75000);
    EXPECT_LT(real.elapsed(), 1000);
}

TEST(VirtualClock, ActionsScheduledByActionsRunInTheSameWait)
{
    timing::VirtualClock clock;
    std::vector<qint64> times;
    // Schedules itself again through a reference, so it must outlive the wait. It stops at three
    // entries: 5, 15 and 25.
    std::function<void()> poll = [&] {
        times.push_back(clock.nowMs());
        if (times.size() < 3)
            clock.schedule(clock.nowMs() + 10, poll);
    };
    clock.schedule(5, poll);
    clock.waitMs(100);
    EXPECT_EQ(times, (std::vector<qint64> {5, 15, 25}));
}

TEST(VirtualClock, WaitHandlesEventsBeforeAndAfterEachActionButAdvanceDoesNot)
{
    timing::VirtualClock clock;
    std::vector<std::string> log;
    const auto post = [&](std::string entry) {
        // Queued calls wait for event processing, so their place in the log shows when the clock
        // did it. The entry is copied because the parameter is gone by then.
        QMetaObject::invokeMethod(
            qApp, [&log, entry] { log.push_back(entry); }, Qt::QueuedConnection);
    };
    clock.schedule(100, [&] {
        log.push_back("action 100");
        post("posted by 100");
    });
    clock.schedule(200, [&] { log.push_back("action 200"); });
    post("posted before");
    clock.waitMs(300);
    EXPECT_EQ(log, (std::vector<std::string> {"posted before", "action 100", "posted by 100", "action 200"}));

    log.clear();
    post("posted before advance");
    // The time moves, but the posted call stays queued until processEvents below.
    clock.advance(50);
    EXPECT_TRUE(log.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (std::vector<std::string> {"posted before advance"}));
}

TEST(VirtualClock, ListenersAreToldEveryNewTimeUntilRemoved)
{
    timing::VirtualClock clock;
    std::vector<qint64> told;
    const auto id = clock.onAdvance([&](qint64 nowMs) { told.push_back(nowMs); });
    clock.schedule(40, [] {});
    clock.waitMs(100);
    clock.advance(0);
    clock.advance(5);
    // The wait stops at the action at 40 and at its end, 100. Advancing by 0 brings no new time
    // and so no call.
    EXPECT_EQ(told, (std::vector<qint64> {40, 100, 105}));

    clock.removeAdvanceListener(id);
    clock.waitMs(10);
    EXPECT_EQ(told.size(), 3u);
}

} // namespace
