#include "TraceBounds.h"

#include <TraceStore.h>
#include <algorithm>

int Trace_Count_Of(const TraceHeader& own)
{
    return std::clamp<int>(own.TraceCount, 1, TraceSlots);
}

int Point_Count_Of(const TraceHeader& slot)
{
    return std::clamp<int>(slot.NumPoints, 0, TracePoints);
}
