/*
 * Carries the user's zoom window across a composition and words the RSSI time line.
 * Save_Zoom_Window must run before the composition changes the chart and Restore_Zoom_Window after
 * it, with the same GraphComposition, since the flag and the four bounds travel in it. The restore
 * also derives the pick tolerance from whichever y range ends up in force.
 */
#include "CompositionEnd.h"

#include "CompositionChart.h"
#include "GraphComposition.h"

#include <ChartProperties.h>
#include <MeasModes.h>
#include <Numbers.h>

namespace {

constexpr qint64 MsPerMinute = 60000;
constexpr qint64 MsPerSecond = 1000;
// A kept zoom turns zoom mode back on unless its x range is at most this and not zero.
constexpr double SmallestZoomSpan = 0.00002;
constexpr double PickFraction = 50;

std::optional<double> rangeOf(const chart::ChartControl& chart, int top, int bottom)
{
    const auto high = Chart_Number(chart, top);
    const auto low = Chart_Number(chart, bottom);
    if (!high || !low)
        return std::nullopt;
    return *high - *low;
}

} // namespace

QString Rssi_Time_Line(qint32 rssiSetting)
{
    // Widening before the multiplication keeps a large setting from overflowing 32 bits. A total
    // of 401000 ms splits into 6 minutes and a rest of 41000, shown as "-6m,41s,0ms".
    const qint64 total = static_cast<qint64>(rssiSetting) * measmode::RssiPoints;
    const qint64 minutes = total / MsPerMinute;
    const qint64 rest = total % MsPerMinute;
    return QStringLiteral("-%1m,%2s,%3ms|Time|0 ms")
        .arg(minutes)
        .arg(rest / MsPerSecond)
        .arg(rest % MsPerSecond);
}

void Save_Zoom_Window(const chart::ChartControl& chart, GraphComposition& pass)
{
    pass.ZoomWasOn = chart.get(chart::Zoomed).toBool();
    if (!pass.keepZoom || !pass.ZoomWasOn)
        return;
    // A bound the chart cannot give is kept as 0, and the restore writes that 0 back.
    pass.SavedZoom103 = Chart_Number(chart, chart::ZoomMaxY).value_or(0);
    pass.SavedZoom102 = Chart_Number(chart, chart::ZoomMinY).value_or(0);
    pass.SavedZoom101 = Chart_Number(chart, chart::ZoomMaxX).value_or(0);
    pass.SavedZoom100 = Chart_Number(chart, chart::ZoomMinX).value_or(0);
}

std::optional<double> Restore_Zoom_Window(chart::ChartControl& chart, const GraphComposition& pass)
{
    if (!pass.keepZoom || !pass.ZoomWasOn) {
        const auto range = rangeOf(chart, chart::ManualMaxY, chart::ManualMinY);
        return range ? std::optional<double>(*range / PickFraction) : std::nullopt;
    }
    if (const auto span = rangeOf(chart, chart::XAxisMaximum, chart::XAxisMinimum)) {
        // Rounding to eight decimals comes first, so a span of 0.000000001 counts as 0 and turns
        // zoom on, while 0.00001 leaves the mode alone.
        const double rounded = text::val(text::formatPicture(*span, u"0.00######"));
        if (!(rounded <= SmallestZoomSpan && rounded != 0))
            chart.put(chart::Zoomed, true);
    }
    chart.put(chart::ZoomMaxY, pass.SavedZoom103);
    chart.put(chart::ZoomMinY, pass.SavedZoom102);
    chart.put(chart::ZoomMaxX, pass.SavedZoom101);
    chart.put(chart::ZoomMinX, pass.SavedZoom100);
    // Read back after the bounds are put: a y range of 100 gives a tolerance of 2.
    const auto range = rangeOf(chart, chart::ZoomMaxY, chart::ZoomMinY);
    return range ? std::optional<double>(*range / PickFraction) : std::nullopt;
}
