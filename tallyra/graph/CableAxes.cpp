/*
 * Sets the x and y limits of a cable trace's chart from the traces in the store. A single trace
 * takes its x range from the points already in the chart, so these must be loaded first; overlaid
 * traces mostly widen the limits the chart holds, slot by slot. The y limits then come from the
 * header's scale or from the data, as YStyle says. Limits are read back from the chart, and where
 * a read gives nothing, that step is skipped.
 */
#include "CableAxes.h"

#include "AmplitudeScale.h"
#include "CompositionChart.h"
#include "GraphTraceStore.h"
#include "TraceBounds.h"

#include <ChartProperties.h>
#include <Numbers.h>
#include <OneOf.h>
#include <TraceStore.h>
#include <utility>

namespace {

constexpr double ManualFloor = -60;

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// Widens the x limits the chart holds over the ranges of the given slots.
template<typename Start, typename Stop>
void widenOver(
    chart::ChartControl& chart, const GraphTraceStore& store, int firstSlot, Start start, Stop stop)
{
    const int traces = Trace_Count_Of(store.Local_Trace_Header[0]);
    for (int k = firstSlot; k < traces; ++k) {
        const TraceHeader& slot = store.Local_Trace_Header[at(k)];
        // Read again for each slot, so that the widening adds up. Limits of 100 to 200 and a slot
        // of 50 to 150 give 50 to 200; limits never move inwards here.
        const auto left = Chart_Number(chart, chart::XAxisMinimum);
        if (left && *left > start(slot))
            chart.put(chart::XAxisMinimum, start(slot));
        const auto right = Chart_Number(chart, chart::XAxisMaximum);
        if (right && *right < stop(slot))
            chart.put(chart::XAxisMaximum, stop(slot));
    }
}

double startFrequency(const TraceHeader& slot)
{
    return slot.StartFrequency;
}
double stopFrequency(const TraceHeader& slot)
{
    return slot.StopFrequency;
}
double startDistance(const TraceHeader& slot)
{
    return slot.StartDistance;
}
double stopDistance(const TraceHeader& slot)
{
    return slot.StopDistance;
}

void singleTraceXAxis(chart::ChartControl& chart, const TraceHeader& own)
{
    chart.put(chart::XScaleMode, chart::ScaleFixedLimits);
    // Without points there is no first or last x value to ask for, and the limits stay as they
    // are.
    const int points = Point_Count_Of(own);
    if (points == 0)
        return;
    if (const auto first = Chart_Number(chart, chart::XValue, 0, 0))
        chart.put(chart::XAxisMinimum, static_cast<float>(*first));
    if (const auto last = Chart_Number(chart, chart::XValue, 0, points - 1))
        chart.put(chart::XAxisMaximum, static_cast<float>(*last));
}

// The minimum follows a lower start, or any start while it is -1 or less; the maximum ends at
// the stop of the last slot.
void returnLossFrequencyXAxis(chart::ChartControl& chart, const GraphTraceStore& store)
{
    const int traces = Trace_Count_Of(store.Local_Trace_Header[0]);
    for (int k = 0; k < traces; ++k) {
        const TraceHeader& slot = store.Local_Trace_Header[at(k)];
        const auto left = Chart_Number(chart, chart::XAxisMinimum);
        // A minimum of -1 or less counts as not yet set. From -1, starts of 800 and 700 give 800
        // and then 700; a later start of 750 changes nothing.
        if (left && (*left > slot.StartFrequency || (*left < slot.StartFrequency && *left <= -1)))
            chart.put(chart::XAxisMinimum, slot.StartFrequency);
        const auto right = Chart_Number(chart, chart::XAxisMaximum);
        if (right && *right != slot.StopFrequency)
            chart.put(chart::XAxisMaximum, slot.StopFrequency);
    }
}

void overlaidXAxis(chart::ChartControl& chart, const GraphTraceStore& store)
{
    const TraceHeader& own = store.Local_Trace_Header[0];
    const qint16 mode = own.MeasMode;
    const bool distance = own.MeasDomain == 1;
    if (mode == 1 && !distance) {
        // Starts at slot 1 and leaves the scale mode alone, so the chart must already hold the
        // range of slot 0.
        widenOver(chart, store, 1, startFrequency, stopFrequency);
    } else if (mode == 6 || mode == 7) {
        // These modes take the range of slot 0 alone; the other slots do not widen it.
        chart.put(chart::XScaleMode, chart::ScaleFixedLimits);
        chart.put(chart::XAxisMinimum, own.StartFrequency);
        chart.put(chart::XAxisMaximum, own.StopFrequency);
    } else if ((mode == 0 || mode == 1 || mode == 66) && distance) {
        chart.put(chart::XScaleMode, chart::ScaleFixedLimits);
        // Includes slot 0, unlike the frequency case above, but still only widens what the chart
        // holds.
        widenOver(chart, store, 0, startDistance, stopDistance);
    } else if (mode == 0 && own.MeasDomain == 0) {
        chart.put(chart::XScaleMode, chart::ScaleFixedLimits);
        returnLossFrequencyXAxis(chart, store);
    }
}

bool isFloorFamily(qint16 family)
{
    return isOneOf(family, {16, 17, 18, 19, 21, 22, 23, 24, 25, 26});
}

// The -60 floor follows the public current trace, not the window's own. It is the floor of the
// instruments' sweeps: a distance trace reaches the transform's -80 dB, which it would hide.
bool takesManualFloor(const chart::ChartControl& chart, const TraceHeader& own)
{
    const TraceHeader& current = Public_Trace_Header[0];
    // This is the bottom the chart holds before manualYAxis replaces it, not the header's
    // ScaleMin. The question must therefore be asked before ManualMinY is written.
    const auto bottom = Chart_Number(chart, chart::ManualMinY);
    return own.MeasDomain != 1 && bottom && *bottom < ManualFloor
        && (current.MeasMode == 0 || current.MeasMode == 1) && isFloorFamily(current.InstrumentFamily);
}

void manualYAxis(chart::ChartControl& chart, const TraceHeader& own)
{
    const QString units = own.YUnits.trimmed();
    // For these units the chart keeps the y limits and scale mode it already has.
    if (units == QStringLiteral("VSWR") || units == QStringLiteral("milliRho"))
        return;
    chart.put(chart::ManualMaxY, own.ScaleMax);
    chart.put(chart::ManualMinY, takesManualFloor(chart, own) ? ManualFloor : own.ScaleMin);
    chart.put(chart::YScaleMode, chart::ScaleFixedLimits);
}

double roundedToTenth(double value)
{
    return text::val(text::formatPicture(value, u"0.0"));
}

// The range rounded to tenths and widened by a tenth of itself each way. Where the rounding has
// taken more than the widening gives back, the widening starts from the data's own extremes:
// no point of the trace lies outside the axis.
std::pair<double, double> automaticLimits(double lowest, double highest)
{
    const double top = roundedToTenth(highest);
    const double bottom = roundedToTenth(lowest);
    const double margin = (top - bottom) / 10;
    // Data from 1.04 to 1.31 round to 1.0 and 1.3; the margin of 0.03 gives 0.97 to 1.33, which
    // holds them. Data from 1.01 to 1.04 both round to 1.0 with no margin, so the second way is
    // taken and gives 1.007 to 1.043.
    if (top + margin >= highest && bottom - margin <= lowest)
        return {bottom - margin, top + margin};
    const double dataMargin = (highest - lowest) / 10;
    return {lowest - dataMargin, highest + dataMargin};
}

void automaticYAxis(chart::ChartControl& chart, const GraphTraceStore& store)
{
    const TraceHeader& own = store.Local_Trace_Header[0];
    const auto range = Finite_Magnitude_Range(store, Trace_Count_Of(own));
    // Without any finite value the y axis is left untouched.
    if (!range)
        return;
    auto [bottom, top] = automaticLimits(range->lowest, range->highest);
    // Has to follow the widening, which can push the bottom of a VSWR axis below 1: 0.97 becomes
    // 1.
    Check_DataFormat_Limits(own.MeasMode, bottom);
    chart.put(chart::ManualMaxY, top);
    chart.put(chart::ManualMinY, bottom);
    chart.put(chart::YScaleMode, chart::ScaleFixedLimits);
}

} // namespace

void Compose_Cable_Axes(chart::ChartControl& chart, const GraphTraceStore& store)
{
    const TraceHeader& own = store.Local_Trace_Header[0];
    if (own.TraceCount == 1)
        singleTraceXAxis(chart, own);
    else
        overlaidXAxis(chart, store);
    if (own.YStyle == 0)
        manualYAxis(chart, own);
    else
        automaticYAxis(chart, store);
}
