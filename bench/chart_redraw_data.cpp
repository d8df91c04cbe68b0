/*
 * Makes the two data sets and the colours that both charts draw from. The sets are built on the
 * first call and shared from then on, so later calls cost no computation.
 */
#include "chart_redraw_data.h"

#include <cmath>

namespace bench {

const std::array<DataSet, 2>& dataSets()
{
    static const std::array<DataSet, 2> sets = [] {
        std::array<DataSet, 2> made;
        for (int set = 0; set < 2; ++set) {
            DataSet& data = made[set];
            for (int point = 0; point < Points; ++point)
                data.x.push_back(MinX + point * (MaxX - MinX) / (Points - 1));
            // Baselines run from -3 to -44.4 and the waves add at most 1.8 either way, so all
            // traces stay within -50 to 0.
            for (int series = 0; series < Series; ++series) {
                for (int point = 0; point < Points; ++point)
                    data.y[series].push_back(-3.0 - 4.6 * series
                        + 1.5 * std::sin(point / (30.0 + 10.0 * set) + series)
                        + 0.3 * std::sin(point * 1.7 + set));
            }
        }
        return made;
    }();
    return sets;
}

int seriesColor(int series)
{
    static const int colors[Series] = {
        0x008000, 0xFF0000, 0x0000FF, 0xFF00FF, 0x000000, 0xFFFF00, 0x0040C0, 0x404080, 0x404000, 0x400040};
    return colors[series];
}

QColor seriesQColor(int series)
{
    // Red is the lowest byte: 0x0040C0 gives red 192, green 64, blue 0.
    const int value = seriesColor(series);
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace bench
