#pragma once

#include <QString>
#include <QtGlobal>

#include <ChartControl.h>

// The values of one composition of a graph window: created empty at the start of
// frmNewPEGraph::Display_Graph_Now and handed to its steps in order, so that a later step reads
// what an earlier one worked out.
struct GraphComposition
{
    // The chart every step puts into (the window's own chart, or the one a test hands in).
    chart::ChartControl* chart = nullptr;
    // Bit 0 of the draw option: keep the zoom window the chart shows now.
    bool keepZoom = false;

    // The chart reported itself zoomed when the composition began, and its zoom window then.
    bool ZoomWasOn = false;
    double SavedZoom100 = 0;
    double SavedZoom101 = 0;
    double SavedZoom102 = 0;
    double SavedZoom103 = 0;

    // Running index of the setting lines under the graph.
    qint16 lineIndex = 0;

    // Bandwidth and attenuation texts of a spectrum-type trace.
    QString RbwText;
    QString VbwText;
    QString AttenText;
    // x-axis span of a spectrum-type trace; 0 when not computed (always 0 on the cable path).
    double XSpan = 0;
    // y-axis top minus bottom as read back from the chart.
    double YRange = 0;

    // Texts and values of the right margin and the identity lines.
    QString Detection_Text;
    double Db_Per_Div = 0;
    QString Serial_Text;

    // The y scale of the window's own trace in its display unit: ScaleMax and ScaleMin of
    // slot 0, converted here (never in the header) when the trace is shown in volts or watts.
    double ScaleTop = 0;
    double ScaleBottom = 0;

    // Puts text as setting line lineIndex and moves to the next line; a refused put loses
    // the line, the index moves on all the same.
    void addSettingLine(chart::ChartControl& chart, const QString& text);
};
