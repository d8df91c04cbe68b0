#pragma once

#include <QString>

#include <WireField.h>
#include <optional>

namespace brevik::cablecells {

// The record's fields of the number columns. A propagation velocity is a fraction of the speed of
// light: above 0 and at most 1, as the distance-to-fault computation needs it, judged on what the
// record carries (x 100000, halves to even), so 0.000004 is refused as the 0 it would go out as.
ScaledDecimal::WireField velocityField();
// A loss, x 100000 as a signed 32-bit number that is not negative.
ScaledDecimal::WireField lossField();
// A frequency in MHz x the family's scale, its fraction dropped, as an unsigned 32-bit number.
ScaledDecimal::WireField frequencyField(qint64 scale);

// Why a value typed into a number column (2 and 3) of a cable sheet is refused ("not a number.",
// to follow the column's header), or nullopt when the cell may take it. An empty cell is allowed.
std::optional<QString> refusal(int col, const QString& text);
// Why a cell of a named row cannot be uploaded: its refusal above, and an empty velocity too, which the
// record would carry as 0.
std::optional<QString> uploadRefusal(int col, const QString& text);

} // namespace brevik::cablecells
