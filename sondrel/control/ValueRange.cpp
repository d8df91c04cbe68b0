/*
 * Chooses a graph's axis range from the zoom rectangle, the slot extents or the scale fields,
 * without changing the control's state.
 */
#include "ValueRange.h"

#include "ChartMod.h"
#include "PlotCore.h"

namespace sondrel {

AxisRange ZoomOrSlotRange(const PlotCore& Core)
{
    const PlotState& s = Core.state();
    AxisRange r;
    if (s.Zoom_Mode && s.Zoom_X2 > s.Zoom_X1) {
        r = {s.Zoom_X1, s.Zoom_X2, s.Zoom_Y1, s.Zoom_Y2};
        Core.EnforceMinZoom(r.XMin, r.XMax, r.YMin, r.YMax);
        return r;
    }
    bool valid = false;
    Core.GetSlotExtents(r.XMin, r.XMax, r.YMin, r.YMax, valid);
    // Scale fields of 0 and 0 count as unusable; with no valid extents they are returned all the
    // same.
    if (valid && (s.Auto_Scale_Y || s.Y_Scale_Min >= s.Y_Scale_Max)) {
        float step = 0.0f;
        ChartMod::NiceScale(r.YMin, r.YMax, step, s.Auto_Scale_Y);
    } else {
        r.YMin = s.Y_Scale_Min;
        r.YMax = s.Y_Scale_Max;
    }
    return r;
}

} // namespace sondrel
