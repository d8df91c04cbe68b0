#pragma once

#include <QtGlobal>

namespace chart {
class ChartControl;
}

// The mouse behaviour of a graph window's chart for the main window's mouse function (1
// markers, limit line and zoom; any other value overlay dragging, without zoom). False at the
// first put the chart refuses; the later properties are then left as they were.
bool Set_Mouse_Mode(chart::ChartControl& chart, qint16 rightMouseFunc);

// The base style every composition of a graph window starts from: mouse behaviour, fixed
// styles, ten subsets of 550 points with their colours and the empty-point value. Ends at the
// first put the chart refuses, leaving the rest unset, and then answers false.
bool Set_Graph_Defaults(chart::ChartControl& chart, qint16 rightMouseFunc);
