/*
 * Places the own trace's markers on the chart and in its legend, and switches single markers on or
 * off. Marker state lives in the header of slot 0; set_marker_status changes it there and then
 * composes the chart again. LoadPEMarkers reads coordinates from the chart's subset 0, so the
 * points have to be loaded, and the extremes found, before it runs.
 */
#include "frmNewPESmith.h"

#include <MarkerFields.h>
#include <Numbers.h>
#include <RequestValues.h>
#include <algorithm>

namespace smithmarkers {

// Red sits in the low byte and blue in the third, so magenta is 255 + 255 * 65536 = 16711935.
constexpr qint32 Red = 255;
constexpr qint32 Magenta = 16711935;
constexpr qint32 White = 16777215;

QString legendLine(int n, double r, double x, double frequency, const QString& unit)
{
    return QStringLiteral("M%1: r=").arg(n) + text::formatLocalePicture(r, u"0.00") + QStringLiteral(", x=")
        + text::formatLocalePicture(x, u"0.00") + QStringLiteral(" @ ")
        + text::formatLocalePicture(frequency, u"###0.00#") + QLatin1Char(' ') + unit;
}

void writeBlank(chart::SmithChartModel& chart, int e)
{
    chart::SmithLegendAnnotation& legend = *chart.legendAnnotation(e);
    legend.Type = chart::SmithSymbolBlankLegend;
    legend.Color = White;
    legend.Text.clear();
    chart::SmithGraphAnnotation& note = *chart.graphAnnotation(e);
    note.Type = chart::SmithSymbolNone;
    note.Text.clear();
}

} // namespace smithmarkers

qint16 frmNewPESmith::LoadPEMarkers(qint16 dontDrawNow)
{
    using namespace smithmarkers;
    chart::SmithChartModel& chart = Pesmith->model();
    TraceHeader& own = store_->Local_Trace_Header[0];
    const QString unit = own.XUnit.trimmed();
    const int points = std::clamp<int>(own.NumPoints, 0, TracePoints);
    chart.ShowAnnotations = true;
    // Index into both annotation lists. A marker that is neither on nor off takes no entry, so the
    // later ones move up.
    int e = 0;
    for (int n = 1; n <= MarkerCount; ++n) {
        MarkerFields marker = markerFields(own, n);
        if (marker.on == MARKER_OFF || (marker.on == MARKER_ON && points == 0)) {
            // A marker that is on in a trace of no points has nothing to stand on.
            if (marker.on == MARKER_ON)
                marker.point = 0;
            writeBlank(chart, e++);
            continue;
        }
        if (marker.on != MARKER_ON)
            continue;
        // In a trace of 201 points a stored 250 becomes 200. There is at least one point here, as
        // the empty trace was dealt with above.
        marker.point = std::clamp<qint16>(marker.point, 0, static_cast<qint16>(points - 1));
        const auto index = static_cast<std::size_t>(n);
        // A request counts only if it names this marker and the extreme exists; otherwise the
        // marker stands at its stored point. The peak wins when both are asked for.
        const bool peak = Smith_Peak_Request[index] == n && peak_;
        const bool valley = !peak && Smith_Valley_Request[index] == n && valley_;
        // A peak or valley marker stands at the own trace's extreme with that point's values.
        const qint16 q = peak ? peak_->point : (valley ? valley_->point : marker.point);
        const double r = peak ? peak_->r : (valley ? valley_->r : chart.XData(0, q));
        const double x = peak ? peak_->x : (valley ? valley_->x : chart.YData(0, q));
        const double frequency = store_->Local_Trace_Freq[0][static_cast<std::size_t>(q)];

        chart::SmithGraphAnnotation& note = *chart.graphAnnotation(e);
        note.X = chart.XData(0, q);
        note.Y = chart.YData(0, q);
        note.Color = peak || valley ? Magenta : Red;
        note.Type
            = peak ? chart::SmithSymbolPeak : (valley ? chart::SmithSymbolValley : chart::SmithSymbolPlain);
        note.Text = QStringLiteral("M%1").arg(n);
        chart::SmithLegendAnnotation& legend = *chart.legendAnnotation(e);
        legend.Type = note.Type;
        legend.Color = note.Color;
        legend.Text = legendLine(n, r, x, frequency, unit);
        ++e;
    }
    // Passing -1 loads the markers without a repaint.
    if (dontDrawNow != -1)
        chart.setPEactions(chart::SmithActionRepaint);
    return -1;
}

bool frmNewPESmith::set_marker_status(qint16 the_marker_index, bool the_status)
{
    // A number out of range changes no marker, but the chart is still composed again.
    if (isMarkerNumber(the_marker_index))
        markerFields(store_->Local_Trace_Header[0], the_marker_index).on
            = the_status ? MARKER_ON : MARKER_OFF;
    return Display_Graph_Now(1);
}

bool frmNewPESmith::Get_Marker_Status(qint16 the_marker_index)
{
    if (!isMarkerNumber(the_marker_index))
        return false;
    return markerFields(store_->Local_Trace_Header[0], the_marker_index).on != 0;
}
