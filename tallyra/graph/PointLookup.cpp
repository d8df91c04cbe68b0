/*
 * Both lookups check the slot first and stay within the store's TracePoints, whatever the header
 * claims. The search from x to point relies on x values that rise along the trace.
 */
#include "PointLookup.h"

#include "GraphTraceStore.h"

#include <Numbers.h>
#include <algorithm>
#include <cmath>

namespace PointLookup {

qint16 GetArrayPointGivenPEGraphFreq(const GraphTraceStore& store, qint16 Plotindex, double Freq_In)
{
    if (!isTraceSlot(Plotindex))
        return 0;
    const int n = std::min<int>(store.Local_Trace_Header[Plotindex].NumPoints, TracePoints);
    if (n < 1)
        return 0;
    const auto& x = store.Local_Trace_Freq[Plotindex];
    const double first = x[0];
    const double last = x[n - 1];
    if (Freq_In >= last)
        return static_cast<qint16>(n - 1);
    if (!(Freq_In > first))
        return 0;
    // A single point never gets here: its first and last x are equal, so a test above has
    // returned.
    const double estimate = (Freq_In - first) / ((last - first) / (n - 1));
    if (!std::isfinite(estimate))
        return 0;
    const int g = static_cast<int>(std::clamp<qint64>(text::roundHalfEven(estimate), 0, n - 1));
    if (g < n - 1) {
        const double below = Freq_In - x[g];
        const double above = x[g + 1] - Freq_In;
        // With x values 0, 8, 20, 30, 40 and an input of 14.9, the estimate 1.49 rounds to 1; 20
        // is 5.1 away and 8 is 6.9 away, so the result is 2.
        if (above < below)
            return static_cast<qint16>(g + 1);
    }
    return static_cast<qint16>(g);
}

double GetFreqGivenArrayPoint(const GraphTraceStore& store, qint16 Plotindex, qint16 arraypoint)
{
    if (!isTraceSlot(Plotindex))
        return 0.0;
    const int n = store.Local_Trace_Header[Plotindex].NumPoints;
    if (arraypoint < 0 || arraypoint > n - 1 || arraypoint >= TracePoints)
        return 0.0;
    return store.Local_Trace_Freq[Plotindex][arraypoint];
}

} // namespace PointLookup
