#pragma once

#include <QColor>

#include <array>
#include <vector>

// What both charts of the benchmark draw: ten traces of 550 points over 800 to 1000 on x
// and -50 to 0 on y, in two prepared data sets that the iterations take in turn.
namespace bench {

constexpr int Series = 10;
constexpr int Points = 550;
constexpr int Width = 1280;
constexpr int Height = 960;
constexpr double MinX = 800.0;
constexpr double MaxX = 1000.0;
constexpr double MinY = -50.0;
constexpr double MaxY = 0.0;
constexpr int Divisions = 10;
constexpr double PenWidth = 2.0;

struct DataSet
{
    std::vector<double> x; // Points values
    std::array<std::vector<double>, Series> y; // Points values per series
};

const std::array<DataSet, 2>& dataSets();
// Colour of a series as 0x00BBGGRR, the chart's own convention.
int seriesColor(int series);
QColor seriesQColor(int series);

} // namespace bench
