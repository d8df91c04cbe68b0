/*
 * Sets the x limits, the span and both grids of a spectrum chart. The limits live in the chart
 * between steps: setXRange puts and widens them, roundAndSpan reads them back and stores the span
 * in the pass, and setGrid derives the x spacings from that span. The y spacings need ScaleTop and
 * ScaleBottom to be in the pass already. A sweep with equal start and stop frequencies ends after
 * the first step, leaving span and grids as they were.
 */
#include "SaXAxis.h"

#include "CompositionChart.h"
#include "GraphComposition.h"
#include "GraphTraceStore.h"
#include "SaDisplayTests.h"
#include "TraceBounds.h"

#include <APIDeclares.h>
#include <ChartProperties.h>
#include <ChartScale.h>
#include <MeasModes.h>
#include <Numbers.h>
#include <TraceStore.h>

namespace {

constexpr int MessagePauseMs = 5;

// More than nine decimals: the limit does not survive nine-decimal formatting.
bool hasMoreThanNineDecimals(double value)
{
    // 1.5 comes back unchanged, while one third comes back as 0.333333333 and is reported.
    return text::val(text::formatPicture(value, u"0.000000000")) != value;
}

void roundLimit(chart::ChartControl& chart, int property)
{
    // Keeps at most six decimals, so 2.12345678 becomes 2.123457. A limit that is not a number is
    // left alone.
    if (const auto limit = Chart_Number(chart, property))
        chart.put(property, text::formatPicture(*limit, u"##.00####"));
}

// The x range of the own sweep widened over every overlay; false for a zero-span sweep.
bool setXRange(chart::ChartControl& chart, const GraphTraceStore& store)
{
    const TraceHeader& own = store.Local_Trace_Header[0];
    chart.put(chart::XScaleMode, chart::ScaleFixedLimits);
    // RSSI traces are plotted by point number, so the axis runs from 1 to the number of points
    // instead of over frequencies.
    if (own.MeasMode == measmode::Rssi) {
        chart.put(chart::XAxisMinimum, 1);
        chart.put(chart::XAxisMaximum, double(measmode::RssiPoints));
    } else if (own.StartFrequency != own.StopFrequency) {
        chart.put(chart::XAxisMinimum, own.StartFrequency);
        chart.put(chart::XAxisMaximum, own.StopFrequency);
    } else {
        return false;
    }
    const int traces = Trace_Count_Of(own);
    // Starts at 1 because slot 0 is the own sweep. The limits are read back each round, so the
    // widening adds up: 100 to 200 with an overlay of 90 to 150 becomes 90 to 200.
    for (int k = 1; k < traces; ++k) {
        const TraceHeader& overlay = store.Local_Trace_Header[static_cast<std::size_t>(k)];
        const auto left = Chart_Number(chart, chart::XAxisMinimum);
        if (left && *left > overlay.StartFrequency)
            chart.put(chart::XAxisMinimum, overlay.StartFrequency);
        const auto right = Chart_Number(chart, chart::XAxisMaximum);
        if (right && *right < overlay.StopFrequency)
            chart.put(chart::XAxisMaximum, overlay.StopFrequency);
    }
    // Decided by the frequencies alone, so an RSSI trace with equal ones keeps its new limits but
    // gets no span or grid.
    return own.StartFrequency != own.StopFrequency;
}

void roundAndSpan(chart::ChartControl& chart, GraphComposition& pass)
{
    chart.put(chart::XScaleMode, chart::ScaleFixedLimits);
    const auto right = Chart_Number(chart, chart::XAxisMaximum);
    // Only the right limit is tested, but both are rounded so that they keep the same precision.
    if (right && (*right < 0 || hasMoreThanNineDecimals(*right))) {
        roundLimit(chart, chart::XAxisMaximum);
        roundLimit(chart, chart::XAxisMinimum);
    }
    // Read again after the rounding, so the span matches the limits the chart now holds.
    const auto left = Chart_Number(chart, chart::XAxisMinimum);
    const auto rounded = Chart_Number(chart, chart::XAxisMaximum);
    if (!left || !rounded)
        return;
    pass.XSpan = *rounded - *left;
    const double margin = pass.XSpan / 50;
    APIDeclares::Wait_ms(MessagePauseMs);
    // A reversed range widens by a fiftieth on each side.
    if (margin < 0) {
        // Limits of 200 and 100 give a margin of -2 and become 202 and 98. The stored span stays
        // at -100, and setGrid then leaves the x spacings alone.
        chart.put(chart::XAxisMinimum, *left - margin);
        chart.put(chart::XAxisMaximum, *rounded + margin);
    }
}

void setGrid(chart::ChartControl& chart, const TraceHeader& own, GraphComposition& pass)
{
    const bool linearBottom = Linear_Bottom_Holds(Public_Trace_Header[0]);
    double spacing = (pass.ScaleTop - pass.ScaleBottom) / 10;
    chart.put(chart::YGridManual, true);
    if (!linearBottom)
        chart.put(chart::YGridMajorSpacing, spacing);
    const QString model = own.Model.trimmed();
    const bool powerModel = model == QStringLiteral("VK5093E") || model == QStringLiteral("VK5093F");
    // The major spacing has already been put, so this reaches only the minor spacing below, which
    // becomes 50 / 5 = 10.
    if (powerModel && spacing <= 5 && own.YStyle == -1)
        spacing = 50;
    if (linearBottom) {
        // Five times the automatic minor spacing of the range shown, the same on every redraw.
        const auto top = Chart_Number(chart, chart::ManualMaxY);
        const auto bottom = Chart_Number(chart, chart::ManualMinY);
        // Equal limits would ask for the spacing of an empty range, so the minor spacing is then
        // left as it is.
        if (top && bottom && *top != *bottom)
            chart.put(chart::YGridMinorSpacing, chart::niceSpacing(std::abs(*top - *bottom)));
    } else {
        chart.put(chart::YGridMinorSpacing, spacing / 5);
    }
    chart.put(chart::XGridManual, true);
    // A negative span or one with a long fraction keeps the spacings the chart already has.
    if (pass.XSpan >= 0 && !hasMoreThanNineDecimals(pass.XSpan)) {
        chart.put(chart::XGridMajorSpacing, pass.XSpan / 10);
        chart.put(chart::XGridMinorSpacing, pass.XSpan / 50);
        // The spacings are rounded after they are put: a span of 33.333 gives 3.33 for the major
        // and 0.667 for the minor grid.
        if (const auto major = Chart_Number(chart, chart::XGridMajorSpacing))
            chart.put(chart::XGridMajorSpacing, text::formatPicture(*major, u"0.00"));
        if (const auto minor = Chart_Number(chart, chart::XGridMinorSpacing))
            chart.put(chart::XGridMinorSpacing, text::formatPicture(*minor, u"0.000"));
    }
}

} // namespace

void Compose_Spectrum_X_Axis(chart::ChartControl& chart, const GraphTraceStore& store, GraphComposition& pass)
{
    if (!setXRange(chart, store))
        return;
    roundAndSpan(chart, pass);
    setGrid(chart, store.Local_Trace_Header[0], pass);
}
