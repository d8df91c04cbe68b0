#pragma once

#include <QString>

struct GraphTraceStore;

namespace chart {
class ChartControl;
}

// Edit > Copy of a graph window: format 0 the chart's picture, any other the graph's text.
// The clipboard is emptied first; when the copy fails it stays empty and a warning says so.
bool copyGraphToClipboard(const GraphTraceStore& store, chart::ChartControl& chart, qint16 format);

// File > Export of a graph window: format 1 the chart's picture as an SVG file, any other the
// graph's text (Windows-1252) followed by one CR LF. A failure is reported as "Error saving
// file" and leaves an existing file as it was.
bool exportGraphToFile(
    const GraphTraceStore& store, chart::ChartControl& chart, qint16 format, const QString& path);
