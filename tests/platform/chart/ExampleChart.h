#pragma once

namespace chart {
class ChartControl;
}

// A chart as the graph window builds one: ten traces of 550 points in bands of their own
// over 800 to 1000 on x and -50 to 0 on y, a red limit line at -5.3, margin texts, a marker
// line (vertical annotation 3 at 950) and five setting lines. Subset 3 has no points from
// EmptyFrom to EmptyTo.
namespace example {

constexpr int Subsets = 10;
constexpr int Points = 550;
constexpr int EmptySubset = 3;
constexpr int EmptyFrom = 200;
constexpr int EmptyTo = 299;
constexpr double LimitValue = -5.3;
constexpr int MarkerLine = 3;
constexpr double MarkerX = 950.0;
constexpr double MarginTextY[] = {-10.0, -20.0, -30.0};

double x(int point);
double y(int subset, int point);
void fill(chart::ChartControl& chart);

} // namespace example
