#include "AnalyserGraph.h"

#include "ChartMod.h"
#include "Numbers.h"
#include "PlotCore.h"

#include <algorithm>

namespace sondrel {
namespace analysergraph {

using picturebox::PictureBoxModel;

// A grid has ten divisions; a running position that rounding keeps from advancing ends it early.
constexpr int MaxGridLines = 11;

struct AxisRange
{
    float XMin = 0.0f;
    float XMax = 0.0f;
    float YMin = 0.0f;
    float YMax = 0.0f;
};

// The zoom rectangle while zoomed in, else slot 0's extents across and the fixed Y range or,
// when automatic or unusable, slot 0's.
AxisRange chooseRange(const PlotCore& core)
{
    const PlotState& s = core.state();
    AxisRange r;
    if (s.Zoom_Mode && s.Zoom_X2 > s.Zoom_X1) {
        r = {s.Zoom_X1, s.Zoom_X2, s.Zoom_Y1, s.Zoom_Y2};
        core.EnforceMinZoom(r.XMin, r.XMax, r.YMin, r.YMax);
    } else {
        bool valid = false;
        core.GetSlotExtents(r.XMin, r.XMax, r.YMin, r.YMax, valid);
        if (valid && (s.Auto_Scale_Y || s.Y_Scale_Min >= s.Y_Scale_Max)) {
            float step = 0.0f;
            ChartMod::NiceScale(r.YMin, r.YMax, step, s.Auto_Scale_Y);
        } else {
            r.YMin = s.Y_Scale_Min;
            r.YMax = s.Y_Scale_Max;
        }
    }
    // A range of no height cannot be a scale: show the value in the middle of two units.
    if (r.YMin == r.YMax) {
        r.YMin -= 1.0f;
        r.YMax += 1.0f;
    }
    return r;
}

void drawCurves(const PlotState& state, PictureBoxModel& box)
{
    box.setDrawStyle(picturebox::DrawStyle::Solid);
    for (int n = 0; n < SlotCount; ++n) {
        const TraceSlot& slot = state.Trace_Slots[n];
        const int count = std::min<int>({slot.Count, int(slot.X.size()), int(slot.Y.size())});
        for (int i = 1; i < count; ++i)
            box.line(slot.X[i - 1], slot.Y[i - 1], slot.X[i], slot.Y[i], state.Trace_Colors[n]);
    }
}

// Lines at From, From + (To - From) / 10, ... while the running single stays within To.
template<typename DrawLine> void drawGridLines(float from, float to, DrawLine drawLine)
{
    const float step = (to - from) / 10.0f;
    float position = from;
    for (int n = 0; n < MaxGridLines && position <= to; ++n) {
        drawLine(position);
        const float next = position + step;
        if (!(next > position))
            break;
        position = next;
    }
}

void drawGrid(const AxisRange& r, qint32 colour, PictureBoxModel& box)
{
    box.setDrawStyle(picturebox::DrawStyle::Dot);
    drawGridLines(r.XMin, r.XMax, [&](float x) { box.line(x, r.YMin, x, r.YMax, colour); });
    const double left = box.scaleLeft();
    const double right = box.scaleLeft() + box.scaleWidth();
    drawGridLines(r.YMin, r.YMax, [&](float y) { box.line(left, y, right, y, colour); });
}

} // namespace analysergraph

qint32 CentredOver(
    const picturebox::PictureBoxModel& Graph, const picturebox::PictureBoxModel& Holder, const QString& Text)
{
    return qint32(
        text::roundHalfEven(Graph.place().left() + (Graph.place().width() - Holder.textWidth(Text)) / 2.0));
}

void StartAnalyserScreen(picturebox::PictureBoxModel& Holder, picturebox::PictureBoxModel& Graph)
{
    Holder.setAutoRedraw(true);
    Graph.setAutoRedraw(true);
    Graph.cls();
    Holder.cls();
    Graph.changed();
}

void FinishAnalyserScreen(
    PlotCore& Core, picturebox::PictureBoxModel& Holder, picturebox::PictureBoxModel& Box, MarkerSet& Markers)
{
    const analysergraph::AxisRange r = analysergraph::chooseRange(Core);
    if (r.XMin == r.XMax)
        return;
    // Half a percent free after the last point; values grow upwards.
    Box.setScale(r.XMin, r.YMax, r.XMin + (double(r.XMax) - r.XMin) * 1.005, r.YMin);
    analysergraph::drawCurves(Core.state(), Box);
    analysergraph::drawGrid(r, Core.state().Rubber_Band_Color, Box);
    Core.DrawMarkers(Box, Markers);
    Core.boxes().ParamBox.setVisible(false);
    Holder.setAutoRedraw(false);
    Box.setAutoRedraw(false);
}

} // namespace sondrel
