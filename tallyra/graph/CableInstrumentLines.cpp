/*
 * Adds the line with model and serial number, completed by a distance-to-fault parameter or the
 * smoothing, and after it the GPS position. A distance-to-fault line ends the step at once.
 * Otherwise the identity or smoothing line and the GPS line are tried in turn, and gpsLineAdded
 * records a listed position for the later standard and bias step.
 */
#include "CableLineSteps.h"
#include "FirmwareVersion.h"
#include "GpsSettingLine.h"
#include "InstrumentFamilies.h"
#include "SettingLineNumbers.h"
#include "TraceIdentityTexts.h"

namespace cablelines {
namespace {

QString identityText(const TraceHeader& header)
{
    return identitytext::modelAndSerial(header) + QLatin1Char('|');
}

QString parameterText(const TraceHeader& header)
{
    // A nonzero CalType means waveguide, which is described by its cutoff frequency; coax is
    // described by its propagation velocity.
    if (header.CalType != 0)
        return QStringLiteral("Cutoff Freq:")
            + settingtext::shownPicture(header.WaveguideCutoffFreq, u"##0.0").trimmed()
            + QStringLiteral("MHz");
    return QStringLiteral("Prop.Vel:") + settingtext::shownPicture(header.PropVelocity, u"##0.000").trimmed();
}

bool showsSmoothing(const TraceHeader& header)
{
    // All three must hold: firmware 1.15 or later, a family that smooths, and a nonzero smoothing
    // value.
    return firmware::leadingNumber(header.FirmwareVersion) >= 1.15
        && instrument::isSmoothingFamily(header.InstrumentFamily) && header.Smoothing != 0;
}

QString smoothingText(const TraceHeader& header)
{
    return QStringLiteral("Smoothing: ") + settingtext::shownSigned(header.Smoothing);
}

// The line of a distance-to-fault trace with one of the two footer options on; false when the
// trace has none, and then gets the GPS line.
bool addDistanceToFaultLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    if (!isDistanceToFault(header))
        return false;
    const qint16 model = header.ShowModelSerial;
    const qint16 parameters = header.ShowDtfParameters;
    // With both options on, the parameter is left out for a coax trace that counts as
    // distance-to-fault through DtfWindow alone, outside domain 1.
    if (model == 1 && parameters == 1)
        lines.add(identityText(header)
            + (header.CalType != 0 || header.MeasDomain == 1 ? parameterText(header) : QString()));
    else if (model == 0 && parameters == 1)
        lines.add(QStringLiteral("||") + parameterText(header));
    else if (model == 1 && parameters == 0)
        lines.add(identityText(header));
    else
        return false;
    return true;
}

void addIdentityOrSmoothingLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    const bool modelShown = header.ShowModelSerial == 1;
    const bool smoothing = showsSmoothing(header);
    // Smoothing brings the model and serial number with it even when ShowModelSerial is off. With
    // neither wanted, no line is added.
    if (modelShown && (header.MeasMode == 6 || header.MeasMode == 66))
        lines.add(identityText(header) + (smoothing ? smoothingText(header) : QString()));
    else if (smoothing)
        lines.add(identityText(header) + smoothingText(header));
    else if (modelShown)
        lines.add(identityText(header));
}

} // namespace

void addInstrumentLines(SettingLineContext& lines)
{
    if (addDistanceToFaultLine(lines))
        return;
    addIdentityOrSmoothingLine(lines);
    const TraceHeader& header = lines.header;
    if (header.GpsLatitudeDeg != 0 && gpsline::hasAltitude(header)) {
        lines.add(gpsline::buildLine(header));
        // addStandardBiasLines reads this flag and then leaves out its own GPS line.
        lines.gpsLineAdded = true;
    }
}

} // namespace cablelines
