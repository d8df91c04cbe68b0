/*
 * Forces six marker indices into the range that the header's own point count allows.
 */
#include "MarkerBounds.h"

#include <algorithm>

void clampMarkerPoints(TraceHeader& header)
{
    // A count of 401 gives 400; zero or a negative count gives 0, so clamp never gets an upper
    // bound below its lower one.
    const qint16 last = header.NumPoints > 0 ? qint16(header.NumPoints - 1) : qint16(0);
    for (qint16* marker : {&header.MarkerPoint1, &header.MarkerPoint2, &header.MarkerPoint3,
             &header.MarkerPoint4, &header.MarkerPoint5, &header.MarkerPoint6})
        *marker = std::clamp(*marker, qint16(0), last);
}
