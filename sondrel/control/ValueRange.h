#pragma once

// The value range of a screen's graph before the screen fixes what it fixes: the zoom rectangle
// while zoomed in (widened to the smallest zoom), else slot 0's extents, with the Y range from the
// control's two scale fields unless the Y axis is automatic or the fields are unusable, when it is
// slot 0's, rounded.
namespace sondrel {

class PlotCore;

struct AxisRange
{
    float XMin = 0.0f;
    float XMax = 0.0f;
    float YMin = 0.0f;
    float YMax = 0.0f;
};

AxisRange ZoomOrSlotRange(const PlotCore& Core);

} // namespace sondrel
