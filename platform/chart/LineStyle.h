#pragma once

#include <QColor>
#include <QPen>

namespace chart {

// The pen of a line type (ChartProperties.h, LineType); no pen for a text-only annotation.
QPen linePen(int lineType, const QColor& color);

} // namespace chart
