/*
 * Turns a marker's trace value into the number, pattern and unit texts of its legend. passFormats
 * supplies the patterns a pass starts with, convert scales the value in place and may replace the
 * value pattern, and plainLegend joins the parts for a marker without a delta reference. The
 * scalings may write a new unit into YUnits, so convert reads the unit text after them and not
 * before.
 */
#include "MarkerReadout.h"

#include "MarkerFields.h"
#include "ReadoutUnits.h"
#include "SettingLineNumbers.h"

#include <KorvMath.h>
#include <MarkerReadoutFormats.h>
#include <MeasModes.h>
#include <Numbers.h>
#include <OneOf.h>
#include <TraceHeader.h>
#include <cmath>

namespace MarkerReadout {
namespace {

constexpr qint16 NoiseMarker = 1;

} // namespace

std::optional<double> noiseCorrection(const TraceHeader& own)
{
    if (own.MarkerType != NoiseMarker)
        return 0.0;
    const auto decades = KorvMath::Log10OrZero(own.FreqMultiplierToHz * own.RBW);
    if (!decades)
        return std::nullopt;
    // Ten times the decades of bandwidth, less 0.13 dB. A bandwidth of 10000 Hz has 4 decades and
    // gives 39.87, so a reading of -70 becomes -109.87.
    return 10 * *decades - 0.13;
}

ReadoutFormats passFormats(const TraceHeader& own)
{
    ReadoutFormats formats;
    QString unused;
    KorvCapture::Get_Amplitude_Readout_Format(own.MeasMode, formats.value, unused);
    const int family = own.InstrumentFamily;
    if (isOneOf(family, {11, 12, 19, 23}) && (own.AntennaFactorOn == 1 || own.SaOptionFlag == 1))
        formats.value = QStringLiteral("#.###");

    KorvCapture::Get_Frequency_Readout_Format(own.MeasMode, formats.x, unused);
    if (isOneOf(family, {15, 14}))
        formats.x = QStringLiteral("#.0000");
    else if (isOneOf(family, {3, 17, 30, 31, 16, 23}))
        formats.x = QStringLiteral("#.000");
    // Families 30 and 31 also match the list above, so this must come later for their five
    // decimals to win over the three.
    if (isOneOf(family, {30, 31}))
        formats.x = QStringLiteral("#.00000");
    return formats;
}

bool convert(TraceHeader& own, MarkerReading& reading, ReadoutFormats& formats, double impedance)
{
    const bool plain = markerFields(own, reading.marker).deltaRef == 0;
    const QString measUnit = own.MeasUnit.trimmed();
    const bool linearWatts = measUnit == QLatin1StringView("W");
    const bool linearVolts = measUnit == QLatin1StringView("V");

    // A marker with a delta reference skips this scaling, and its reading goes on to deltaLegend.
    if (own.LinearDisplay == 1 && plain && (linearWatts || linearVolts)) {
        // Only marker 1 sets the pattern, which then holds for the later ones. If marker 1 is off
        // or a delta, they keep the pattern from passFormats.
        if (reading.marker == 1)
            formats.value = QStringLiteral("#.###");
        if (linearWatts)
            ReadoutUnits::MWReadoutFunctionLinear(own, reading.value);
        else
            ReadoutUnits::AFFunction(own, reading.value);
    }
    if (own.NormalizationOn == 1)
        reading.value += own.RefLevelOffset;
    if (own.SaOptionFlag == 1 && own.LinearDisplay == 1 && own.AntennaFactorOn == 0) {
        ReadoutUnits::MWReadoutUnit(own, reading.value);
        ReadoutUnits::MWReadoutFunction(own, reading.value);
        reading.ownUnit = own.YUnits;
    }

    // The antenna factor is tested before the marker type, so a noise marker on such a trace reads
    // "/m" and not "/Hz".
    if (own.AntennaFactorOn == 1 && isOneOf(own.InstrumentFamily, {11, 12})) {
        ReadoutUnits::AFConvertUnit(reading.value, impedance);
        if (plain)
            ReadoutUnits::AFFunction(own, reading.value);
        reading.unit = own.YUnits.trimmed() + QStringLiteral("/m");
    } else if (own.AntennaFactorOn == 1) {
        reading.unit = own.YUnits.trimmed() + QStringLiteral("/m");
    } else if (own.MarkerType == NoiseMarker) {
        reading.unit = own.YUnits.trimmed() + QStringLiteral("/Hz");
    } else {
        reading.unit = own.YUnits.trimmed();
    }
    reading.xUnit = own.XUnit.trimmed();

    // Four decimals are cut to three and given back only for mW. This also undoes the pattern a
    // previous mW marker left behind: after one in mW, a marker in nW shows three decimals again.
    if (formats.value == QLatin1StringView("#.####"))
        formats.value = QStringLiteral("#.###");
    if (reading.unit == QLatin1StringView("mW"))
        formats.value = QStringLiteral("#.####");
    // Cleared last, as the tests above need the unit; the legend shows the ratio without one.
    if (reading.unit == QLatin1StringView("VSWR"))
        reading.unit.clear();
    return std::isfinite(reading.value);
}

QString plainLegend(const TraceHeader& own, const MarkerReading& reading, const ReadoutFormats& formats)
{
    // Marker 1 on a time-scaled return-loss trace shows its time to the nearest 10 ps.
    const bool roundedTime = reading.marker == 1 && reading.xUnit == QLatin1StringView("ns")
        && own.MeasMode == measmode::ReturnLoss;
    // Two decimals of a nanosecond are steps of 10 ps, and ties go to the even digit: 1.125
    // becomes 1.12.
    const QString xText = roundedTime ? settingtext::shown(text::roundHalfEven(reading.x, 2))
                                      : settingtext::shownPicture(reading.x, formats.x);
    return QStringLiteral("M%1: ").arg(reading.marker)
        + settingtext::shownPicture(reading.value, formats.value) + QLatin1Char(' ') + reading.unit
        + QStringLiteral(" @ ") + xText + QLatin1Char(' ') + reading.xUnit;
}

} // namespace MarkerReadout
