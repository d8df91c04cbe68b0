#pragma once

#include <QImage>

// One picture of each chart of the benchmark, from data set `set`, for people to compare.
namespace bench {

QImage renderOurs(int set);
QImage renderQtCharts(int set);

} // namespace bench
