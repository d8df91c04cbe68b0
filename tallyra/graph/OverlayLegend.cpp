/*
 * Writes the names of overlaid traces into the chart's horizontal line annotations, for two to
 * four traces; with any other count it blanks the legend rows and gives back the margin. The chart
 * is rebuilt first, then its y limits give the range by which the annotation lines are spread, and
 * the names come last. That order matters, because spreading the lines also blanks their texts.
 */
#include "OverlayLegend.h"

#include "CompositionChart.h"
#include "GraphComposition.h"
#include "GraphDefaults.h"
#include "GraphTraceStore.h"
#include "SaDisplayTests.h"
#include "SaMarginBlock.h"
#include "SettingLineNumbers.h"

#include <ChartProperties.h>

namespace {

const QString MarginReserve = QStringLiteral("reserve space AAAAA");
const QString NamePadding(14, QLatin1Char(' '));

// The legend rows end at annotation 9: two traces take 8 and 9, three 7 to 9, four 6 to 9.
constexpr int LastLegendRow = 9;
constexpr int MostLegendRows = 4;

QString legendText(const TraceHeader& slot)
{
    // The name is cut to ten characters before the blanks are added: "Antenna sweep" is shown as
    // "Antenna sw".
    return QStringLiteral("|L") + settingtext::withoutTrailingBlanks(slot.SubTitle).left(10) + NamePadding;
}

void spreadMarginLines(chart::ChartControl& chart, double yRange)
{
    for (int n = 1; n <= Spectrum_Margin_Lines; ++n) {
        chart.put(chart::RightMarginReserve, MarginReserve);
        chart.put(chart::ShowHorzLineAnnotations, true);
        chart.put(chart::HorzLineAnnotationType, n, chart::LineTextOnly);
        // Lines lie a tenth of the range apart, starting at the top: with a top of 0 and a range
        // of 100 they stand at 0, -10, -20 and so on.
        if (const auto top = Chart_Number(chart, chart::ManualMaxY))
            chart.put(chart::HorzLineAnnotation, n, *top - yRange / 10 * (n - 1));
        // Moves the first line a hair below the top edge, so that it does not lie exactly on the
        // limit.
        if (n == 1) {
            if (const auto first = Chart_Number(chart, chart::HorzLineAnnotation, 1))
                chart.put(chart::HorzLineAnnotation, 1, *first - 0.000001);
        }
        chart.put(chart::HorzLineAnnotationText, n, QString());
    }
}

// The rows and the margin of a legend an earlier composition drew, once the window shows one
// trace again (Undo Plot Overlay) or more than a legend lists.
void takeBackLegend(chart::ChartControl& chart)
{
    // Clears rows 6 to 9, the most a legend can fill, since the earlier number of traces is not
    // known here.
    for (int row = LastLegendRow - MostLegendRows + 1; row <= LastLegendRow; ++row)
        chart.put(chart::HorzLineAnnotationText, row, QString());
    chart.put(chart::RightMarginReserve, QString());
}

} // namespace

void Compose_Overlay_Legend(chart::ChartControl& chart, const GraphTraceStore& store, GraphComposition& pass)
{
    const TraceHeader& own = store.Local_Trace_Header[0];
    const int traces = own.TraceCount;
    if (traces < 2 || traces > MostLegendRows) {
        takeBackLegend(chart);
        return;
    }
    if (traces == 3)
        chart.put(chart::FixedStyle43, 0);
    chart.put(chart::YAxisStyle, Volts_Style_Holds(own) ? chart::AxisStyleVolts : 0);
    chart.put(chart::PEactions, chart::ActionRebuild);
    const auto top = Chart_Number(chart, chart::ManualMaxY);
    const auto bottom = Chart_Number(chart, chart::ManualMinY);
    // If a limit cannot be read as a number, the range already in the pass is kept and used for
    // the spacing.
    if (top && bottom)
        pass.YRange = *top - *bottom;
    spreadMarginLines(chart, pass.YRange);
    const int firstRow = LastLegendRow - traces + 1;
    for (int slot = 0; slot < traces; ++slot) {
        chart.put(chart::HorzLineAnnotationText, firstRow + slot,
            legendText(store.Local_Trace_Header[static_cast<std::size_t>(slot)]));
        chart.put(
            chart::HorzLineAnnotationColor, firstRow + slot, SubsetColours[static_cast<std::size_t>(slot)]);
    }
}
