#pragma once

#include <QString>

#include <optional>

struct GraphComposition;
namespace chart {
class ChartControl;
}

// The time line of an RSSI trace: minus 401 times the setting in minutes, seconds and
// milliseconds, "Time" and "0 ms".
QString Rssi_Time_Line(qint32 rssiSetting);

// Reads the zoom state at the start of a composition; the zoom window is kept only when the
// composition keeps the zoom and the chart is zoomed.
void Save_Zoom_Window(const chart::ChartControl& chart, GraphComposition& pass);
// Puts a kept zoom window back (zoom mode only over a usable x range) and answers the limit
// pick tolerance: a fiftieth of the zoomed or manual y range; none when the chart cannot say.
std::optional<double> Restore_Zoom_Window(chart::ChartControl& chart, const GraphComposition& pass);
