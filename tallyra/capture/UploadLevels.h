#pragma once

#include <QtGlobal>

namespace KorvCapture {

// A level field's zero: levels go out in thousandths of a dB, 270 dB up, so that they stay
// positive.
inline constexpr qint64 LevelOffsetZero = 270000;

// A level in dBV, dBmV or dBuV (AmplitudeUnit 1 to 3) as dBm at a 50-ohm input, the unit the
// upload records carry; any other unit is returned unchanged.
double Unit_Level_To_Dbm(double value, qint16 amplitudeUnit);

} // namespace KorvCapture
