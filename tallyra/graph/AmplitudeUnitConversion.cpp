/*
 * Converts amplitudes between units and switches the trace in element 0 of the public store to a
 * new one. The header's unit code and texts change first; then each limit amplitude either gets a
 * dB offset or goes through ConvertUnits. That second path also sets the globals Units_Conv_From
 * and Units_Conv_To, which the y-axis scaling reads.
 */
#include "AmplitudeUnitConversion.h"

#include "GraphGlobals.h"
#include "KorvMath.h"

#include <AmplitudeUnits.h>
#include <CaptureGlobals.h>
#include <Numbers.h>
#include <TraceStore.h>

namespace {

constexpr double DefaultImpedance = 50.0;

bool isAmplitudeUnit(qint16 unit)
{
    return unit >= KorvMath::UNIT_DBM && unit <= KorvMath::UNIT_W;
}

bool isLinear(qint16 unit)
{
    return unit == KorvMath::UNIT_V || unit == KorvMath::UNIT_W;
}

// One limit amplitude from old into new: the 50-ohm offsets between dB units, whatever the
// impedance, as the limits have always been kept; through volts when V or W takes part.
bool convertLimitAmplitude(double& value, qint16 oldUnit, qint16 newUnit)
{
    if (oldUnit == newUnit || !isAmplitudeUnit(newUnit))
        return true;
    // Adding is enough between dB units: with an offset of 47, a limit of -10 becomes 37.
    if (const auto offset = KorvMath::LevelUnitOffset(oldUnit, newUnit, false)) {
        value += *offset;
        return true;
    }
    // Reached without an offset and without V or W, so there is nothing to convert by; the value
    // stays and this counts as success.
    if (!isLinear(oldUnit) && !isLinear(newUnit))
        return true;
    Units_Conv_To = newUnit;
    Units_Conv_From = oldUnit;
    return ConvertUnits(value, value, static_cast<quint8>(oldUnit), static_cast<quint8>(newUnit),
        static_cast<qint16>(text::roundHalfEven(conversionImpedance())));
}

} // namespace

double conversionImpedance()
{
    return Impedance_Ohms == 0 ? DefaultImpedance : Impedance_Ohms;
}

QString amplitudeUnitText(qint16 amplitudeUnit)
{
    switch (amplitudeUnit) {
    case KorvMath::UNIT_DBV:
        return QStringLiteral("dBV");
    case KorvMath::UNIT_DBMV:
        return QStringLiteral("dBmV");
    case KorvMath::UNIT_DBUV:
        return QStringLiteral("dBuV");
    case KorvMath::UNIT_V:
        return QStringLiteral("V");
    case KorvMath::UNIT_W:
        return QStringLiteral("W");
    default:
        return QStringLiteral("dBm");
    }
}

bool ConvertUnits(double dblFromValue, double& dblToValue, quint8 bytFrom, quint8 bytTo, qint16 iImpedance)
{
    return KorvCapture::Convert_Amplitude_Unit(dblFromValue, dblToValue, bytFrom, bytTo, iImpedance);
}

bool NewSPAMeasurementUnits(qint16 oldSpaMeasUnits, qint16 newSpaMeasUnits)
{
    TraceHeader& current = Public_Trace_Header[0];
    const bool known = newSpaMeasUnits >= KorvMath::UNIT_DBV && newSpaMeasUnits <= KorvMath::UNIT_W;
    current.AmplitudeUnit = known ? newSpaMeasUnits : qint16(KorvMath::UNIT_DBM);
    current.YUnits = amplitudeUnitText(current.AmplitudeUnit);
    current.MeasUnit = current.YUnits;
    // Stops at the first failure without undoing anything: the header and the earlier segments are
    // already in the new unit, so repeating the call would convert those segments twice.
    for (LimitSegment& segment : current.LimitSegments) {
        if (!convertLimitAmplitude(segment.StartAmp, oldSpaMeasUnits, newSpaMeasUnits)
            || !convertLimitAmplitude(segment.StopAmp, oldSpaMeasUnits, newSpaMeasUnits))
            return false;
    }
    return convertLimitAmplitude(current.LimitValue, oldSpaMeasUnits, newSpaMeasUnits);
}
