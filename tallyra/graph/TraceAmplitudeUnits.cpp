/*
 * Converts one public trace's magnitudes in place, by a fixed offset where LevelUnitOffset yields
 * one, otherwise point by point through the impedance when volts or watts are involved. False
 * means a slot out of range or a point that could not be converted.
 */
#include "AmplitudeUnitConversion.h"
#include "GraphGlobals.h"
#include "KorvMath.h"

#include <AmplitudeUnits.h>
#include <TraceStore.h>
#include <algorithm>
#include <cmath>

namespace KorvMath {

bool ConvertAmplitudeUnits(qint16 toUnit, qint16 fromUnit, qint16 traceIndex)
{
    if (traceIndex < 0 || traceIndex >= TraceSlots)
        return false;
    // Equal units or a target outside UNIT_DBM to UNIT_W count as success and leave the values
    // alone.
    if (toUnit == fromUnit || toUnit < UNIT_DBM || toUnit > UNIT_W)
        return true;
    double* values = Public_Trace_Mag[traceIndex];
    const int n = std::clamp<int>(
        Public_Trace_Header[static_cast<std::size_t>(traceIndex)].NumPoints, 0, TracePoints);
    // Slot 0's header decides the offsets, whichever slot is converted.
    if (const auto offset
        = LevelUnitOffset(fromUnit, toUnit, UsesSeventyFiveOhmOffsets(Public_Trace_Header[0]))) {
        std::transform(values, values + n, values, [&](double v) { return v + *offset; });
        return true;
    }
    const bool throughVolts
        = fromUnit == UNIT_V || fromUnit == UNIT_W || toUnit == UNIT_V || toUnit == UNIT_W;
    if (!throughVolts)
        return true;
    // The instruments take the impedance in whole ohms.
    const double impedance = std::trunc(conversionImpedance());
    for (int i = 0; i < n; ++i) {
        Units_Conv_From = fromUnit;
        Units_Conv_To = toUnit;
        if (!KorvCapture::Convert_Amplitude_Unit(values[i], values[i], fromUnit, toUnit, impedance))
            return false;
    }
    return true;
}

} // namespace KorvMath
