#pragma once

#include "GraphComposition.h"

#include <ChartControl.h>
#include <TraceHeader.h>

class frmNewPEGraph;

// What the setting-line steps of one composition work on: the window's own trace (slot 0),
// the chart, and the composition's running line index.
struct SettingLineContext
{
    GraphComposition& pass;
    TraceHeader& header;
    chart::ChartControl& chart;
    // The GPS line was added at its first place in this composition.
    bool gpsLineAdded = false;

    void add(const QString& text) { pass.addSettingLine(chart, text); }
};

SettingLineContext settingLineContext(frmNewPEGraph& window, GraphComposition& pass);
