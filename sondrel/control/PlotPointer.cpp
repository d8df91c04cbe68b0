/*
 * Turns mouse presses, moves and releases on a graph box into marker drags, zoom rectangles and a
 * coordinate label. The press chooses the action and leaves it in shared state: Dragged and DragX
 * for a marker, Zoom_X1 and Zoom_Y1 for a rectangle. Moves of either kind clear the box and paint
 * on it with auto-redraw off; the release stores the result, turns auto-redraw on again and
 * redraws the trace.
 */
#include "ChartMod.h"
#include "Color.h"
#include "Numbers.h"
#include "PlotCore.h"

#include <cmath>

namespace sondrel {
namespace plotpointer {

using picturebox::PictureBoxModel;

constexpr int LeftButton = 1;
constexpr int RightButton = 2;
constexpr double NearGridUnits = 3.0;
constexpr qint32 DragLineColor = ui::rgb(255, 200, 200);

// How far marker i stands from the pointer, in units of the holder's grid; infinite for a
// marker whose point is not in slot 0.
double gridDistance(
    const PictureBoxModel& box, const MarkerSet& markers, const TraceSlot& slot, int i, float x)
{
    const qint16 point = markers.Point[i];
    // The zero width test keeps the division below from failing; infinity is never near.
    if (point < 0 || point >= slot.X.size() || box.scaleWidth() == 0.0)
        return INFINITY;
    // In a box 600 wide that shows 30 units of X, a difference of 0.1 gives a distance of 2, which
    // is under the limit of 3.
    return std::abs(slot.X[point] - x) * box.place().width() / std::abs(box.scaleWidth());
}

// The first marker that is on and near the pointer, -1 when none is; with firstOnOnly only the
// first marker that is on counts.
int nearMarker(
    const PictureBoxModel& box, const MarkerSet& markers, const TraceSlot& slot, float x, bool firstOnOnly)
{
    for (int i = 0; i < 6; ++i) {
        if (!markers.State[i])
            continue;
        if (gridDistance(box, markers, slot, i, x) < NearGridUnits)
            return i;
        if (firstOnOnly)
            return -1;
    }
    return -1;
}

} // namespace plotpointer

void PlotCore::RequestPopup(const MarkerSet* Markers, bool Visible) const
{
    if (popupRequest_)
        popupRequest_(Markers, Visible);
}

void PlotCore::GraphBox_MouseDown(int Button, int, float X, float Y, picturebox::PictureBoxModel& Box,
    MarkerSet& Markers, picturebox::PictureBoxLabel& CoordsLabel)
{
    using namespace plotpointer;
    // Tested first, so while popups are allowed a right press starts neither a zoom nor a drag.
    if (Button == RightButton && state_.Allow_Popup) {
        RequestPopup(&Markers, true);
    } else if (state_.Zoom_Mode) {
        Box.setAutoRedraw(false);
        Box.setDrawStyle(picturebox::DrawStyle::Dash);
    } else if (const int picked = nearMarker(Box, Markers, state_.Trace_Slots[0], X, false); picked >= 0) {
        // Current outlasts the release and is the marker that StepCodeMarker moves; Dragged is set
        // back to -1 when the button comes up.
        Markers.Current = static_cast<qint16>(picked);
        Markers.Dragged = static_cast<qint16>(picked);
        // A press without a move drops the marker where it was pressed, not at an older drag's X.
        Markers.DragX[picked] = X;
        Box.setAutoRedraw(false);
        Box.setDrawStyle(picturebox::DrawStyle::Dash);
    } else {
        CoordsLabel.setVisible(true);
        Box.setMousePointer(picturebox::MousePointer::Cross);
        Markers.Current = -1;
        Markers.Dragged = -1;
    }
    // Stored whichever branch ran; in zoom mode this is the fixed corner that the move handler
    // draws from.
    state_.Zoom_X1 = X;
    state_.Zoom_Y1 = Y;
}

void PlotCore::GraphBox_MouseMove(int Button, int, float X, float Y, picturebox::PictureBoxModel& Box,
    MarkerSet& Markers, picturebox::PictureBoxLabel& CoordsLabel, const QString& XFormat,
    const QString& YFormat)
{
    using namespace plotpointer;
    // Here Button is a mask of the held buttons, hence the bit test; the release handler compares
    // it with a single button.
    const bool leftHeld = (Button & LeftButton) != 0;
    if (leftHeld && Markers.Dragged >= 0) {
        // Wipes the line of the previous move, which would otherwise leave a trail.
        Box.cls();
        Markers.DragX[Markers.Dragged] = X;
        UpdateDraggedMarker(Markers, Markers.Dragged);
        if (state_.Marker_Values_On)
            DrawMarkerValues(Markers);
        Box.setDrawStyle(picturebox::DrawStyle::Dash);
        Box.line(X, Box.scaleTop(), X, Box.scaleTop() + Box.scaleHeight(), DragLineColor);
    } else if (leftHeld && state_.Zoom_Mode) {
        Box.cls();
        Box.setDrawStyle(picturebox::DrawStyle::Dash);
        Box.box(state_.Zoom_X1, state_.Zoom_Y1, X, Y, state_.Rubber_Band_Color);
    } else {
        const QRectF& label = CoordsLabel.place();
        // Two grid units expressed in the box's scale: with a box 600 wide showing 30 units, the
        // gap is 0.1.
        const double offset = Box.place().width() == 0.0 ? 0.0 : 2.0 * Box.scaleWidth() / Box.place().width();
        // The label stands to the right of the pointer while it still fits before the right edge,
        // and flips to the left beyond that.
        const double left = X <= Box.scaleLeft() + Box.scaleWidth() - label.width()
            ? X + offset
            : X - label.width() - offset;
        // Adds the label height to Y while the result stays within scaleTop, and subtracts it
        // otherwise. With scaleTop 0 and height 5, Y -20 gives -15 and Y -3 gives -8.
        const double top = Box.scaleTop() - label.height() >= Y ? Y + label.height() : Y - label.height();
        CoordsLabel.move(left, top, label.width(), label.height());
        CoordsLabel.setCaption(text::formatLocalePicture(X, XFormat) + QStringLiteral(", ")
            + text::formatLocalePicture(Y, YFormat));
    }
    if (Button == 0 && !state_.Zoom_Mode) {
        // Only the first marker that is on changes the pointer shape, while a press can pick any
        // marker that is on.
        const bool near = nearMarker(Box, Markers, state_.Trace_Slots[0], X, true) >= 0;
        Box.setMousePointer(near ? picturebox::MousePointer::SizeWE : picturebox::MousePointer::Arrow);
    }
}

void PlotCore::GraphBox_MouseUp(int Button, int, float X, float Y, picturebox::PictureBoxModel& Box,
    MarkerSet& Markers, picturebox::PictureBoxLabel& CoordsLabel)
{
    using namespace plotpointer;
    // Auto-redraw being off shows that a press or ToggleZoomMode has prepared the box for a
    // rectangle.
    const bool rubberBandEnds = !Box.autoRedraw() && Button == LeftButton && state_.Zoom_Mode;
    if (!rubberBandEnds) {
        if (Markers.Dragged >= 0) {
            const TraceSlot& slot = state_.Trace_Slots[0];
            const float dragX = Markers.DragX[Markers.Dragged];
            // The same search as in UpdateDraggedMarker, needed again for a press that had no move
            // after it.
            for (int i = 0; i < slot.Count && i < slot.X.size(); ++i) {
                if (slot.X[i] > dragX) {
                    Markers.Point[Markers.Dragged] = static_cast<qint16>(i);
                    break;
                }
            }
            // Reset before the redraw, so that DrawMarkers takes the X from the marker's point and
            // no longer from DragX.
            Markers.Dragged = -1;
            Box.cls();
            Box.setDrawStyle(picturebox::DrawStyle::Solid);
            Box.setAutoRedraw(true);
            RedrawTrace();
        }
    } else {
        state_.Zoom_X2 = X;
        state_.Zoom_Y2 = Y;
        // Puts the corners in the ascending order that EnforceMinZoom expects: a drag from X 8
        // back to 3 ends as X1 3 and X2 8.
        if (state_.Zoom_Y2 < state_.Zoom_Y1)
            ChartMod::SwapSingles(state_.Zoom_Y1, state_.Zoom_Y2);
        if (state_.Zoom_X2 < state_.Zoom_X1)
            ChartMod::SwapSingles(state_.Zoom_X1, state_.Zoom_X2);
        Box.setAutoRedraw(true);
        RedrawTrace();
    }
    Box.setMousePointer(state_.Zoom_Mode ? picturebox::MousePointer::Cross : picturebox::MousePointer::Arrow);
    CoordsLabel.setVisible(false);
}

void PlotCore::ToggleZoomMode(picturebox::PictureBoxModel& Box)
{
    const bool wasOn = state_.Zoom_Mode;
    state_.Zoom_Mode = !wasOn;
    if (wasOn) {
        Box.setMousePointer(picturebox::MousePointer::Arrow);
        return;
    }
    Box.setAutoRedraw(false);
    Box.setDrawStyle(picturebox::DrawStyle::Dash);
    Box.setMousePointer(picturebox::MousePointer::Cross);
}

} // namespace sondrel
