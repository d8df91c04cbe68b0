#pragma once

#include <QColor>

namespace chart {

// The chart's colours are 24-bit values 0x00BBGGRR: blue in the high byte.
inline QColor colorFromBgr(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace chart
