/*
 * Puts the y-axis mode, limits and style into the chart. A later put replaces an earlier one, so
 * the order of the steps decides the result. Compose_Single_Trace_Scale has to follow
 * Compose_Y_Axis_Limits, which sets a YStyle of -1 back to automatic limits.
 */
#include "YAxisScale.h"

#include "AmplitudeScale.h"
#include "CompositionChart.h"
#include "GraphComposition.h"
#include "GraphTraceStore.h"
#include "SaDisplayTests.h"
#include "TraceBounds.h"

#include <ChartProperties.h>
#include <TraceStore.h>

namespace {

constexpr int AutomaticLimits = 0;

bool hasReflectionUnits(const TraceHeader& own)
{
    const QString units = own.YUnits.trimmed();
    return units == QStringLiteral("VSWR") || units == QStringLiteral("milliRho");
}

} // namespace

void Compose_Y_Axis_Limits(chart::ChartControl& chart, const TraceHeader& own, GraphComposition& pass)
{
    if (hasReflectionUnits(own)) {
        chart.put(chart::YScaleMode, chart::ScaleFixedLimits);
        if (own.YStyle != -1) {
            chart.put(chart::YScaleMode, chart::ScaleFixedLimits);
            chart.put(chart::ManualMinY, own.ScaleMin);
            chart.put(chart::ManualMaxY, own.ScaleMax);
        }
    }
    if (own.YStyle == 0 && own.CapturedSpecialKind == 0) {
        chart.put(chart::YScaleMode, chart::ScaleFixedLimits);
        if (Is_Spectrum_Type(own.MeasMode)) {
            Service_SA_Data_Units(chart, own, pass);
        } else {
            chart.put(chart::ManualMaxY, own.ScaleMax);
            chart.put(chart::ManualMinY, own.ScaleMin);
        }
    } else {
        chart.put(chart::YScaleMode, AutomaticLimits);
    }
    // Tested on the public header, not on own, and placed last so that zero and ScaleTop replace
    // limits put above; the mode stays as it was chosen.
    if (Linear_Bottom_Holds(Public_Trace_Header[0])) {
        chart.put(chart::ManualMaxY, pass.ScaleTop);
        chart.put(chart::ManualMinY, 0);
    }
}

void Compose_Single_Trace_Scale(chart::ChartControl& chart, const GraphTraceStore& store)
{
    const TraceHeader& own = store.Local_Trace_Header[0];
    if (own.YStyle != -1 || own.TraceCount != 1)
        return;
    const auto range = Finite_Magnitude_Range(store, 1);
    if (!range)
        return;
    // A trace from -40 to -20 gets a margin of 2 and so the limits -42 and -18. Without a finite
    // range the scale stays untouched.
    const double margin = (range->highest - range->lowest) / 10;
    chart.put(chart::ManualMaxY, range->highest + margin);
    chart.put(chart::ManualMinY, range->lowest - margin);
    chart.put(chart::YScaleMode, chart::ScaleFixedLimits);
}

void Compose_Volts_Style(
    chart::ChartControl& chart, const TraceHeader& own, bool zoomed, GraphComposition& pass)
{
    chart.put(chart::FixedStyle43, 0);
    chart.put(chart::YAxisStyle, Volts_Style_Holds(own) ? chart::AxisStyleVolts : 0);
    if (zoomed)
        return;
    // The limits are read back after the rebuild. YRange keeps its former value unless both come
    // back as numbers.
    chart.put(chart::PEactions, chart::ActionRebuild);
    const auto top = Chart_Number(chart, chart::ManualMaxY);
    const auto bottom = Chart_Number(chart, chart::ManualMinY);
    if (top && bottom)
        pass.YRange = *top - *bottom;
}
