/*
 * Moves markers and the single limit line with the mouse and settles them on release. Picking a
 * vertical line notes its index and label; the drag methods then update the chart, and Drop_Drags
 * finishes and clears both drag flags. A dragged marker is written to the window's header at each
 * step, whereas a dragged limit changes only the chart and the toolbar box until it is dropped.
 */
#include "GraphGlobals.h"
#include "LimitLineValues.h"
#include "ReferenceLines.h"
#include "frmNewPEGraph.h"

#include <APIDeclares.h>
#include <App_Main.h>
#include <ChartProperties.h>
#include <MainMenus.h>
#include <MainToolbars.h>
#include <Numbers.h>
#include <ProgramSettings.h>
#include <frmMain.h>

using namespace LimitLineValues;

namespace {

constexpr int LimitLine = 0;
constexpr int ZoomXAndY = 3;

// The marker 1..6 whose line carries the label, or 0 for any other line.
int markerOfLabel(const QString& label)
{
    // "M3" gives 3; "M7" and "M12" give 0.
    if (label.size() == 2 && label[0] == u'M' && label[1] >= u'1' && label[1] <= u'6')
        return label[1].digitValue();
    return 0;
}

// Frequency and point describe one position and are set together. The marker must be 1 to 6, since
// it indexes the arrays less one.
void placeMarker(TraceHeader& own, int marker, double x, qint16 point)
{
    const std::array<double*, 6> freqs {&own.MarkerFreq1, &own.MarkerFreq2, &own.MarkerFreq3,
        &own.MarkerFreq4, &own.MarkerFreq5, &own.MarkerFreq6};
    const std::array<qint16*, 6> points {&own.MarkerPoint1, &own.MarkerPoint2, &own.MarkerPoint3,
        &own.MarkerPoint4, &own.MarkerPoint5, &own.MarkerPoint6};
    *freqs[static_cast<std::size_t>(marker - 1)] = x;
    *points[static_cast<std::size_t>(marker - 1)] = point;
}

// The limit kept inside the manual y scale, by the margin of the trace's kind.
double clampedLimit(const chart::ChartControl& chart, double fy)
{
    const double margin = clampMargin();
    const double top = chart.get(chart::ManualMaxY).toDouble();
    const double bottom = chart.get(chart::ManualMinY).toDouble();
    // With the top at 0 and a margin of 1e-8, a drag to 5 stops at -1e-8. The negated test also
    // catches a NaN, which compares false with everything.
    if (!(fy < top))
        fy = top - margin;
    if (bottom >= fy)
        fy = bottom + margin;
    return fy;
}

void showInLimitBox(double value, const QString& pattern)
{
    if (frmMain* main = App_Main::MainWindow())
        main->toolbars().txtLimit->setText(text::formatLocalePicture(value, pattern));
}

} // namespace

void frmNewPEGraph::Chart_VerticalLinePicked(int index)
{
    // The index is needed to move the line, the label to tell which marker it belongs to, if any.
    Dragged_Marker_Index = static_cast<qint16>(index);
    Dragged_Marker_Label = Pegraph->model().get(chart::VertLineAnnotationText, index).toString();
    Marker_Drag_Active = true;
}

void frmNewPEGraph::Drag_Limit(double fy)
{
    chart::ChartModel& chart = Pegraph->model();
    Mark_Modified();
    fy = clampedLimit(chart, fy);
    chart.put(chart::HorzLineAnnotation, LimitLine, fy);
    if (isLinearSmallValue()) {
        const double v = readBack(text::formatPicture(fy, DragLinearPattern), fy);
        const ScaledLimit scaled = scaledLimit(*this, v, DragLinearPattern);
        chart.put(chart::HorzLineAnnotationText, LimitLine, scaled.label);
        // The label shows the scaled unit but the box the base unit: 2.5 mW appears there as
        // 0.0025.
        showInLimitBox(toBaseUnit(scaled.value, Limit_Linear_Unit), LinearPattern);
    } else {
        APIDeclares::Wait_ms(5);
        chart.put(chart::HorzLineAnnotationText, LimitLine, plainLabel(fy));
        showInLimitBox(fy, BoxPattern);
    }
    chart.put(chart::PEactions, chart::ActionRedrawAnnotations);
}

void frmNewPEGraph::Drag_Marker(qint16 point)
{
    GraphTraceStore& store = traces();
    TraceHeader& own = store.Local_Trace_Header[0];
    chart::ChartModel& chart = Pegraph->model();
    Mark_Modified();
    // The position comes from the trace, so the line jumps from one measured point to the next.
    // The point must be a valid index, as it is not checked here.
    const double x = store.Local_Trace_Freq[0][static_cast<std::size_t>(point)];
    chart.put(chart::VertLineAnnotation, Dragged_Marker_Index, x);
    if (const int marker = markerOfLabel(Dragged_Marker_Label)) {
        placeMarker(own, marker, x, point);
        // The marker no longer sits on a peak or a valley.
        if (frmMain* main = App_Main::MainWindow()) {
            // These menu arrays are indexed by the marker number itself, without the shift that
            // placeMarker makes.
            main->menus().mnuMpeak[static_cast<std::size_t>(marker)]->setChecked(false);
            main->menus().mnuMValley[static_cast<std::size_t>(marker)]->setChecked(false);
        }
        LoadPEMarkers(0);
    }
    // A centre of 900 with a bandwidth of 10 gives edges of 895 and 905. They are refreshed before
    // the reference lines are drawn from this header.
    own.IntBandLowEdge = own.CenterDisplayFreq - own.IntegrationBW / 2;
    own.IntBandHighEdge = own.IntegrationBW / 2 + own.CenterDisplayFreq;
    ReferenceLines::drawAfterMarkers(chart, own);
    chart.put(chart::PEactions, chart::ActionRedrawAnnotations);
}

void frmNewPEGraph::Drop_Drags(double fy, qint16 point)
{
    GraphTraceStore& store = traces();
    TraceHeader& own = store.Local_Trace_Header[0];
    if (Marker_Drag_Active) {
        if (const int marker = markerOfLabel(Dragged_Marker_Label)) {
            placeMarker(own, marker, store.Local_Trace_Freq[0][static_cast<std::size_t>(point)], point);
            LoadPEMarkers(0);
        }
    }
    if (Limit_Drag_Active && own.LimitStatus == LIMIT_SINGLE_ON) {
        chart::ChartModel& chart = Pegraph->model();
        // The position arrives straight from the mouse, so it is clamped again just as during the
        // drag.
        fy = clampedLimit(chart, fy);
        if (isLinearSmallValue()) {
            // Stored unrounded, because three decimals would turn a limit of 1e-6 into 0.
            own.LimitValue = fy;
        } else if (readBack(text::formatPicture(fy, u"##.########"), fy) != fy) {
            // A value that keeps its eight decimals is the clamped old one: the line goes back.
            own.LimitValue = readBack(text::formatPicture(fy, u"##.###"), fy);
        }
        if (Right_Mouse_Func == Right_Mouse_Marker_Limit_Zoom)
            chart.put(chart::ZoomStyle, ZoomXAndY);
        // Cleared before the redraw, because LoadPELimitLine sets Limit_Line_Shown to 0 while a
        // limit drag is active.
        Limit_Drag_Active = false;
        LoadPELimitLine(0);
    }
    // Both flags end cleared even when nothing was stored, for instance when the line picked was
    // not a marker.
    Marker_Drag_Active = false;
    Limit_Drag_Active = false;
}
