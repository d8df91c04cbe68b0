#pragma once

#include "ScaledDecimal.h"

#include <optional>

namespace ScaledDecimal {

// The whole numbers the records' binary fields hold.
inline constexpr qint64 MostUnsigned8 = 255;
inline constexpr qint64 MostUnsigned16 = 65535;
inline constexpr qint64 LeastSigned16 = -32768;
inline constexpr qint64 MostSigned16 = 32767;
inline constexpr qint64 LeastSigned32 = -2147483648;
inline constexpr qint64 MostSigned32 = 2147483647;
inline constexpr qint64 MostUnsigned32 = 4294967295;

// A number field of a record as its check and its encoder both see it: the decimal given, scaled
// and rounded as the record carries it, and the whole numbers the field holds. A check that judged
// the decimal itself would pass 0.000004 for a field that carries it x 100000 as 0.
struct WireField
{
    qint64 scale = 1;
    Rounding rounding = Rounding::Down;
    qint64 least = 0;
    qint64 most = 0;
    // Added to the scaled value, as a level's offset.
    qint64 add = 0;

    // The whole number the record carries for the value; nullopt where it is none of 64 bits.
    std::optional<qint64> carried(const Decimal& value) const;
    // The carried number when the field holds it; nullopt when the value cannot go out as it is.
    std::optional<qint64> taken(const Decimal& value) const;
    // A single-precision value (what the instrument sent, as a record keeps it): its shortest
    // decimal, as every computed value; where that passes the field's end and the single itself
    // does not, the single's own value. A single keeps about seven digits, so its shortest form can
    // stand a step beyond the single: 4294.96728515625 MHz is 4294.9673 at its shortest, past the
    // 32 bits of hertz that its 4294967285.15625 Hz fit. nullopt for a value that is not finite.
    std::optional<qint64> takenSingle(float value) const;
};

} // namespace ScaledDecimal
