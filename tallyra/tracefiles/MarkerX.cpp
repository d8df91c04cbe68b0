/*
 * Looks up the x value at a marker's point and falls back to the caller's value outside the array.
 */
#include "MarkerX.h"

double markerX(std::span<const double, TracePoints> xs, qint16 point, double kept)
{
    if (point < 0 || point >= TracePoints)
        return kept;
    return xs[static_cast<std::size_t>(point)];
}
