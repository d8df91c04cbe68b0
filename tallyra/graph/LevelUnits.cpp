/*
 * Works out the dB distance between two logarithmic level units from one table relative to dBV,
 * and decides when a trace takes the 75-ohm figures.
 */
#include "KorvMath.h"
#include "TraceHeader.h"

#include <OneOf.h>

namespace KorvMath {

namespace {

// Each logarithmic unit's level relative to dBV; an offset is the difference of two levels.
std::optional<double> levelAboveDbV(qint16 unit, bool seventyFiveOhm)
{
    switch (unit) {
    case UNIT_DBM:
        return seventyFiveOhm ? 11.25 : 13.0;
    case UNIT_DBV:
        return 0.0;
    case UNIT_DBMV:
        return 60.0;
    case UNIT_DBUV:
        return 120.0;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<double> LevelUnitOffset(qint16 fromUnit, qint16 toUnit, bool seventyFiveOhm)
{
    const std::optional<double> from = levelAboveDbV(fromUnit, seventyFiveOhm);
    const std::optional<double> to = levelAboveDbV(toUnit, seventyFiveOhm);
    if (!from || !to)
        return std::nullopt;
    // From dBm to dBuV at 50 ohms this is 120 - 13 = 107, and -107 the other way.
    return *to - *from;
}

bool UsesSeventyFiveOhmOffsets(const TraceHeader& header)
{
    // A nonzero ImpedanceCode counts only together with a listed family.
    return header.ImpedanceCode != 0 && isOneOf(header.InstrumentFamily, {11, 17, 19, 22, 23});
}

} // namespace KorvMath
