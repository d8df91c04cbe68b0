/*
 * Turns a run of levels into plot coordinates: the step is the span over n - 1, so 5 points from
 * 100 to 200 lie 25 apart and end at Stop.
 */
#include "SpreadSlot.h"

#include "PlotCore.h"

#include <algorithm>

namespace sondrel {

void FillSpreadSlot(PlotCore& Core, int Points, float Start, float Stop, std::span<const float> Levels)
{
    const int n = std::clamp(Points, 0, int(Levels.size()));
    Core.ResizeSlot(0, n);
    TraceSlot& slot = Core.state().Trace_Slots[0];
    const float step = n > 1 ? (Stop - Start) / float(n - 1) : 0.0f;
    for (int i = 0; i < n; ++i) {
        slot.X[i] = n > 1 ? Start + step * float(i) : 0.0f;
        slot.Y[i] = Levels[std::size_t(i)];
    }
}

} // namespace sondrel
