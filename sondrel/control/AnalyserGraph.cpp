/*
 * Draws an analyser graph into a picture box: it chooses the axis range, sets the box's scale to
 * it, then puts down the curves, the dotted grid and the markers in that order.
 * StartAnalyserScreen() comes first and clears both boxes with auto redraw on;
 * FinishAnalyserScreen() draws and turns auto redraw off again. What is drawn between the two
 * calls therefore goes into the persistent pictures. The drawing helpers keep nothing themselves
 * and work on the state and box they are given.
 */
#include "AnalyserGraph.h"

#include "Numbers.h"
#include "PlotCore.h"
#include "ValueRange.h"

#include <algorithm>
#include <cmath>

namespace sondrel {
namespace analysergraph {

using picturebox::PictureBoxModel;

// A grid has ten divisions; a running position that rounding keeps from advancing ends it early.
constexpr int MaxGridLines = 11;

bool finite(float x, float y)
{
    return std::isfinite(x) && std::isfinite(y);
}

// Lines at From, From + (To - From) / 10, ... while the running single stays within To.
template<typename DrawLine> void drawGridLines(float from, float to, DrawLine drawLine)
{
    // From 0 to 10 the step is 1 and eleven lines come out, both ends included. With from equal to
    // to, one line is drawn; with a NaN end or a reversed range, none.
    const float step = (to - from) / 10.0f;
    float position = from;
    for (int n = 0; n < MaxGridLines && position <= to; ++n) {
        drawLine(position);
        const float next = position + step;
        // Far from zero a small step is lost in a single: at 16777216 neighbouring values are 2
        // apart, so adding 0.4 gives the same position and the same line would be drawn again.
        if (!(next > position))
            break;
        position = next;
    }
}

void drawGrid(const AxisRange& r, qint32 colour, PictureBoxModel& box)
{
    box.setDrawStyle(picturebox::DrawStyle::Dot);
    drawGridLines(r.XMin, r.XMax, [&](float x) { box.line(x, r.YMin, x, r.YMax, colour); });
    // The rows take their ends from the box's scale, not from r. For X from 100 to 300
    // FinishAnalyserScreen() ends the scale at 301, so the rows reach 301 while the last upright
    // line stands at 300.
    DrawGridRows(r.YMin, r.YMax, colour, box);
}

} // namespace analysergraph

AxisRange ChooseGraphRange(const PlotCore& Core)
{
    AxisRange r = ZoomOrSlotRange(Core);
    // A range of no height cannot be a scale: show the value in the middle of two units.
    if (r.YMin == r.YMax) {
        r.YMin -= 1.0f;
        r.YMax += 1.0f;
    }
    return r;
}

void DrawSlotCurves(
    const PlotState& State, picturebox::PictureBoxModel& Box, const std::array<qint32, SlotCount>& Colours)
{
    Box.setDrawStyle(picturebox::DrawStyle::Solid);
    for (int n = 0; n < SlotCount; ++n) {
        const TraceSlot& slot = State.Trace_Slots[n];
        // The smallest of the three lengths keeps the index inside both lists even when slot.Count
        // says more than they hold.
        const int count = std::min<int>({slot.Count, int(slot.X.size()), int(slot.Y.size())});
        for (int i = 1; i < count; ++i) {
            // One bad point inside a curve drops the segments on both sides of it, which leaves a
            // gap instead of a line across it.
            if (analysergraph::finite(slot.X[i - 1], slot.Y[i - 1])
                && analysergraph::finite(slot.X[i], slot.Y[i]))
                Box.line(slot.X[i - 1], slot.Y[i - 1], slot.X[i], slot.Y[i], Colours[n]);
        }
    }
}

void DrawGridRows(float From, float To, qint32 Colour, picturebox::PictureBoxModel& Box)
{
    Box.setDrawStyle(picturebox::DrawStyle::Dot);
    const double left = Box.scaleLeft();
    const double right = Box.scaleLeft() + Box.scaleWidth();
    analysergraph::drawGridLines(From, To, [&](float y) { Box.line(left, y, right, y, Colour); });
}

qint32 CentredOver(
    const picturebox::PictureBoxModel& Graph, const picturebox::PictureBoxModel& Holder, const QString& Text)
{
    // With the box at 100, 400 wide, and a text of 60, the result is 100 + 340 / 2 = 270; a text
    // of 500 gives 50.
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
    const AxisRange r = ChooseGraphRange(Core);
    // Leaving before setScale() keeps a scale without width from reaching the box.
    if (r.XMin == r.XMax)
        return;
    // Half a percent free after the last point; values grow upwards.
    Box.setScale(r.XMin, r.YMax, r.XMin + (double(r.XMax) - r.XMin) * 1.005, r.YMin);
    DrawSlotCurves(Core.state(), Box, Core.state().Trace_Colors);
    analysergraph::drawGrid(r, Core.state().Rubber_Band_Color, Box);
    Core.DrawMarkers(Box, Markers);
    Core.boxes().ParamBox.setVisible(false);
    // Switched last, since the curves, grid and markers above have to land in the persistent
    // pictures.
    Holder.setAutoRedraw(false);
    Box.setAutoRedraw(false);
}

} // namespace sondrel
