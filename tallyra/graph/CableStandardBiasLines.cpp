/*
 * Adds up to three lines in a fixed order: the GPS position if the identity step has not listed
 * it, the signal standard, and the bias tee with its output power. Each line has its own
 * conditions, and one that fails them is left out without a gap. Sentinel numbers in the header
 * stand for values that were not recorded.
 */
#include "CableLineSteps.h"
#include "FirmwareVersion.h"
#include "GpsSettingLine.h"
#include "InstrumentFamilies.h"
#include "SettingLineNumbers.h"
#include "TraceIdentityTexts.h"

namespace cablelines {
namespace {

constexpr double NoStandard = 65534;
constexpr double NoChannel = 65534;
constexpr qint16 NoTraceMath = 100;
constexpr double NoPowerOutput = -999;

bool wantsGpsLine(const TraceHeader& header)
{
    if (!gpsline::hasAltitude(header))
        return false;
    const bool newerInstrument = firmware::textAtLeast(header.FirmwareVersion, "1.13")
        && header.GpsLatitudeDeg != 0 && instrument::isCableGpsFamily(header.InstrumentFamily)
        && header.MeasMode != 9;
    const bool distanceToFault = instrument::isCableDtfGpsFamily(header.InstrumentFamily)
        && header.MainTitle == QLatin1String("Distance-to-fault");
    // Either route is enough once an altitude exists. The second goes by family and main title,
    // and asks for neither a firmware version nor a nonzero latitude.
    return newerInstrument || distanceToFault;
}

void addGpsLine(SettingLineContext& lines)
{
    // A position listed by the identity step is not listed twice.
    if (!lines.gpsLineAdded && wantsGpsLine(lines.header))
        lines.add(gpsline::buildLine(lines.header));
}

void addStandardLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    // The channel has to be present for the line to appear, yet its number is not printed: the
    // text reads "N/A".
    if (header.SignalStdIndex != NoStandard && header.Channel != NoChannel && !header.SignalStdName.isEmpty()
        && header.TraceMath != NoTraceMath && !instrument::isNoCableStandardFamily(header.InstrumentFamily)
        && !header.SignalStdName.startsWith(QLatin1String("??")))
        lines.add(
            QStringLiteral("Std: ") + header.SignalStdName.trimmed() + QStringLiteral("|Channel: N/A|"));
}

void addBiasTeeLine(SettingLineContext& lines)
{
    TraceHeader& header = lines.header;
    // Trims the model in the header itself, before the model test below reads it.
    identitytext::storeTrimmed(header.Model);
    if (!instrument::isBiasTeeModel(header.Model) || header.ShowBiasTee != 1)
        return;
    // A power of -999 leaves the place after "Output Power: " empty, but the line is still added.
    const QString power = header.PowerOutput == NoPowerOutput
        ? QString()
        : settingtext::shownPicture(header.PowerOutput, u"0.00") + QStringLiteral(" dBm");
    // A status other than -1 or 0 adds no line.
    if (header.BiasTeeStatus == -1)
        lines.add(QStringLiteral("Bias Tee: ON|Output Power: ") + power + QLatin1Char('|'));
    else if (header.BiasTeeStatus == 0)
        lines.add(QStringLiteral("BiasTee: OFF|Output Power: ") + power + QLatin1Char('|'));
}

} // namespace

void addStandardBiasLines(SettingLineContext& lines)
{
    addGpsLine(lines);
    addStandardLine(lines);
    addBiasTeeLine(lines);
}

} // namespace cablelines
