/*
 * Cuts a segment to a rectangle by narrowing the range from enter to leave, which starts as 0 to 1
 * along the segment, side by side.
 */
#include "SegmentClip.h"

#include <algorithm>
#include <cmath>

namespace chart {

std::optional<QLineF> clipSegment(const QLineF& segment, const QRectF& rect)
{
    const double dx = segment.dx();
    const double dy = segment.dy();
    double enter = 0.0;
    double leave = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {segment.x1() - rect.left(), rect.right() - segment.x1(), segment.y1() - rect.top(),
        rect.bottom() - segment.y1()};
    for (int side = 0; side < 4; ++side) {
        if (!std::isfinite(p[side]) || !std::isfinite(q[side]))
            return std::nullopt;
        // Parallel to this side: either wholly outside it or not cut by it, and t would divide by
        // zero.
        if (p[side] == 0.0) {
            if (q[side] < 0.0)
                return std::nullopt;
            continue;
        }
        // From x1 = -5 with dx = 10 and left = 0, t = -5 / -10 = 0.5: the first half goes.
        const double t = q[side] / p[side];
        if (p[side] < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return std::nullopt;
    }
    if (enter == 0.0 && leave == 1.0)
        return segment;
    return QLineF(segment.pointAt(enter), segment.pointAt(leave));
}

} // namespace chart
