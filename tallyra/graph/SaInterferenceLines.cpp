/*
 * Writes the occupied bandwidth line and the carrier-to-interference block. The block has three
 * lines: the ratios, the interference levels, and the carrier's type and level. Levels the
 * instrument marked as missing are replaced by a word and never enter a subtraction or conversion.
 * The finished texts are also kept in globals.
 */
#include "AmplitudeUnitOffset.h"
#include "GraphGlobals.h"
#include "InstrumentFamilies.h"
#include "SaLineSteps.h"
#include "SettingLineNumbers.h"
#include "TraceIdentityTexts.h"

namespace spectrumlines {
namespace {

// Both missing-level marks, -200 and -270, lie below this limit, so a missing carrier is caught by
// the same test as a weak one.
constexpr double WeakestCarrier = -130;

// The instrument records -200 or -270 where it has no level.
bool isMissing(double level)
{
    return level == -200 || level == -270;
}

// Both levels are logarithmic, so the ratio is their difference: a carrier at -40 and interference
// at -65 give 25 dB.
QString ratioText(double carrier, double interference)
{
    return settingtext::shownPicture(carrier - interference, u"##.###") + QStringLiteral("dB");
}

QString ratioOrNotAvailable(double carrier, double interference)
{
    return isMissing(interference) ? QStringLiteral("N/A") : ratioText(carrier, interference);
}

void addRatioLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    const double carrier = header.CarrierPower;
    if (carrier < WeakestCarrier) {
        // Without a usable carrier no ratio is meaningful, the wideband one included.
        CI_NB_Text = CI_BB_Text = CI_WB_Text = QStringLiteral("N/A");
    } else {
        CI_WB_Text = ratioOrNotAvailable(carrier, header.InterferenceWB);
        CI_NB_Text = ratioOrNotAvailable(carrier, header.InterferenceNB);
        CI_BB_Text = ratioOrNotAvailable(carrier, header.InterferenceBB);
    }
    lines.add(QStringLiteral("C/I(NB FHSS):  ") + CI_NB_Text + QStringLiteral("|C/I(BB):  ") + CI_BB_Text
        + QStringLiteral("|C/I(WB FHSS):  ") + CI_WB_Text);
}

QString levelText(const TraceHeader& header, double level, bool patterned)
{
    // Tested before the conversion, because a converted mark would no longer equal -200 or -270
    // and would be printed as a real level.
    if (isMissing(level))
        return QStringLiteral("Error");
    const unitoffset::ShownLevel shown
        = unitoffset::shownLevel(header, level, header.MeasUnit.rightTrimmed());
    return (patterned ? settingtext::shownPicture(shown.value, u"##.###") : settingtext::shown(shown.value))
        + shown.unit;
}

void addLevelLines(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    I_NB_Text = levelText(header, header.InterferenceNB, false);
    I_BB_Text = levelText(header, header.InterferenceBB, false);
    CI_WB_Text = levelText(header, header.InterferenceWB, true);
    lines.add(QStringLiteral("I(NB FHSS):  ") + I_NB_Text + QStringLiteral("|I(BB):  ") + I_BB_Text
        + QStringLiteral("|I(WB FHSS):  ") + CI_WB_Text);
    Carrier_Text = levelText(header, header.CarrierPower, false);
    lines.add(QStringLiteral("C Type:  ") + header.CarrierType.trimmed() + QStringLiteral("|C:  ")
        + Carrier_Text + QLatin1Char('|'));
}

} // namespace

void addOccupiedBandwidthLine(SettingLineContext& lines)
{
    TraceHeader& header = lines.header;
    // Done ahead of the tests, so the header's firmware text is tidied even when no line follows.
    identitytext::storeTrimmed(header.FirmwareVersion);
    if (header.OccBwOn != 1 || !instrument::passesMeasurementGate(header))
        return;
    // The width is marker 2 minus marker 1 with its sign: markers at 98.5 and 101.5 give 3, and
    // swapped markers would give -3.
    const double bandwidth = header.MarkerFreq2 - header.MarkerFreq1;
    if (header.OccBwMethod == 0) {
        lines.add(QStringLiteral("Method: Power|Meas % of Power: ") + settingtext::shown(header.OccBwPercent)
            + QStringLiteral(" %|Meas Occ BW: ") + settingtext::shownPicture(bandwidth, u"##.###")
            + QStringLiteral(" MHz"));
        return;
    }
    // Any method other than 0 and 1 leaves the name blank but still shows the dB value and the
    // bandwidth.
    const QString method = header.OccBwMethod == 1 ? QStringLiteral("dB Down") : QString();
    lines.add(QStringLiteral("Method: ") + method + QStringLiteral("|dB Value: ")
        + settingtext::shown(header.OccBwDbc) + QStringLiteral(" dB|Meas Occ BW: ")
        + settingtext::shownPicture(bandwidth, u"##.######") + QStringLiteral(" MHz"));
}

void addCarrierToInterferenceLines(SettingLineContext& lines)
{
    TraceHeader& header = lines.header;
    if (header.LinkedTraceNumber == 0 || header.CIMeasurement != 1.0
        || !instrument::passesMeasurementGate(header))
        return;
    // The ratios come first and use the header's levels directly, since a difference in dB needs
    // no unit conversion.
    addRatioLine(lines);
    // The offset update and the trimmed unit must both be in place before addLevelLines, which
    // converts each level with them.
    unitoffset::updateWhileNotFresh(header);
    identitytext::storeTrimmed(header.MeasUnit);
    addLevelLines(lines);
}

} // namespace spectrumlines
