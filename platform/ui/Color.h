#pragma once

#include <QColor>

namespace ui {

// The platform's colours are 24-bit values 0x00BBGGRR: red in the low byte, blue in the high.
inline QColor colorFromBgr(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// RGB(r, g, b) as the platform packs it.
constexpr qint32 rgb(int red, int green, int blue)
{
    return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}

} // namespace ui
