/*
 * Hands out the clock in force: current borrows a caller's clock, and null selects the
 * process-wide real one, made on first use.
 */
#include "Clock.h"

namespace timing {

namespace {

Clock* current = nullptr;

Clock& realClock()
{
    static RealClock real;
    return real;
}

} // namespace

Clock& clock()
{
    return current ? *current : realClock();
}

void setClock(Clock* clock)
{
    current = clock;
}

ScopedClock::ScopedClock(Clock& clock)
    : previous_(current)
{
    setClock(&clock);
}

ScopedClock::~ScopedClock()
{
    setClock(previous_);
}

} // namespace timing
