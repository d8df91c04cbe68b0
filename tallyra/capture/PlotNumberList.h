#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace KorvCapture {

inline constexpr int HighestPlotNumber = 70;
inline constexpr int MostPlotItems = 50;

// The plots a typed list names ("1,3,5-12"): -1 for each plot 1 to 70 named, else 0 (index 0
// is never marked). Items are cut at ",", at most 50 count; an item is a number or a range
// a-b in either direction whose larger end is capped at 70; unreadable items mark nothing.
std::array<qint16, HighestPlotNumber + 1> Plot_Numbers_Of(const QString& text);

} // namespace KorvCapture
