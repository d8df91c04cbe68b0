#include "GraphTitles.h"

#include <CaptureGlobals.h>
#include <ChartControl.h>
#include <ChartProperties.h>
#include <PreferenceValues.h>
#include <RequestValues.h>
#include <TraceStore.h>

namespace {

QString specialKindTitle(double mode)
{
    if (mode == 112.0)
        return QStringLiteral("INCIDENT");
    if (mode == 113.0)
        return QStringLiteral("REFLECTED");
    if (mode == 114.0)
        return QStringLiteral("REFLECTED/INCIDENT");
    return QStringLiteral("I/F VOLTAGE TEST");
}

} // namespace

void Compose_Graph_Titles(chart::ChartControl& chart, TraceHeader& own)
{
    if (Captured_Mode_Special == 1)
        own.MainTitle = specialKindTitle(Captured_Trace_Mode);
    chart.put(chart::MainTitle, own.MainTitle.trimmed());
    // Only the first composition after a capture of the current plot keeps "Current" alone.
    if (Current_Plot_Capture == CURRENT_DECODED) {
        if (own.SubTitle != QStringLiteral("Current"))
            own.SubTitle.clear();
        Current_Plot_Capture = CURRENT_NONE;
    }
    const QString& tower = Tower_Info;
    if (!tower.isEmpty() && !own.SubTitle.startsWith(tower) && Public_Trace_Header[0].ShowSubtitle != 0)
        own.SubTitle = tower + QLatin1Char(' ') + own.SubTitle;
}
