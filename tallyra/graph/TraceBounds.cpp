/*
 * Clamps header counts to what the trace arrays hold and scans the store's slots for their finite
 * magnitude range. The scan limits its points through Point_Count_Of but uses traces as given, so
 * pass at most TraceSlots.
 */
#include "TraceBounds.h"

#include "GraphTraceStore.h"

#include <TraceStore.h>
#include <algorithm>
#include <cmath>

int Trace_Count_Of(const TraceHeader& own)
{
    return std::clamp<int>(own.TraceCount, 1, TraceSlots);
}

int Point_Count_Of(const TraceHeader& slot)
{
    return std::clamp<int>(slot.NumPoints, 0, TracePoints);
}

std::optional<MagnitudeRange> Finite_Magnitude_Range(const GraphTraceStore& store, int traces)
{
    std::optional<MagnitudeRange> range;
    for (int k = 0; k < traces; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const int points = Point_Count_Of(store.Local_Trace_Header[slot]);
        for (int p = 0; p < points; ++p) {
            const double value = store.Local_Trace_Mag[slot][static_cast<std::size_t>(p)];
            if (!std::isfinite(value))
                continue;
            // The first finite value seeds both ends, so magnitudes 5 and 7 give a lowest of 5,
            // not 0.
            if (!range)
                range = MagnitudeRange {value, value};
            range->highest = std::max(range->highest, value);
            range->lowest = std::min(range->lowest, value);
        }
    }
    return range;
}
