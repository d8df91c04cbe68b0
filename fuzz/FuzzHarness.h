#pragma once

#include <Clock.h>

// What every fuzz target needs before and between inputs: one QCoreApplication, a user who
// answers every question "No" and opens nothing, and a cleared public trace store.
namespace fuzzharness {

void initialise(int* argc, char*** argv);
void clearStore();

// Virtual time whose waits handle no events. A target has no window, timer or socket whose events
// could run inside a wait, and a reply wait polls every millisecond: a time-out of seconds would
// otherwise cost thousands of empty passes over the event queue, most of an input's time.
class EventlessClock : public timing::VirtualClock
{
public:
    void waitMs(qint64 ms) override { advance(ms); }
};

} // namespace fuzzharness
