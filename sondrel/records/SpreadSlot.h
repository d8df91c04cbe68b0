#pragma once

#include <span>

namespace sondrel {

class PlotCore;

// Sizes slot 0 to Points (at most the levels held, none for 0 or below) and spreads it evenly
// over Start to Stop MHz, a single point at 0, with Y from Levels.
void FillSpreadSlot(PlotCore& Core, int Points, float Start, float Stop, std::span<const float> Levels);

} // namespace sondrel
