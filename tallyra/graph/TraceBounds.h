#pragma once

#include <TraceHeader.h>
#include <optional>

struct GraphTraceStore;

// The counts of a header as far as the store holds them: a file or the database may carry any
// value, nothing is read or drawn outside the ten slots of 550 points.
// TraceCount of slot 0 within 1..10.
int Trace_Count_Of(const TraceHeader& own);
// NumPoints of a slot within 0..550.
int Point_Count_Of(const TraceHeader& slot);

// The highest and lowest finite magnitude of the store's first `traces` slots, each slot as far
// as its point count; nullopt when none is finite.
struct MagnitudeRange
{
    double highest = 0;
    double lowest = 0;
};
std::optional<MagnitudeRange> Finite_Magnitude_Range(const GraphTraceStore& store, int traces);
