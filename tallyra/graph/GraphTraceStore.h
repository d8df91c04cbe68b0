#pragma once

#include <TraceStore.h>
#include <array>

// The traces of one graph window: slot 0 is the window's own trace, slots 1 to 9 its overlays.
// Window-wide values (TraceCount, MeasMode, limit and markers) are those of slot 0.
struct GraphTraceStore
{
    using Points = std::array<std::array<double, TracePoints>, TraceSlots>;

    std::array<TraceHeader, TraceSlots> Local_Trace_Header {};
    Points Local_Trace_Freq {};
    Points Local_Trace_Mag {};
    Points Local_Trace_Phase {};

    // Whole-record copies of a header, and copies of all 550 points of the three arrays,
    // between element pub of the public store and slot local. Nothing is copied, and the
    // answer is false, when either index lies outside 0..9.
    bool copyHeaderFromPublic(int pub, int local);
    bool copyHeaderToPublic(int pub, int local) const;
    bool copyDataFromPublic(int pub, int local);
    bool copyDataToPublic(int pub, int local) const;
};

// True for 0..9.
bool isTraceSlot(int index);
