#pragma once

#include "Color.h"

// The colours the cellular screens and panels draw in (0x00BBGGRR).
namespace sondrel::cellularcolours {

constexpr qint32 Black = 0;
constexpr qint32 White = 0xFFFFFF;
constexpr qint32 Red = ui::rgb(255, 0, 0);
constexpr qint32 Blue = ui::rgb(0, 0, 255);
constexpr qint32 Yellow = ui::rgb(255, 255, 0);
// The label and header cells of the panels' tables, and their value cells and the readout area.
constexpr qint32 LabelCyan = ui::rgb(172, 255, 255);
constexpr qint32 ValueYellow = ui::rgb(255, 255, 200);

} // namespace sondrel::cellularcolours
