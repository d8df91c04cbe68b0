/*
 * Moves traces between the program-wide public store and one window's slots. Header and points
 * travel separately, so a full trace takes one call of each kind with the same pair of indexes.
 * Every copy checks both indexes before it touches anything, so a false answer means the target is
 * unchanged.
 */
#include "GraphTraceStore.h"

#include <algorithm>

namespace {

std::size_t at(int index)
{
    // Called only with indexes that isTraceSlot has passed; a negative one would turn into a huge
    // unsigned value.
    return static_cast<std::size_t>(index);
}

// Copies all TracePoints values, not just the header's NumPoints, so nothing of an earlier trace
// stays behind.
void copyPoints(const double (&from)[TracePoints], std::array<double, TracePoints>& to)
{
    std::copy(std::begin(from), std::end(from), to.begin());
}

void copyPoints(const std::array<double, TracePoints>& from, double (&to)[TracePoints])
{
    std::copy(from.begin(), from.end(), std::begin(to));
}

} // namespace

bool isTraceSlot(int index)
{
    return index >= 0 && index < TraceSlots;
}

bool GraphTraceStore::copyHeaderFromPublic(int pub, int local)
{
    if (!isTraceSlot(pub) || !isTraceSlot(local))
        return false;
    Local_Trace_Header[at(local)] = Public_Trace_Header[at(pub)];
    return true;
}

bool GraphTraceStore::copyHeaderToPublic(int pub, int local) const
{
    if (!isTraceSlot(pub) || !isTraceSlot(local))
        return false;
    Public_Trace_Header[at(pub)] = Local_Trace_Header[at(local)];
    return true;
}

bool GraphTraceStore::copyDataFromPublic(int pub, int local)
{
    if (!isTraceSlot(pub) || !isTraceSlot(local))
        return false;
    copyPoints(Public_Trace_Freq[pub], Local_Trace_Freq[at(local)]);
    copyPoints(Public_Trace_Mag[pub], Local_Trace_Mag[at(local)]);
    copyPoints(Public_Trace_Phase[pub], Local_Trace_Phase[at(local)]);
    return true;
}

bool GraphTraceStore::copyDataToPublic(int pub, int local) const
{
    if (!isTraceSlot(pub) || !isTraceSlot(local))
        return false;
    copyPoints(Local_Trace_Freq[at(local)], Public_Trace_Freq[pub]);
    copyPoints(Local_Trace_Mag[at(local)], Public_Trace_Mag[pub]);
    copyPoints(Local_Trace_Phase[at(local)], Public_Trace_Phase[pub]);
    return true;
}
