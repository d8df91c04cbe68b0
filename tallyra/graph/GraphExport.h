#pragma once

#include <QString>

#include <functional>
#include <optional>

struct GraphTraceStore;

namespace chart {
class PictureControl;
}

// Edit > Copy of a graph window: format 0 the chart's picture, any other the graph's text.
// The clipboard is emptied first; when the copy fails it stays empty and a warning says so.
bool copyGraphToClipboard(const GraphTraceStore& store, chart::PictureControl& chart, qint16 format);

// File > Export of a graph window: format 1 the chart's picture as an SVG file, any other the
// graph's text (Windows-1252) followed by one CR LF. A failure is reported as "Error saving
// file" and leaves an existing file as it was.
bool exportGraphToFile(
    const GraphTraceStore& store, chart::PictureControl& chart, qint16 format, const QString& path);

// The same two for any chart window, with the window's own text: nullopt when it could not be
// built, and then nothing is put or written.
using ChartTextBuilder = std::function<std::optional<QString>()>;
bool copyChartToClipboard(chart::PictureControl& chart, const ChartTextBuilder& text, qint16 format);
bool exportChartToFile(
    chart::PictureControl& chart, const ChartTextBuilder& text, qint16 format, const QString& path);
