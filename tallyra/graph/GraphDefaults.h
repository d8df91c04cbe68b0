#pragma once

#include <QtGlobal>

#include <array>

namespace chart {
class ChartControl;
}

// The subsets' colours (0x00BBGGRR): the window's own trace green, then one colour per overlay
// slot. Legends and side blocks colour a trace's text with its subset's colour.
inline constexpr std::array<qint32, 10> SubsetColours {
    0x008000, 0xFF0000, 0x0000FF, 0xFF00FF, 0x000000, 0xFFFF00, 0x0040C0, 0x404080, 0x404000, 0x400040};

// The mouse behaviour of a graph window's chart for the main window's mouse function (1
// markers, limit line and zoom; any other value overlay dragging, without zoom). False at the
// first put the chart refuses; the later properties are then left as they were.
bool Set_Mouse_Mode(chart::ChartControl& chart, qint16 rightMouseFunc);

// The base style every composition of a graph window starts from: mouse behaviour, fixed
// styles, ten subsets of 550 points with their colours and the empty-point value. Ends at the
// first put the chart refuses, leaving the rest unset, and then answers false.
bool Set_Graph_Defaults(chart::ChartControl& chart, qint16 rightMouseFunc);
