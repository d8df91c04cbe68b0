#pragma once

#include "PictureControl.h"

#include <QString>
#include <QVariant>

namespace chart {

// What the graph code sees of a chart: properties by number (ChartProperties.h) with up to
// two indices, the emptying of the engine's arrays, and the two picture methods (118 the
// clipboard, 119 an SVG file). Every put reports whether the chart took the value; a refused put
// leaves the property as it was.
class ChartControl : public PictureControl
{
public:
    virtual bool putAt(int property, int i, int j, const QVariant& value) = 0;
    virtual QVariant getAt(int property, int i, int j) const = 0;

    // Empties one of the engine's array properties (LegendTypeArray, LegendTextArray,
    // LegendColorArray); false for any other number.
    virtual bool clearArray(int property) = 0;

    bool put(int property, const QVariant& value) { return putAt(property, 0, 0, value); }
    bool put(int property, int i, const QVariant& value) { return putAt(property, i, 0, value); }
    bool put(int property, int i, int j, const QVariant& value) { return putAt(property, i, j, value); }
    QVariant get(int property) const { return getAt(property, 0, 0); }
    QVariant get(int property, int i) const { return getAt(property, i, 0); }
    QVariant get(int property, int i, int j) const { return getAt(property, i, j); }
};

} // namespace chart
