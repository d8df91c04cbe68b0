/*
 * Switches, drags and steps the six markers of the current trace kind. The on, off and clear calls
 * all end in ApplyMarkerCommand, which works on the set that MarkersOfKind picks from Trace_Mode.
 * Dragging and stepping give a marker a new point index into slot 0 and then a new readout text,
 * so the two stay in step.
 */
#include "CodeMarkerText.h"
#include "Numbers.h"
#include "PlotCore.h"

#include <algorithm>
#include <utility>

namespace sondrel {
namespace plotmarkercommands {

constexpr qint16 ClearAllCommand = 7;
constexpr qint16 ToggleValuesCommand = 9;
constexpr int KeyLeft = 37;
constexpr int KeyRight = 39;

} // namespace plotmarkercommands

MarkerSet* PlotCore::MarkersOfKind()
{
    // Adding const selects the other overload, so the mode table is kept once; the cast only takes
    // back the const added here.
    return const_cast<MarkerSet*>(std::as_const(*this).MarkersOfKind());
}

const MarkerSet* PlotCore::MarkersOfKind() const
{
    // Several modes share one set, for instance 96 and 112. A mode that is not listed gives null,
    // which the callers take as no markers.
    switch (state_.Trace_Mode) {
    case 0:
    case 1:
    case 2:
    case 7:
    case 16:
    case 17:
        return &state_.VNA_Markers;
    case 48:
        return &state_.SPA_Markers;
    case 96:
    case 112:
        return &state_.E1T1_Markers;
    case 145:
        return &state_.GSM_Markers;
    case 144:
        return &state_.CDMA_Markers;
    case 146:
        return &state_.EvDO_Markers;
    case 87:
        return &state_.Spectro_Markers;
    default:
        return nullptr;
    }
}

void PlotCore::ClearMarkers()
{
    SetMarkerState(plotmarkercommands::ClearAllCommand, true);
}

void PlotCore::MarkerOn(qint16 Index)
{
    SetMarkerState(Index, true);
}

void PlotCore::MarkerOff(qint16 Index)
{
    SetMarkerState(Index, false);
}

bool PlotCore::MarkerState(qint16 Index) const
{
    const MarkerSet* markers = MarkersOfKind();
    if (!markers || Index < 0 || Index >= 6)
        return false;
    // A spectrogram has one marker state, whichever marker is asked for.
    if (state_.Trace_Mode == 87)
        return markers->State[0];
    return markers->State[Index];
}

void PlotCore::setDisplayMarkerValues(bool OnOff)
{
    state_.Marker_Values_On = OnOff;
    RedrawTrace();
}

void PlotCore::SetMarkerState(qint16 Index, bool Value)
{
    if (MarkerSet* markers = MarkersOfKind())
        ApplyMarkerCommand(*markers, Index, Value);
}

void PlotCore::ApplyMarkerCommand(MarkerSet& Markers, qint16 Index, bool Value)
{
    using namespace plotmarkercommands;
    // Clearing also turns the readouts off and, unlike switching a single marker, does not call
    // markerChanged_.
    if (Index == ClearAllCommand) {
        Markers.State.fill(false);
        state_.Marker_Values_On = false;
        RedrawTrace();
    } else if (Index == ToggleValuesCommand) {
        // Value plays no part here: each call flips the flag, so two calls with true end where
        // they began.
        state_.Marker_Values_On = !state_.Marker_Values_On;
        RedrawTrace();
    } else if (Index >= 0 && Index < 6) {
        Markers.State[Index] = Value;
        // Switching a marker off turns the readouts on just as switching it on does.
        state_.Marker_Values_On = true;
        if (markerChanged_)
            markerChanged_(Index, Value);
        RedrawTrace();
    }
    // The separator positions 6 and 8 and every index outside 0..9 are no command.
}

void PlotCore::UpdateDraggedMarker(MarkerSet& Markers, int Index)
{
    const TraceSlot& slot = state_.Trace_Slots[0];
    const float dragX = Markers.DragX[Index];
    for (int i = 0; i < slot.Count && i < slot.X.size(); ++i) {
        // Takes the first point whose X is greater than the drag position: with X values 1, 2, 3
        // and a drag at 2.0 the marker gets index 2. Past the last point nothing matches, and the
        // old point and text stay.
        if (slot.X[i] > dragX) {
            Markers.Point[Index] = static_cast<qint16>(i);
            const QString type = TraceType();
            if (type == u"CDMA")
                Markers.Text[Index] = CDMAMarkerText(state_, Index);
            else if (type == u"EVDO")
                Markers.Text[Index] = EvDOMarkerText(state_, Index);
            else
                Markers.Text[Index] = text::formatLocalePicture(dragX, u"#0.000");
            return;
        }
    }
}

void PlotCore::StepCodeMarker(MarkerSet& Markers, int KeyCode)
{
    using namespace plotmarkercommands;
    if (KeyCode != KeyLeft && KeyCode != KeyRight)
        return;
    const int current = Markers.Current;
    // Current is -1 after a press away from the markers, and a marker that is off does not step.
    if (current < 0 || current >= 6 || !Markers.State[current])
        return;
    const int upperBound = static_cast<int>(state_.Trace_Slots[0].X.size()) - 1;
    const int step = KeyCode == KeyRight ? 1 : -1;
    // With 128 points the index stays within 0 to 127, so a step right from 127 stays there. An
    // empty slot gives an upper bound of -1, which the inner max lifts to 0, because clamp needs a
    // high limit that is not below the low one.
    Markers.Point[current]
        = static_cast<qint16>(std::clamp(Markers.Point[current] + step, 0, std::max(upperBound, 0)));
    // The set is recognised by its address, so callers must pass the member of state_ itself and
    // not a copy.
    Markers.Text[current] = &Markers == &state_.EvDO_Markers ? EvDOMarkerText(state_, current)
                                                             : CDMAMarkerText(state_, current);
    RedrawTrace();
}

} // namespace sondrel
