#pragma once

#include <QList>
#include <QString>

namespace chart {

class ChartModel;

// One axis as it is shown: the values at its two ends (from may exceed to: a reversed axis)
// and the grid spacings in use.
struct AxisScale
{
    double from = 0.0;
    double to = 1.0;
    double major = 0.1;
    double minor = 0.02;

    double low() const { return from < to ? from : to; }
    double high() const { return from < to ? to : from; }
    QList<double> majorTicks() const;
    QList<double> minorTicks() const;
    // The tick label of a value, with as many decimals as the major spacing needs.
    QString label(double value) const;
};

struct ChartAxes
{
    AxisScale x;
    AxisScale y;
};

// The axes the model shows: the zoom window while zoomed, else the manual limits, else the
// range of the data; equal limits are widened so that the axis has a length, and spacings
// come from the model where it gives usable ones, else they are chosen.
ChartAxes axesOf(const ChartModel& model);

// A spacing of 1, 2 or 5 times a power of ten that divides the span into about ten parts; 1 for
// a span that is not positive and finite, or too small for a tenth of it to be a normal number.
double niceSpacing(double span);

} // namespace chart
