#pragma once

#include <QString>

#include <optional>

namespace brevik::cablecells {

// Why a value typed into a number column (2 and 3) of a cable sheet is refused ("not a number.",
// to follow the column's header), or nullopt when the cell may take it. An empty cell is allowed. A
// propagation velocity is a fraction of the speed of light: above 0 and at most 1, as the distance-to-fault
// computation needs it.
std::optional<QString> refusal(int col, const QString& text);
// Why a cell of a named row cannot be uploaded: its refusal above, and an empty velocity too, which the
// record would carry as 0.
std::optional<QString> uploadRefusal(int col, const QString& text);

} // namespace brevik::cablecells
