/*
 * Brings the window's traces into the chart and derives the extremes of slot 0. DisplayGraph_Sub3
 * first settles a linked pair in the store, then Load_Trace_Data fills one chart subset per
 * counted slot and empties the others. Only after that can Find_Trace_Extremes read the points
 * back, and Compose_Trace_Date comes last. A refused put ends the sequence before extremes and
 * date. Loading can also change the store's headers, namely the x axis title and the
 * single-frequency mark.
 */
#include "TraceData.h"

#include "GraphGlobals.h"
#include "GraphTraceStore.h"
#include "InstrumentFamilies.h"
#include "TraceBounds.h"
#include "TraceDate.h"
#include "frmNewPEGraph.h"

#include <ChartControl.h>
#include <ChartProperties.h>
#include <CompositionChart.h>
#include <MeasModes.h>
#include <Numbers.h>
#include <OneOf.h>
#include <cmath>

namespace {

bool isDoublePrecisionFamily(qint16 family)
{
    return isOneOf(family, {16, 17, 19, 22, 23, 24, 25, 26});
}

struct XRange
{
    double first = 0;
    double last = 0;
};

// The x range of slot i; single-frequency and RSSI traces count their points from 1.
XRange xRangeOf(TraceHeader& slot, const TraceHeader& own, int points)
{
    // The order of the tests matters: a distance trace keeps its distances whatever the mode. RSSI
    // is judged by slot 0's mode, yet the mark is set on this slot.
    if (slot.MeasDomain == 1)
        return {slot.StartDistance, slot.StopDistance};
    if (own.MeasMode == measmode::Rssi) {
        slot.SingleFrequency = -1;
        return {1, static_cast<double>(points)};
    }
    // The title takes this slot's start frequency but slot 0's unit: 433.5 with MHz ends in "at
    // 433.5 MHz)" where the locale uses a point.
    if (slot.SingleFrequency == -1) {
        slot.XAxisTitle = QStringLiteral("Data Points(Single Frequency at ")
            + text::formatLocalePicture(slot.StartFrequency, u"0.0#") + QLatin1Char(' ') + own.XUnit.trimmed()
            + QLatin1Char(')');
        return {1, static_cast<double>(points)};
    }
    return {slot.StartFrequency, slot.StopFrequency};
}

// The x of point j of n: evenly spread, the last point exactly at the end of the range, the
// only point of a one-point trace at its start.
double xOf(const XRange& range, int j, int n)
{
    // Returning the end itself avoids the rounding error of adding up steps. From 100 to 200 with
    // n = 5 the points are 100, 125, 150, 175 and exactly 200.
    if (j == n - 1 && n > 1)
        return range.last;
    // One point has no interval, so the step is 0 instead of a division by zero.
    const double step = n > 1 ? (range.last - range.first) / (n - 1) : 0.0;
    return j * step + range.first;
}

// Puts points with x in single or double precision. The choice is made once from slot 0's header
// and holds for every slot, so overlays from other families follow the window's own trace.
class SubsetLoader
{
public:
    SubsetLoader(chart::ChartControl& chart, const TraceHeader& own)
        : chart_(chart)
        , doubleX_(isDoublePrecisionFamily(own.InstrumentFamily)
              && (own.MeasMode == measmode::Spectrum || own.MeasMode == measmode::Rssi))
        , rssi_(own.MeasMode == measmode::Rssi)
    {
    }

    // The switches that go with the points of a subset.
    bool prepare()
    {
        if (!doubleX_)
            return true;
        // The axis style is tried only for RSSI and only once the chart has accepted double x
        // values.
        return chart_.put(chart::XValuesInDouble, true) && (!rssi_ || chart_.put(chart::XAxisStyle, 1));
    }

    // A value that is not finite is drawn as an empty point.
    bool putPoint(int subset, int point, double x, double y)
    {
        const double shown = std::isfinite(y) ? y : chart::DefaultEmptyPointValue;
        const bool xPut = doubleX_ ? chart_.put(chart::XValueDouble, subset, point, x)
                                   : chart_.put(chart::XValue, subset, point, static_cast<float>(x));
        return xPut && chart_.put(chart::YValue, subset, point, static_cast<float>(shown));
    }

    bool putEmptyPoint(int subset, int point)
    {
        const int xProperty = doubleX_ ? chart::XValueDouble : chart::XValue;
        return chart_.put(xProperty, subset, point, chart::DefaultEmptyPointValue)
            && chart_.put(chart::YValue, subset, point, chart::DefaultEmptyPointValue);
    }

private:
    chart::ChartControl& chart_;
    bool doubleX_;
    bool rssi_;
};

// Empties the points from the given index to the end of the subset, so that those of a longer
// earlier trace do not stay in the chart. Starting at TracePoints puts nothing and succeeds.
bool putEmptyPoints(SubsetLoader& loader, int slot, int from)
{
    for (int j = from; j < TracePoints; ++j) {
        if (!loader.putEmptyPoint(slot, j))
            return false;
    }
    return true;
}

bool loadSubset(chart::ChartControl& chart, GraphTraceStore& store, int slot, SubsetLoader& loader)
{
    TraceHeader& header = store.Local_Trace_Header[static_cast<std::size_t>(slot)];
    const int points = Point_Count_Of(header);
    // Needed even for a slot without points, because xRangeOf also updates the header.
    const XRange range = xRangeOf(header, store.Local_Trace_Header[0], points);
    const auto& values = store.Local_Trace_Mag[static_cast<std::size_t>(slot)];
    // A slot without points skips the switches and ends up as a subset of empty points.
    if (points > 0 && !loader.prepare())
        return false;
    for (int j = 0; j < points; ++j) {
        if (!loader.putPoint(slot, j, xOf(range, j, points), values[static_cast<std::size_t>(j)]))
            return false;
    }
    return chart.put(chart::SubsetLineType, slot, 0) && putEmptyPoints(loader, slot, points);
}

struct Extreme
{
    double value = 0;
    qint16 point = 0;
    double x = 0;
};

} // namespace

bool Is_Linked_CI_Trace(const TraceHeader& header)
{
    if (header.CIMeasurement != 1.0 || header.LinkedTraceNumber == 0)
        return false;
    return instrument::passesMeasurementGate(header);
}

bool Load_Trace_Data(chart::ChartControl& chart, GraphTraceStore& store)
{
    SubsetLoader loader(chart, store.Local_Trace_Header[0]);
    const int traces = Trace_Count_Of(store.Local_Trace_Header[0]);
    for (int slot = 0; slot < traces; ++slot) {
        if (!loadSubset(chart, store, slot, loader))
            return false;
    }
    // The slots past the count keep their traces (Undo Plot Overlay), but the chart shows none
    // of them: it keeps the points it was given until they are replaced.
    for (int slot = traces; slot < TraceSlots; ++slot) {
        if (!putEmptyPoints(loader, slot, 0))
            return false;
    }
    return true;
}

void Find_Trace_Extremes(const chart::ChartControl& chart, const GraphTraceStore& store)
{
    const int points = Point_Count_Of(store.Local_Trace_Header[0]);
    const auto& values = store.Local_Trace_Mag[0];
    Extreme highest;
    Extreme lowest;
    // Point 0 seeds both extremes without the limit of 100: magnitudes 120, 50 and 60 leave the
    // maximum at 120 and bring the minimum to 50. With no points all results are 0.
    if (points > 0 && std::isfinite(values[0])) {
        highest = {values[0], 0, Chart_Number(chart, chart::XValue, 0, 0).value_or(0)};
        lowest = highest;
    }
    for (int j = 0; j < points; ++j) {
        const double stored = values[static_cast<std::size_t>(j)];
        // The negated comparison also catches NaN and positive infinity, which leaves negative
        // infinity for isfinite.
        if (!(stored < 100) || !std::isfinite(stored))
            continue;
        const auto shown = Chart_Number(chart, chart::YValue, 0, j);
        if (!shown)
            continue;
        // Both sides are compared as floats because the chart holds y in single precision. A seed
        // of 0.1 comes back as about 0.1000000015 and would pass for a new maximum if compared as
        // doubles.
        const float v = static_cast<float>(*shown);
        Extreme* target = nullptr;
        // The strict comparisons keep the first point among equal extremes.
        if (v > static_cast<float>(highest.value))
            target = &highest;
        else if (v < static_cast<float>(lowest.value))
            target = &lowest;
        if (target)
            *target = {v, static_cast<qint16>(j), Chart_Number(chart, chart::XValue, 0, j).value_or(0)};
    }
    Trace_Max_Value = highest.value;
    Trace_Max_Point = highest.point;
    Trace_Max_Freq = highest.x;
    Trace_Min_Value = lowest.value;
    Trace_Min_Point = lowest.point;
    Trace_Min_Freq = lowest.x;
}

void frmNewPEGraph::DisplayGraph_Sub3()
{
    TraceHeader& own = store_->Local_Trace_Header[0];
    // The first composition takes both traces of the pair from the public slots. Later ones only
    // set the count again, so they work on the window's own copies.
    if (!composedBefore_ && Is_Linked_CI_Trace(Public_Trace_Header[0])) {
        store_->copyDataFromPublic(0, 0);
        store_->copyHeaderFromPublic(0, 0);
        store_->copyDataFromPublic(1, 1);
        store_->copyHeaderFromPublic(1, 1);
        TraceHeader& linked = store_->Local_Trace_Header[1];
        // With slot 0's range and point count, loadSubset spreads both traces over the same x
        // values.
        linked.StartFrequency = own.StartFrequency;
        linked.StopFrequency = own.StopFrequency;
        linked.NumPoints = own.NumPoints;
        linked.SingleFrequency = own.SingleFrequency;
        linked.FreqRangeA = own.FreqRangeA;
        linked.FreqRangeB = own.FreqRangeB;
        linked.LinkedTraceNumber = own.LinkedTraceNumber;
        own.TraceCount = 2;
    } else if (composedBefore_ && Is_Linked_CI_Trace(own)) {
        own.TraceCount = 2;
    }
    // Set before loading, so a refused put does not make the next call copy the public pair again.
    composedBefore_ = true;

    chart::ChartControl& chart = Composition_Chart();
    if (!Load_Trace_Data(chart, *store_))
        return;
    Find_Trace_Extremes(chart, *store_);
    Compose_Trace_Date(own);
}
