/*
 * Turns the window's stored traces into a complete Smith chart model. Display_Graph_Now drives the
 * work: it resets the chart settings, fills or blanks each subset, finds the own trace's extremes,
 * sets titles, footer and line width, and finally asks for a rebuild. Stored magnitude and phase
 * pass through KorvMath::GammaToImpedance on the way, so the chart receives r and x while the
 * store keeps the reflection values. A redraw also writes shared state: the Smith_Max and
 * Smith_Min records, the mode of public trace 0 and the own header's domain.
 */
#include "SmithFooterLines.h"
#include "SmithGlobals.h"
#include "frmNewPESmith.h"

#include <DisplayFormatConversion.h>
#include <GraphGlobals.h>
#include <KorvMath.h>
#include <RequestValues.h>
#include <TraceDate.h>
#include <algorithm>

namespace smithcomposition {

constexpr int Subsets = 10;
constexpr int Points = 550;
constexpr qint16 ThickLine = 6;
constexpr qint16 ThinLine = 0;
constexpr qint16 DomainSmith = 2;
constexpr qint32 White = 0xFFFFFF;
// Set_Graph_Defaults gives the chart this same number as its null value for X and Y. The padding
// in Load_Trace_Points relies on the two staying equal.
constexpr double NullValue = -99999;

// The subset colours of the window's chart defaults: green, blue, red.
constexpr qint32 OwnTraceColor = 32768;
// Colours are packed with red in the lowest byte: 16711680 is 0xFF0000 and means blue, 255 means
// red.
constexpr qint32 FirstOverlayColor = 16711680;
constexpr qint32 SecondOverlayColor = 255;

// A negative count becomes 0 and a count above TracePoints becomes TracePoints, so loops over the
// result stay within the trace length.
int pointsOf(const TraceHeader& header)
{
    return std::clamp<int>(header.NumPoints, 0, TracePoints);
}

// The lower limit is 1, so the own trace in slot 0 is loaded even when the header counts no
// traces.
int tracesOf(const TraceHeader& own)
{
    return std::clamp<int>(own.TraceCount, 1, TraceSlots);
}

} // namespace smithcomposition

void frmNewPESmith::Set_Graph_Defaults()
{
    using namespace smithcomposition;
    chart::SmithChartModel& chart = Pesmith->model();
    chart.SmithChart = true;
    chart.AllowCustomization = false;
    chart.AllowPlotCustomization = false;
    chart.AllowPopup = false;
    chart.ShowAnnotations = true;
    chart.ShowGraphAnnotations = true;
    chart.AllowDataHotSpots = true;
    chart.CursorPromptTracking = true;
    chart.CursorPromptStyle = 0;
    chart.GraphAnnotationTextSize = 65;
    chart.FontSizeLegendCntl = 0.8;
    chart.AllowZooming = 1;
    chart.SmartGrid = true;
    chart.ShadowColor = White;
    chart.NullDataValueX = NullValue;
    chart.NullDataValueY = NullValue;
    chart.setSubsets(Subsets);
    chart.setPoints(Points);
    chart.SubsetColors[0] = OwnTraceColor;
    chart.SubsetColors[1] = FirstOverlayColor;
    chart.SubsetColors[2] = SecondOverlayColor;
}

// Writes all TracePoints positions, the first n from the store and the rest as null, so a shorter
// trace leaves no points of a longer one behind. With n = 0 the store is not touched, which lets
// the caller blank subsets that have no trace slot.
void frmNewPESmith::Load_Trace_Points(int slot, int n)
{
    chart::SmithChartModel& chart = Pesmith->model();
    const auto index = static_cast<std::size_t>(slot);
    for (int p = 0; p < TracePoints; ++p) {
        if (p >= n) {
            chart.setXData(slot, p, smithcomposition::NullValue);
            chart.setYData(slot, p, smithcomposition::NullValue);
            continue;
        }
        double r = 0;
        double x = 0;
        const auto point = static_cast<std::size_t>(p);
        KorvMath::GammaToImpedance(
            store_->Local_Trace_Mag[index][point], store_->Local_Trace_Phase[index][point], r, x);
        chart.setXData(slot, p, r);
        chart.setYData(slot, p, x);
    }
}

// The own trace's largest and smallest magnitude, each independently with ties to the later
// point; the program-wide records follow.
void frmNewPESmith::Find_Extremes()
{
    const int n = smithcomposition::pointsOf(store_->Local_Trace_Header[0]);
    peak_.reset();
    valley_.reset();
    // An empty trace leaves peak_ and valley_ unset, but the Smith_Max and Smith_Min globals keep
    // the values of the last trace that had points.
    if (n == 0)
        return;
    const auto& magnitudes = store_->Local_Trace_Mag[0];
    int highest = 0;
    int lowest = 0;
    // The two tests are independent and accept equality. Magnitudes 0.2, 0.5, 0.5, 0.1 give
    // highest = 2 and lowest = 3; a flat trace of three points gives 2 for both.
    for (int p = 1; p < n; ++p) {
        const double m = magnitudes[static_cast<std::size_t>(p)];
        if (m >= magnitudes[static_cast<std::size_t>(highest)])
            highest = p;
        if (m <= magnitudes[static_cast<std::size_t>(lowest)])
            lowest = p;
    }
    const auto extremeAt = [this](int p) {
        Extreme extreme {static_cast<qint16>(p), 0, 0};
        const auto point = static_cast<std::size_t>(p);
        KorvMath::GammaToImpedance(
            store_->Local_Trace_Mag[0][point], store_->Local_Trace_Phase[0][point], extreme.r, extreme.x);
        return extreme;
    };
    peak_ = extremeAt(highest);
    valley_ = extremeAt(lowest);
    Smith_Max_Rho = magnitudes[static_cast<std::size_t>(highest)];
    Smith_Max_R = peak_->r;
    Smith_Max_X = peak_->x;
    Smith_Max_Point = peak_->point;
    Smith_Min_Rho = magnitudes[static_cast<std::size_t>(lowest)];
    Smith_Min_R = valley_->r;
    Smith_Min_X = valley_->x;
    Smith_Min_Point = valley_->point;
}

bool frmNewPESmith::Display_Graph_Now(qint16)
{
    using namespace smithcomposition;
    chart::SmithChartModel& chart = Pesmith->model();
    TraceHeader& own = store_->Local_Trace_Header[0];
    Set_Graph_Defaults();
    chart.ShowAnnotations = true;
    // The reset does not wait for a frequency span: no sweep sets one, and Undo Zoom must unzoom.
    // Undo Zoom of a chart not zoomed leaves the request standing, so a zoom framed since then
    // stays until Undo Zoom clears graph_zoomed.
    if (Redraw_Reset_Flag == 1.0 && !graphZoomed_)
        chart.setPEactions(chart::SmithActionResetZoom);
    Public_Trace_Header[0].MeasMode = displayformat::ModeSmithChart;

    const int traces = tracesOf(own);
    for (int slot = 0; slot < Subsets; ++slot) {
        chart.SubsetLineTypes[slot] = ThinLine;
        // Slots no longer in use show nothing, so an undone overlay disappears.
        if (slot >= traces) {
            Load_Trace_Points(slot, 0);
            continue;
        }
        Set_Graph_Defaults();
        chart.PrepareImages = true;
        chart.AllowLine = true;
        Load_Trace_Points(slot, pointsOf(store_->Local_Trace_Header[static_cast<std::size_t>(slot)]));
    }
    Find_Extremes();

    Compose_Trace_Date(own);
    // Set after the loop, which puts every subset, this one included, back to the thin line. Only
    // -1 counts as thick.
    chart.SubsetLineTypes[0] = own.ThickLines == -1 ? ThickLine : ThinLine;
    chart.MainTitle = own.MainTitle.trimmed();
    chart.SubTitle = own.SubTitle.trimmed();
    chart.SubsetsToLegend[0] = true;
    chart.SubsetsToLegend[1] = true;
    // Cleared first because the footer can have fewer lines than at the last redraw, and the old
    // ones would stay below it.
    chart.MultiBottomTitles.fill(QString());
    const QStringList footer = smithFooterLines(own, Footer_Date_Text);
    for (int k = 0; k < footer.size(); ++k)
        chart.setMultiBottomTitle(k, footer.at(k));

    measurementMode_ = own.MeasMode;
    // own is a reference, so the domain is changed in the stored header. The mode is only copied
    // to the window's member.
    own.MeasDomain = DomainSmith;
    domain_ = own.MeasDomain;
    chart.Tag = Tag;
    LoadPEMarkers(-1);
    // The rebuild is requested last, once data, titles and markers are in the model.
    chart.setPEactions(chart::SmithActionRebuild);
    Update_Toolbar();
    return true;
}
