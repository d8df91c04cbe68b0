/*
 * Draws the markers as dashed vertical lines and their texts in a strip at the bottom of the
 * holder, and widens a zoom window that is too small. The lines come from the point indexes into
 * slot 0, except for the marker being dragged, which follows the pointer through DragX.
 */
#include "Color.h"
#include "PlotCore.h"

#include <algorithm>

namespace sondrel {
namespace plotmarkers {

constexpr qint32 DraggedColor = ui::rgb(255, 150, 150);
constexpr qint32 CurrentColor = ui::rgb(255, 185, 185);
constexpr qint32 OtherColor = ui::rgb(180, 255, 255);

struct ReadoutPlace
{
    int index;
    double x;
    double y;
};
// Two columns at the bottom of the holder: odd markers left, even ones right.
constexpr ReadoutPlace ReadoutPlaces[]
    = {{0, 4, 424}, {2, 4, 440}, {4, 4, 456}, {1, 280, 424}, {3, 280, 440}, {5, 280, 456}};

} // namespace plotmarkers

qint32 PlotCore::MarkerColour(const MarkerSet& Markers, int Index)
{
    // Tested first because a press makes the same marker both dragged and current.
    if (Index == Markers.Dragged)
        return plotmarkers::DraggedColor;
    return Index == Markers.Current ? plotmarkers::CurrentColor : plotmarkers::OtherColor;
}

void PlotCore::DrawMarkers(picturebox::PictureBoxModel& Box, MarkerSet& Markers)
{
    const TraceSlot& slot = state_.Trace_Slots[0];
    const int upperBound = static_cast<int>(slot.X.size()) - 1;
    Box.setDrawStyle(picturebox::DrawStyle::Dash);
    const double top = Box.scaleTop();
    const double bottom = Box.scaleTop() + Box.scaleHeight();
    for (int i = 0; i < 6; ++i) {
        qint16& point = Markers.Point[i];
        // Indexes are corrected before the on test, so markers that are off are kept in range too.
        // With an empty slot the bound is -1: the index becomes -1, then 0, and the later test
        // against the bound keeps slot.X from being read.
        if (point > upperBound)
            point = static_cast<qint16>(upperBound);
        if (point < 0)
            point = 0;
        if (!Markers.State[i])
            continue;
        if (i == Markers.Dragged) {
            Box.line(Markers.DragX[i], top, Markers.DragX[i], bottom, MarkerColour(Markers, i));
        } else if (point <= upperBound) {
            const double x = slot.X[point];
            Box.line(x, top, x, bottom, MarkerColour(Markers, i));
        }
    }
    Box.setDrawStyle(picturebox::DrawStyle::Solid);
}

void PlotCore::DrawMarkerValues(const MarkerSet& Markers)
{
    picturebox::PictureBoxModel& box = boxes_.holder(Markers.Box);
    // Erases the old texts first, as a drag prints the strip again on each move.
    box.filledBox(0, 420, 640, 480, box.backColor());
    box.setFontSize(10);
    for (const plotmarkers::ReadoutPlace& place : plotmarkers::ReadoutPlaces) {
        box.setFontBold(place.index == Markers.Current);
        box.setCurrentX(place.x);
        box.setCurrentY(place.y);
        // The number is filled in before the text is appended, so a percent sign in the text is
        // not taken for a placeholder.
        box.print(QStringLiteral("M%1: ").arg(place.index + 1) + Markers.Text[place.index]);
    }
    box.setFontBold(false);
}

void PlotCore::EnforceMinZoom(float& X1, float& X2, float& Y1, float& Y2) const
{
    // Expects each pair in ascending order. On a scale from -100 to 0 the least height is 1: a
    // height of 0.4 gets 0.5 added at each end and becomes 1.4.
    const float range = state_.Y_Scale_Max - state_.Y_Scale_Min;
    if (Y2 - Y1 < range / 100.0f) {
        Y1 = Y1 - range / 200.0f;
        Y2 = Y2 + range / 200.0f;
    }
    // X has a fixed least width instead: 0.02 becomes 0.12.
    if (X2 - X1 < 0.1f) {
        X1 = X1 - 0.05f;
        X2 = X2 + 0.05f;
    }
}

} // namespace sondrel
