/*
 * Handles a trace dragged from one graph window onto another. Dragging over the chart only changes
 * the source window's drag icon. The drop reads the public store, which must already hold the
 * dragged traces from slot 0 on, and appends them behind the target's own. Compatibility and free
 * slots are checked before any copying, so a refused drop leaves the target's traces as they were.
 */
#include "GraphGlobals.h"
#include "KorvMath.h"
#include "OverlayCompatibility.h"
#include "frmNewPEGraph.h"

#include <App_Main.h>
#include <DragIcons.h>
#include <MeasModes.h>
#include <RequestValues.h>
#include <WindowPools.h>
#include <algorithm>

namespace {

bool isSpectrumBranch(qint16 mode)
{
    return mode == 9 || mode == 10 || mode == 11;
}

// The slot keeps no more points than the store holds.
void limitToStore(TraceHeader& header)
{
    // The count comes from another store, and later loops over the points must not run past the
    // arrays.
    header.NumPoints = std::clamp<qint16>(header.NumPoints, 0, TracePoints);
}

} // namespace

void frmNewPEGraph::Chart_DragOver(const QString& sourceTag)
{
    if (traces().Local_Trace_Header[0].MeasMode == measmode::Rssi)
        return;
    auto* source = qobject_cast<frmNewPEGraph*>(
        App_Main::Pool(WindowKind::NewPEGraph).existingForm(sourceTag.toInt()));
    // Null when the tag leads to no open window of this class.
    if (source)
        source->Pegraph->setDragIcon(imlDragIcons(1));
}

void frmNewPEGraph::Chart_DragDrop(const QString& sourceTag)
{
    GraphTraceStore& store = traces();
    TraceHeader& target = store.Local_Trace_Header[0];
    TraceHeader& dragged = Public_Trace_Header[0];
    if (dragged.MainTitle != QLatin1String("Smith Chart") && Tag == sourceTag)
        return;
    Pegraph->setFocus();
    if (const auto refusal = OverlayCompatibility::refusalOf(target, dragged)) {
        OverlayCompatibility::showRefusal(*refusal);
        return;
    }
    const qint16 t = target.MeasMode;
    const qint16 s = dragged.MeasMode;
    const qint16 targetCount = target.TraceCount;

    if (isSpectrumBranch(t) || isSpectrumBranch(s)) {
        const qint16 n = dragged.TraceCount;
        // The sum may reach TraceSlots but not pass it: with ten slots, 3 dragged traces fit onto
        // 7 but not onto 8. An empty drag gets the same box.
        if (n < 1 || n + targetCount >= TraceSlots + 1) {
            OverlayCompatibility::showTooManyOverlays();
            return;
        }
        Fresh_Trace_Flag = 1.0;
        Overlay_Drop_Flag = 1.0;
        // Slot 0 belongs to the window's own trace, so overlays start at 1 even if the count is 0.
        const qint16 first = std::clamp<qint16>(targetCount, 1, TraceSlots);
        qint16 copied = 0;
        for (qint16 k = 0; k < n && first + k < TraceSlots; ++k) {
            const bool convert = target.AmplitudeUnit != dragged.AmplitudeUnit;
            // Conversion comes before the copy, so the slot receives converted values. If it fails
            // the loop stops, and the traces copied so far stay and are counted.
            if (convert && !KorvMath::ConvertAmplitudeUnits(target.AmplitudeUnit, dragged.AmplitudeUnit, k))
                break;
            Copy_Trace_Data_From_Public(k, first + k);
            Copy_Trace_Header_From_Public(k, first + k);
            TraceHeader& overlay = store.Local_Trace_Header[static_cast<std::size_t>(first + k)];
            limitToStore(overlay);
            if (convert) {
                overlay.AmplitudeUnit = target.AmplitudeUnit;
                overlay.MeasUnit = target.MeasUnit;
                overlay.YUnits = target.YUnits;
            }
            ++copied;
        }
        target.TraceCount = first + copied;
        // Must wait until the loop is done. The loop compares with this unit for each trace, and
        // an earlier change would leave the traces after the first unconverted.
        dragged.AmplitudeUnit = target.AmplitudeUnit;
    } else {
        if (targetCount >= TraceSlots) {
            OverlayCompatibility::showTooManyOverlays();
            return;
        }
        Fresh_Trace_Flag = 1.0;
        Overlay_Drop_Flag = 1.0;
        const qint16 slot = std::clamp<qint16>(targetCount, 1, TraceSlots - 1);
        // Outside the spectrum branch only public slot 0 is taken, however many traces the source
        // window shows.
        Copy_Trace_Data_From_Public(0, slot);
        Copy_Trace_Header_From_Public(0, slot);
        limitToStore(store.Local_Trace_Header[static_cast<std::size_t>(slot)]);
        target.TraceCount = slot + 1;
        // Works on the local copy, so it has to follow the copying; the target's mode t is what
        // the slot is converted to.
        if (s == measmode::ReturnLoss || s == measmode::Vswr || s == measmode::MilliRho)
            ConvertData(slot, t);
    }
    Mark_Modified();
    Display_Graph_Now(0);
}
