/*
 * Settles the main title and sub-title of a window's trace. Changes are made in the header itself,
 * so they stay for later compositions; only the main title is put into the chart here.
 */
#include "GraphTitles.h"

#include <CaptureGlobals.h>
#include <ChartControl.h>
#include <ChartProperties.h>
#include <PreferenceValues.h>
#include <RequestValues.h>
#include <TraceStore.h>

namespace {

QString specialKindTitle(qint16 kind)
{
    if (kind == 112)
        return QStringLiteral("INCIDENT");
    if (kind == 113)
        return QStringLiteral("REFLECTED");
    if (kind == 114)
        return QStringLiteral("REFLECTED/INCIDENT");
    return QStringLiteral("I/F VOLTAGE TEST");
}

} // namespace

void Compose_Graph_Titles(chart::ChartControl& chart, TraceHeader& own)
{
    if (own.CapturedSpecialKind != 0)
        own.MainTitle = specialKindTitle(own.CapturedSpecialKind);
    chart.put(chart::MainTitle, own.MainTitle.trimmed());
    // Only the first composition after a capture of the current plot keeps "Current" alone.
    if (Current_Plot_Capture == CURRENT_DECODED) {
        // Runs before the tower text is added, since a sub-title with the tower in front would no
        // longer equal "Current".
        if (own.SubTitle != QStringLiteral("Current"))
            own.SubTitle.clear();
        Current_Plot_Capture = CURRENT_NONE;
    }
    const QString& tower = Tower_Info;
    // The startsWith test keeps a repeated composition from adding the tower again.
    if (!tower.isEmpty() && !own.SubTitle.startsWith(tower) && Public_Trace_Header[0].ShowSubtitle != 0)
        own.SubTitle = tower + QLatin1Char(' ') + own.SubTitle;
}
