#pragma once

#include <Clock.h>

namespace fuzzharness {

// Virtual time whose waits handle no events. No target has a timer or socket whose events could
// run inside a wait, and nothing looks at the windows a target opens: a reply wait polls every
// millisecond and a progress window waits a millisecond a step, so handling events in the waits
// (and painting the progress window in real time) would cost most of an input's time.
class EventlessClock : public timing::VirtualClock
{
public:
    void waitMs(qint64 ms) override { advance(ms); }
};

} // namespace fuzzharness
