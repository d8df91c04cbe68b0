/*
 * Connects the chart's signals to the window and carries out overlaying by drag and drop. A press
 * copies the store's traces to the public slots, a left press may then start a drag, and the
 * window dropped on reads public slot 0. The drop is tested, copied to the first unused slot,
 * converted if it came in one of three modes, and drawn. The public slots carry the dragged trace,
 * so they have to be filled before the drag starts.
 */
#include "SmithGlobals.h"
#include "frmNewPESmith.h"
#include "frmSmithVal.h"

#include <App_Main.h>
#include <ChartProperties.h>
#include <DisplayFormatConversion.h>
#include <DragIcons.h>
#include <OneOf.h>
#include <OverlayCompatibility.h>
#include <ProgramSettings.h>
#include <StatusPanels.h>
#include <WindowPools.h>
#include <algorithm>
#include <frmMain.h>

namespace smithmouse {

constexpr qint16 MouseOverlay = 2;
constexpr qint16 DomainDistance = 1;

// The Smith chart's overlay tests, in their order.
std::optional<OverlayCompatibility::Refusal> refusalOf(const TraceHeader& own, const TraceHeader& dragged)
{
    using OverlayCompatibility::Refusal;
    if (dragged.MeasDomain != own.MeasDomain)
        return Refusal::IncompatibleTypes;
    // Different modes are refused only if one of them is in the list: 6 with 7 is refused, 6 with
    // 6 goes on to the next tests.
    if (dragged.MeasMode != own.MeasMode
        && (isOneOf(dragged.MeasMode, {6, 7, 9, 10}) || isOneOf(own.MeasMode, {6, 7, 9, 10})))
        return Refusal::IncompatibleTypes;
    if (own.MeasDomain == DomainDistance && dragged.MeasDomain == DomainDistance
        && own.DistanceUnit != dragged.DistanceUnit)
        return Refusal::DistanceUnits;
    if (own.AmplitudeUnit != dragged.AmplitudeUnit)
        return Refusal::AmplitudeUnits;
    if (own.SingleFrequency == -1 || dragged.SingleFrequency == -1)
        return Refusal::SingleFrequency;
    return std::nullopt;
}

} // namespace smithmouse

void frmNewPESmith::Connect_Chart_Events()
{
    connect(
        Pesmith, &chart::SmithChartWidget::MouseDown, this, [this](int button) { Chart_MouseDown(button); });
    connect(Pesmith, &chart::SmithChartWidget::ZoomIn, this, [this] { Chart_ZoomIn(); });
    connect(Pesmith, &chart::SmithChartWidget::DataHotSpot, this,
        [this](bool, int, int point) { Chart_DataHotSpot(point); });
    connect(Pesmith, &chart::SmithChartWidget::LostFocus, this, [] {
        if (Status_Readout_Panel)
            Status_Readout_Panel->clear();
    });
    connect(Pesmith, &chart::SmithChartWidget::DragOver, this,
        [this](const QString& tag, int state) { Chart_DragOver(tag, state); });
    connect(Pesmith, &chart::SmithChartWidget::DragDrop, this,
        [this](const QString& tag) { Chart_DragDrop(tag); });
}

void frmNewPESmith::Chart_MouseDown(int button)
{
    // Runs for every button, before the popup menu or the drag, so both find the public slots
    // filled.
    const int traces = std::clamp<int>(store_->Local_Trace_Header[0].TraceCount, 1, TraceSlots);
    for (qint16 i = 0; i < traces; ++i) {
        Copy_Trace_Data_To_Public(i, i);
        Copy_Trace_Header_To_Public(i, i);
    }
    if (button == chart::ButtonRight) {
        if (frmMain* main = App_Main::MainWindow())
            main->menus().mnuPopup1->popup(QCursor::pos());
        return;
    }
    if (button == chart::ButtonLeft && Right_Mouse_Func == smithmouse::MouseOverlay) {
        Pesmith->setDragIcon(imlDragIcons(1));
        Pesmith->startDrag();
    }
}

void frmNewPESmith::Chart_ZoomIn()
{
    graphZoomed_ = true;
    Pesmith->model().AllowZooming = 1;
}

void frmNewPESmith::Chart_DataHotSpot(int point)
{
    frmSmithVal::load().ShowSmithValues(*this, static_cast<qint16>(point));
}

void frmNewPESmith::Chart_DragOver(const QString& sourceTag, int state)
{
    // The tag is the source window's pool slot number; if the cast gives null, the icon stays as
    // it is.
    if (state == 0) {
        auto* source = qobject_cast<frmNewPESmith*>(
            App_Main::Pool(WindowKind::NewPESmith).existingForm(sourceTag.toInt()));
        if (source)
            source->Pesmith->setDragIcon(imlDragIcons(1));
    }
    // Once this is set, get_num_traces counts from the public header.
    Smith_Drag_Over_Flag = 1;
}

void frmNewPESmith::Chart_DragDrop(const QString& sourceTag)
{
    TraceHeader& own = store_->Local_Trace_Header[0];
    const TraceHeader& dragged = Public_Trace_Header[0];
    // A drop on a chart with the source's own tag ends here, unless the dragged title is Return
    // Loss.
    if (dragged.MainTitle != QLatin1String("Return Loss") && sourceTag == Pesmith->model().Tag)
        return;
    if (const auto refusal = smithmouse::refusalOf(own, dragged)) {
        OverlayCompatibility::showRefusal(*refusal);
        return;
    }
    // The trace count is also the index of the first unused slot: with 1 trace the drop goes to
    // slot 1 and the count becomes 2.
    const qint16 n = std::clamp<qint16>(own.TraceCount, 1, TraceSlots);
    if (n >= TraceSlots) {
        OverlayCompatibility::showTooManyOverlays();
        return;
    }
    const qint16 draggedMode = dragged.MeasMode;
    Copy_Trace_Data_From_Public(0, n);
    Copy_Trace_Header_From_Public(0, n);
    own.TraceCount = n + 1;
    if (isOneOf(draggedMode,
            {displayformat::ModeReturnLoss, displayformat::ModeVswr, displayformat::ModeMilliRho})) {
        // The drop leaves the window as modified or saved as it was.
        DocState* state = docState();
        // Without a state there is nothing to put back after the conversion.
        const qint16 modified = state ? state->Modified : 0;
        ConvertData(n, own.MeasMode);
        if (state)
            state->Modified = modified;
    }
    Display_Graph_Now(0);
}
