#pragma once

#include <QString>

#include <ChartControl.h>
#include <optional>

// Reads of the chart during a composition: a value the chart cannot give as a number leaves
// the statement that needed it undone.
std::optional<double> Chart_Number(const chart::ChartControl& chart, int property, int i = 0, int j = 0);
