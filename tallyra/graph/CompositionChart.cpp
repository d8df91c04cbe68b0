/*
 * Turns a chart property into a finite double, or into nothing when it is unset, not numeric,
 * infinite or NaN.
 */
#include "CompositionChart.h"

#include <cmath>

std::optional<double> Chart_Number(const chart::ChartControl& chart, int property, int i, int j)
{
    const QVariant value = chart.get(property, i, j);
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!value.isValid() || !ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}
