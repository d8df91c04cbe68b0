/*
 * Builds the text that shows a marker relative to another one. deltaLegend finds the reference's
 * point in slot 0 of the store, and deltaValueText brings the value there into the form the
 * reading already has and subtracts it. Both may change the reading and the window's header on the
 * way. A default Result means Failed, so the bare returns report a failure.
 */
#include "MarkerDelta.h"

#include "GraphTraceStore.h"
#include "MarkerFields.h"
#include "ReadoutUnits.h"
#include "SettingLineNumbers.h"

#include <MarkerReadoutFormats.h>
#include <MeasModes.h>
#include <Numbers.h>
#include <OneOf.h>
#include <RequestValues.h>
#include <TraceWindow.h>
#include <cmath>

namespace MarkerDelta {
namespace {

// The general 15-digit text of the value, read back; nullopt for a value that is not finite.
std::optional<double> roundTo15Digits(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Removes the binary residue of a subtraction: 0.3 - 0.1 is held as 0.19999999999999998 and
    // comes back as 0.2.
    return text::val(text::numberText(value));
}

// The measurement mode is tested before the family. Modes 9 to 11 show up to five or three
// decimals according to their span format, the others a number set by the family.
QString deltaXPattern(const TraceHeader& own)
{
    if (isOneOf(own.MeasMode, {9, 10, 11})) {
        QString spanFormat;
        QString unused;
        KorvCapture::Get_Frequency_Readout_Format(own.MeasMode, spanFormat, unused);
        return spanFormat == QLatin1StringView("#.00000") ? QStringLiteral("###0.0####")
                                                          : QStringLiteral("###0.0##");
    }
    if (own.InstrumentFamily == 15)
        return QStringLiteral("###0.0000");
    if (isOneOf(own.InstrumentFamily, {30, 31}))
        return QStringLiteral("###0.00000");
    return QStringLiteral("###0.0#");
}

// The delta value text (with ".") for reference value w; nullopt when a value is not finite.
std::optional<QString> deltaValueText(
    TraceHeader& own, MarkerReading& reading, const ReadoutFormats& formats, double impedance, double w)
{
    const QString measUnit = own.MeasUnit.trimmed();
    // Reading and reference may carry different prefixes, so both go back to watts before the
    // subtraction: 2 mW less 500 uW is 0.002 - 0.0005 = 0.0015 W, which is then scaled for
    // display.
    if (own.SaOptionFlag == 1 && own.LinearDisplay == 1 && own.AntennaFactorOn == 0) {
        const double v = ReadoutUnits::toWatts(reading.value, reading.ownUnit);
        ReadoutUnits::MWReadoutUnit(own, w);
        ReadoutUnits::MWReadoutFunction(own, w);
        w = ReadoutUnits::toWatts(w, own.YUnits);
        const auto difference = roundTo15Digits(v - w);
        if (!difference)
            return std::nullopt;
        double d = *difference;
        ReadoutUnits::MWReadoutDeltaFunction(own, d);
        reading.unit = own.YUnits;
        const QString text = text::formatPictureWithPoint(d,
            reading.unit == QLatin1StringView("mW") ? QStringLiteral("##.####") : QStringLiteral("##.###"));
        // A difference of zero leaves nothing but the point in these patterns, since they have no
        // fixed digit.
        return text == QLatin1StringView(".") ? QStringLiteral("0") : text;
    }
    if (own.AntennaFactorOn == 1 && isOneOf(own.InstrumentFamily, {11, 12})) {
        // Only the reference is converted here; the reading arrives converted by the plain
        // readout.
        ReadoutUnits::AFConvertUnit(w, impedance);
        const auto difference = roundTo15Digits(reading.value - w);
        if (!difference)
            return std::nullopt;
        double d = *difference;
        ReadoutUnits::AFDELTAFunction(own, d);
        reading.unit = own.YUnits + QStringLiteral("/m");
        return text::formatPictureWithPoint(d, u"##.###");
    }
    if (own.NormalizationOn == 1) {
        // Shown rounded first, as the user reads it, then taken back off the offset.
        const QString rounded = text::formatPictureWithPoint(reading.value - w, formats.value);
        // A reading of -20 against -35 is shown as 15; with a RefLevelOffset of 10 the delta is 5.
        const double delta = text::val(rounded) - own.RefLevelOffset;
        if (!std::isfinite(delta))
            return std::nullopt;
        return text::formatPictureWithPoint(delta, formats.value);
    }
    if (measUnit == QLatin1StringView("W") || measUnit == QLatin1StringView("V")) {
        const auto scale = measUnit == QLatin1StringView("W") ? ReadoutUnits::MWReadoutFunctionLinear
                                                              : ReadoutUnits::AFFunction;
        // The reading is rescaled in place, so the caller's value changes as well as its unit.
        scale(own, w);
        scale(own, reading.value);
        reading.unit = own.YUnits;
    } else {
        const auto correction = MarkerReadout::noiseCorrection(own);
        if (!correction)
            return std::nullopt;
        // The correction applies to the reference alone, as the reading has been through the plain
        // readout.
        w -= *correction;
    }
    const double delta = reading.value - w;
    if (!std::isfinite(delta))
        return std::nullopt;
    return text::formatPictureWithPoint(delta, formats.value);
}

} // namespace

Result deltaLegend(
    GraphTraceStore& store, MarkerReading& reading, const ReadoutFormats& formats, double impedance)
{
    TraceHeader& own = store.Local_Trace_Header[0];
    const int n = reading.marker;
    MarkerFields fields = markerFields(own, n);
    const int r = fields.deltaRef;

    // The difference of two levels is a plain ratio: -20 dBm less -35 dBm is 15 dB. deltaValueText
    // may still replace this unit, so it is set first.
    if (own.MeasMode == measmode::Spectrum && own.SaOptionFlag != 1)
        reading.unit = QStringLiteral("dB");
    // No reference, or a marker that names itself, ends here. The fields are references, so the 0
    // lands in the window's header.
    if (!isMarkerNumber(r) || r == n) {
        fields.deltaRef = 0;
        return {Outcome::Plain, {}};
    }
    const int q = markerFields(own, r).point;
    // The point indexes the trace arrays below, so it has to be checked first.
    if (q < 0 || q >= TracePoints)
        return {};

    const auto valueText = deltaValueText(own, reading, formats, impedance, store.Local_Trace_Mag[0][q]);
    // Signed: a marker at 905 with its reference at 900 gives 5, the reverse -5.
    const double dx = reading.x - store.Local_Trace_Freq[0][q];
    if (!valueText || !std::isfinite(dx))
        return {};
    const QString legend = QStringLiteral("M%1 - M%2: ").arg(n).arg(r) + text::toLocaleSeparator(*valueText)
        + QLatin1Char(' ') + reading.unit + QStringLiteral(" , ")
        + settingtext::shownPicture(dx, deltaXPattern(own)) + QLatin1Char(' ') + reading.xUnit;

    // Tested only after the values were read, so a reference that is off and also has a point
    // outside the store gives Failed and keeps its deltaRef.
    if (markerFields(own, r).on == 0) {
        fields.deltaRef = 0;
        return {Outcome::Plain, {}};
    }
    // A toolbar click decides on and off itself; otherwise the reference that the current
    // trace names is switched on.
    if (Marker_Button_Clicked != 1.0) {
        // The reference is looked up in the public trace, which may name another marker than this
        // window does, but it is switched on in the window's header alone.
        const int named = markerFields(Public_Trace_Header[0], n).deltaRef;
        if (isMarkerNumber(named) && named != n)
            markerFields(own, named).on = MARKER_ON;
    }
    return {Outcome::Legend, legend};
}

} // namespace MarkerDelta
