/*
 * Writes setting lines one after another, numbering them by the running lineIndex.
 */
#include "GraphComposition.h"

#include <ChartControl.h>
#include <ChartProperties.h>

void GraphComposition::addSettingLine(chart::ChartControl& chart, const QString& text)
{
    chart.put(chart::SettingLine, lineIndex, text);
    ++lineIndex;
}
