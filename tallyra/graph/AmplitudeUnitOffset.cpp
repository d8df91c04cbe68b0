/*
 * Keeps the global Amplitude_Unit_Offset in line with a trace's unit and applies it to levels for
 * display. The update functions differ in when they write and in how they decide on 75 ohms.
 * shownLevel uses whatever the last of them left, so the fitting one has to run first for the same
 * header.
 */
#include "AmplitudeUnitOffset.h"

#include "GraphGlobals.h"
#include "InstrumentFamilies.h"

#include <RequestValues.h>
#include <optional>

namespace unitoffset {
namespace {

constexpr qint16 UnitDbm = 0;
constexpr qint16 UnitVolts = 4;
constexpr qint16 UnitWatts = 5;

std::optional<double> offsetOf(qint16 amplitudeUnit, bool seventyFiveOhm)
{
    switch (amplitudeUnit) {
    case UnitDbm:
        return 0.0;
    case 1:
        return seventyFiveOhm ? -11.25 : -13.0;
    case 2:
        return seventyFiveOhm ? 48.75 : 47.0;
    case 3:
        return seventyFiveOhm ? 108.75 : 107.0;
    default:
        return std::nullopt;
    }
}

void setOffset(qint16 amplitudeUnit, bool seventyFiveOhm)
{
    // V, W and unknown codes have no offset, and the global then keeps its earlier value.
    // shownLevel therefore tests for V and W itself.
    if (const std::optional<double> offset = offsetOf(amplitudeUnit, seventyFiveOhm))
        Amplitude_Unit_Offset = *offset;
}

bool hasOffsetFamilyAdapter(const TraceHeader& header)
{
    return header.ImpedanceCode != 0 && instrument::isSeventyFiveOhmOffsetFamily(header.InstrumentFamily);
}

} // namespace

void updateForMargin(const TraceHeader& header)
{
    // Clearing the flag is what makes the call below recalculate.
    if (header.MeasUnit.rightTrimmed() != QLatin1String("dBm") || Amplitude_Unit_Offset != 0)
        Fresh_Trace_Flag = 0;
    updateWhileNotFresh(header);
}

void updateWhileNotFresh(const TraceHeader& header)
{
    if (Fresh_Trace_Flag != 0)
        return;
    setOffset(header.AmplitudeUnit, hasOffsetFamilyAdapter(header));
    Fresh_Trace_Flag = 1.0;
}

void setForAdjacentChannel(const TraceHeader& header)
{
    setOffset(header.AmplitudeUnit,
        header.ImpedanceCode != 0 && instrument::isSeventyFiveOhmAcprFamily(header.InstrumentFamily));
}

void setForTrackingGenerator(const TraceHeader& header)
{
    setOffset(header.AmplitudeUnit, header.ImpedanceCode != 0);
}

ShownLevel shownLevel(const TraceHeader& header, double levelDbm, const QString& unitText)
{
    if (header.AmplitudeUnit == UnitVolts || header.AmplitudeUnit == UnitWatts)
        return {levelDbm, QStringLiteral("dBm")};
    // With an offset of 47, a level of -30 dBm is shown as 17.
    return {levelDbm + Amplitude_Unit_Offset, unitText};
}

} // namespace unitoffset
