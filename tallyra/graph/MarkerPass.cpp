/*
 * Runs one marker pass over the window's own trace and turns each marker that is on into a
 * vertical line and a legend row of the chart. The chart is cleared first, then the markers go
 * through runMarker in number order: place finds value and x, MarkerReadout converts them, the
 * legend is built plain or as a delta, and drawOn writes the result. A shared Pass carries the
 * next free slot and the number patterns from marker to marker, so their order affects the output.
 * The first marker that cannot be worked out ends the pass, and lines drawn before it stay in the
 * chart.
 */
#include "MarkerPass.h"

#include "GraphGlobals.h"
#include "GraphTraceStore.h"
#include "MarkerDelta.h"
#include "MarkerFields.h"
#include "MarkerReadout.h"
#include "PointLookup.h"
#include "ReferenceLines.h"

#include <QStringList>

#include <ChartControl.h>
#include <ChartProperties.h>
#include <DialogValues.h>
#include <RequestValues.h>
#include <TraceWindow.h>
#include <array>
#include <cmath>
#include <optional>

namespace MarkerPass {
namespace {

// The line type of each marker, by marker number (index 0 unused); its legend line shows a
// sample of the same type.
constexpr std::array<int, 7> LineTypes {0, chart::LineThin, chart::LineDash, chart::LineDashDot,
    chart::LineDashDotDot, chart::LineDot, chart::LineDot};

constexpr qint32 MarkerBlue = 0xFF0000;
// Outside every x range of the chart.
constexpr int OffPosition = -1000;
// Keeps a marker line off the very first and last x.
constexpr double EdgeNudge = 0.0001;
constexpr qint16 DistanceDomain = 1;

// State of one pass. It holds references to the chart, the store and the hook, so it must not
// outlive the call. The slot counts drawn markers, not marker numbers: with only M2 and M5 on,
// they take slots 0 and 1.
struct Pass
{
    chart::ChartControl& chart;
    GraphTraceStore& store;
    const MarkerOffHook& markerOff;
    ReadoutFormats formats;
    double impedance = 50;
    int slot = 0;

    TraceHeader& own() { return store.Local_Trace_Header[0]; }
};

// Where a marker was found. The legend shows x, while the line is placed from linePoint, so the
// two are kept apart.
struct Placement
{
    double value;
    double x;
    int linePoint; // the point the line stands on
};

void clearChart(chart::ChartControl& chart)
{
    chart.clearArray(chart::LegendTextArray);
    chart.clearArray(chart::LegendTypeArray);
    chart.clearArray(chart::LegendColorArray);
    chart.put(chart::VertLineAnnotation, -1, 0);
}

// Units the readout scalings write into YUnits; any other YUnits is the trace's own unit.
bool isScaledUnit(const QString& unit)
{
    static const QStringList scaled {QStringLiteral("VSWR"), QStringLiteral("nV"), QStringLiteral("uV"),
        QStringLiteral("mV"), QStringLiteral("V"), QStringLiteral("milliRho"), QStringLiteral("nW"),
        QStringLiteral("W"), QStringLiteral("mW"), QStringLiteral("pW"), QStringLiteral("fW"),
        QStringLiteral("uW")};
    return scaled.contains(unit);
}

void setUp(Pass& pass)
{
    TraceHeader& own = pass.own();
    clearChart(pass.chart);
    // YUnits may still hold a scaled unit from an earlier readout, which must not replace the
    // measured one. With MeasUnit "dBm" and YUnits "mW", MeasUnit stays "dBm", and convert can go
    // on choosing its scaling by it.
    if (!isScaledUnit(own.YUnits))
        own.MeasUnit = own.YUnits;
    // The delta reference marker is switched on before any marker runs, so it is drawn even if its
    // flag was off. A reference number that matches no marker changes nothing.
    for (int n = 1; n <= MarkerCount; ++n) {
        if (Delta_Ref_Marker_On == n)
            markerFields(own, n).on = MARKER_ON;
    }
    pass.formats = MarkerReadout::passFormats(own);
    pass.impedance = own.ImpedanceCode != 0 ? 75 : 50;
    pass.slot = 0;
}

// Spacing of the data points. N points span N - 1 intervals: 5 points from 100 to 200 lie 25
// apart. A single point has no spacing and gives nullopt, which ends the pass in the callers.
std::optional<double> gridStep(const TraceHeader& own, double start, double stop)
{
    const int intervals = own.NumPoints - 1;
    if (intervals == 0)
        return std::nullopt;
    return (stop - start) / intervals;
}

std::optional<Placement> place(Pass& pass, int n, int p)
{
    TraceHeader& own = pass.own();
    // A request counts when the entry at the marker's index holds the marker's own number. If both
    // a peak and a valley are requested, the peak wins.
    const bool peak = Graph_Peak_Request[static_cast<std::size_t>(n)] == n;
    const bool valley = !peak && Graph_Valley_Request[static_cast<std::size_t>(n)] == n;
    if (peak || valley) {
        const int point = peak ? Trace_Max_Point : Trace_Min_Point;
        double x = peak ? Trace_Max_Freq : Trace_Min_Freq;
        // On a frequency trace x is worked out again from the point number; a distance trace keeps
        // the stored position of the extreme.
        if (own.MeasDomain != DistanceDomain) {
            const auto step = gridStep(own, own.StartFrequency, own.StopFrequency);
            if (!step)
                return std::nullopt;
            x = own.StartFrequency + point * *step;
        }
        // MarkerFields refers to the fields in the header, so these assignments move the stored
        // marker. The frequency is read back from the point found, which ties it to a data point
        // and not to the x that was searched for.
        MarkerFields fields = markerFields(own, n);
        fields.point = PointLookup::GetArrayPointGivenPEGraphFreq(pass.store, 0, x);
        fields.freq = PointLookup::GetFreqGivenArrayPoint(pass.store, 0, fields.point);
        return Placement {peak ? Trace_Max_Value : Trace_Min_Value, x, point};
    }
    // Guards the array reads below. A trace with NumPoints 0 arrives here with p = -1, because
    // runMarker limits the point to NumPoints - 1.
    if (p < 0 || p >= TracePoints)
        return std::nullopt;
    const auto correction = MarkerReadout::noiseCorrection(own);
    if (!correction)
        return std::nullopt;
    const auto index = static_cast<std::size_t>(p);
    return Placement {
        pass.store.Local_Trace_Mag[0][index] - *correction, pass.store.Local_Trace_Freq[0][index], p};
}

std::optional<double> linePosition(const TraceHeader& own, int point)
{
    const bool distance = own.MeasDomain == DistanceDomain;
    const double start = distance ? own.StartDistance : own.StartFrequency;
    const double stop = distance ? own.StopDistance : own.StopFrequency;
    const auto step = gridStep(own, start, stop);
    if (!step)
        return std::nullopt;
    // With 5 points from 100 to 200, point 2 gives 150, point 0 is moved from 100 to 100.0001 and
    // point 4 from 200 to 199.9999.
    double x = start + point * *step;
    if (x == start)
        x = start + EdgeNudge;
    if (x == stop)
        x = stop - EdgeNudge;
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

void drawOn(Pass& pass, int n, const Placement& placement, double x, const QString& legend)
{
    chart::ChartControl& chart = pass.chart;
    const int i = pass.slot;
    // On a single-frequency trace the line is placed by point number counted from 1, so point 0
    // stands at 1.
    if (pass.own().SingleFrequency == -1)
        chart.put(chart::VertLineAnnotation, i, placement.linePoint + 1);
    else
        chart.put(chart::VertLineAnnotation, i, x);
    chart.put(chart::VertLineAnnotationColor, i, MarkerBlue);
    const int lineType = LineTypes[static_cast<std::size_t>(n)];
    chart.put(chart::VertLineAnnotationType, i, lineType);
    chart.put(chart::VertLineAnnotationText, i, QStringLiteral("M%1").arg(n));
    chart.put(chart::LegendAnnotationType, i, chart::LegendLineTypeBase + lineType);
    // The colour is read back from the chart, so the legend row takes the one the chart holds for
    // the line.
    chart.put(chart::LegendAnnotationColor, i, chart.get(chart::VertLineAnnotationColor, i));
    chart.put(chart::LegendAnnotationText, i, legend);
    chart.put(chart::ShowVertLineAnnotations, true);
    chart.put(chart::ShowAnnotations, true);
    pass.slot = i + 1;
}

// The off steps write into the current slot without taking it: the next marker drawn
// overwrites it.
void drawOff(Pass& pass, int n)
{
    // With only M2 on, M1 parks slot 0, M2 overwrites it, and the markers after M2 park slot 1.
    pass.chart.put(chart::VertLineAnnotation, pass.slot, OffPosition);
    pass.chart.put(chart::VertLineAnnotationText, pass.slot, QString());
    // The hook may be empty, and calling an empty std::function throws.
    if (pass.markerOff)
        pass.markerOff(n);
}

// Handles one marker from flag to drawing. True means drawn or skipped, and the pass goes on;
// false ends the pass for the markers after it too.
bool runMarker(Pass& pass, int n)
{
    TraceHeader& own = pass.own();
    MarkerFields fields = markerFields(own, n);
    // A dropped delta reference sends the marker round again, as a plain marker.
    for (;;) {
        if (fields.on == MARKER_OFF) {
            drawOff(pass, n);
            return true;
        }
        // A flag that is neither on nor off skips the marker without parking the slot or calling
        // the hook.
        if (fields.on != MARKER_ON)
            return true;

        // A point outside the trace is moved to the nearest end, and the header keeps the
        // corrected number. With 401 points, 450 becomes 400.
        int p = fields.point;
        if (p < 0) {
            p = 0;
            fields.point = 0;
        } else if (p > own.NumPoints - 1) {
            p = own.NumPoints - 1;
            fields.point = static_cast<qint16>(p);
        }
        const auto placement = place(pass, n, p);
        if (!placement)
            return false;
        // Built anew in each round, because convert changes the value in place. A second round
        // must start from the trace value and not from one already scaled.
        MarkerReading reading;
        reading.marker = n;
        reading.value = placement->value;
        reading.x = placement->x;
        if (!MarkerReadout::convert(own, reading, pass.formats, pass.impedance))
            return false;

        QString legend;
        if (fields.deltaRef == 0) {
            legend = MarkerReadout::plainLegend(own, reading, pass.formats);
        } else {
            const MarkerDelta::Result delta
                = MarkerDelta::deltaLegend(pass.store, reading, pass.formats, pass.impedance);
            if (delta.outcome == MarkerDelta::Outcome::Failed)
                return false;
            // The next round reads the flag and deltaRef from the header again. Plain must
            // therefore come with a cleared deltaRef, or the loop would not end.
            if (delta.outcome == MarkerDelta::Outcome::Plain)
                continue;
            legend = delta.legend;
        }
        const auto x = linePosition(own, placement->linePoint);
        if (!x)
            return false;
        drawOn(pass, n, *placement, *x, legend);
        return true;
    }
}

void copyPointsToPublic(const TraceHeader& own)
{
    TraceHeader& current = Public_Trace_Header[0];
    current.MarkerPoint1 = own.MarkerPoint1;
    current.MarkerPoint2 = own.MarkerPoint2;
    current.MarkerPoint3 = own.MarkerPoint3;
    current.MarkerPoint4 = own.MarkerPoint4;
    current.MarkerPoint5 = own.MarkerPoint5;
    current.MarkerPoint6 = own.MarkerPoint6;
}

bool runPass(Pass& pass, qint16 dontDrawNow)
{
    setUp(pass);
    for (int n = 1; n <= MarkerCount; ++n) {
        if (!runMarker(pass, n))
            return false;
    }
    ReferenceLines::drawAfterMarkers(pass.chart, pass.own());
    // Reached only when each marker went through, so a pass that stops early asks for no redraw
    // and leaves the public points alone.
    if (dontDrawNow != -1)
        pass.chart.put(chart::PEactions, chart::ActionRedrawAnnotations);
    copyPointsToPublic(pass.own());
    return true;
}

} // namespace

bool LoadPEMarkers(
    chart::ChartControl& chart, GraphTraceStore& store, qint16 dontDrawNow, const MarkerOffHook& markerOff)
{
    // The empty formats and the impedance of 50 are only starting values; setUp replaces them
    // before the first marker.
    Pass pass {chart, store, markerOff, {}, 50, 0};
    const bool complete = runPass(pass, dontDrawNow);
    // The click lasts for the pass it causes, complete or not.
    Marker_Button_Clicked = 0;
    return complete;
}

} // namespace MarkerPass
