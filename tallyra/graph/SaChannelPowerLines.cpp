/*
 * Composes the setting lines for adjacent-channel power and channel power from the measured values
 * in the trace header. Each line is one string whose columns are parted by a vertical bar.
 * Depending on the trace's units, a power is written with its stored unit or first converted
 * through unitoffset. The channel power step also sets the global Chan_Pwr_Text, which the end of
 * a redraw puts back to "off".
 */
#include "AmplitudeUnitOffset.h"
#include "GraphGlobals.h"
#include "SaLineSteps.h"
#include "SettingLineNumbers.h"
#include "TraceIdentityTexts.h"

namespace spectrumlines {
namespace {

constexpr qint16 MeasurementOn = -1;

// The match is exact and case-sensitive, so callers trim the unit first. A logarithmic unit such
// as dBm is not in the list.
bool isPowerUnit(const QString& unit)
{
    static const QStringList PowerUnits {"mW", "W", "uW", "pW", "fW", "nW"};
    return PowerUnits.contains(unit);
}

// Only formats: the value must already be in MHz.
QString megahertz(double value)
{
    return settingtext::shownPicture(value, u"##.###").trimmed() + QStringLiteral(" MHz");
}

QString relativePowers(const TraceHeader& header)
{
    return QStringLiteral("|Lower Chan Pwr: ") + settingtext::shown(header.LowerChanPwr)
        + QStringLiteral(" dB|Upper Chan Pwr: ") + settingtext::shown(header.UpperChanPwr)
        + QStringLiteral(" dB");
}

// Amplitude unit 0 shows the stored power with its measured unit. For the others the
// adjacent-channel offset is set before shownLevel converts the level and supplies the unit to
// print.
QString mainChannelPower(const TraceHeader& header)
{
    const QString unit = header.MeasUnit.trimmed();
    if (header.AmplitudeUnit == 0)
        return settingtext::shown(header.MainChanPwr) + QLatin1Char(' ') + unit;
    unitoffset::setForAdjacentChannel(header);
    const unitoffset::ShownLevel level = unitoffset::shownLevel(header, header.MainChanPwr, unit);
    return settingtext::shownPicture(level.value, u"###.00#") + QLatin1Char(' ') + level.unit;
}

// The first matching form wins: dBm values as stored, linear powers with their own stored units,
// anything else converted. Every form must end with the density's unit, because the caller appends
// "/Hz" directly to it.
QString channelPowerTexts(const TraceHeader& header)
{
    const QString unit = header.MeasUnit.trimmed();
    if (header.YUnits == QLatin1String("dBm"))
        return settingtext::shown(header.ChanPwr) + unit + QStringLiteral("|Chan Pwr Density: ")
            + settingtext::shown(header.ChanPwrDensity) + unit;
    // One linear unit is enough, on the y axis or on the stored power; value and density then each
    // keep their own unit.
    if (isPowerUnit(header.YUnits.trimmed()) || isPowerUnit(header.ChanPwrUnit.trimmed()))
        return settingtext::shown(header.ChanPwr) + QLatin1Char(' ') + header.ChanPwrUnit.trimmed()
            + QStringLiteral("|Chan Pwr Density: ") + settingtext::shown(header.ChanPwrDensity)
            + QLatin1Char(' ') + header.ChanPwrDensityUnit.trimmed();
    const unitoffset::ShownLevel power = unitoffset::shownLevel(header, header.ChanPwr, unit);
    const unitoffset::ShownLevel density = unitoffset::shownLevel(header, header.ChanPwrDensity, unit);
    return settingtext::shownPicture(power.value, u"##.###") + power.unit
        + QStringLiteral("|Chan Pwr Density: ") + settingtext::shownPicture(density.value, u"##.###")
        + density.unit;
}

} // namespace

void addAdjacentChannelLines(SettingLineContext& lines)
{
    TraceHeader& header = lines.header;
    if (header.AcprOn != MeasurementOn || header.ShowMeasurements != 1)
        return;
    // Works on the header's own field, which is why this step needs a header it can change.
    identitytext::storeTrimmed(header.MeasUnit);
    lines.add(QStringLiteral("Main Chan Pwr: ") + mainChannelPower(header) + relativePowers(header));
    lines.add(QStringLiteral("Main Chan BW: ") + megahertz(header.MainChanBW)
        + QStringLiteral("|Adj Chan BW: ") + megahertz(header.AdjChanBW) + QStringLiteral("|Chan Spacing: ")
        + megahertz(header.ChanSpacing));
}

void addChannelPowerLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    if (header.ChanPwrOn != MeasurementOn)
        return;
    // Set before the display test, so the global reads "ON" for a running measurement even when
    // its line is not shown.
    Chan_Pwr_Text = QStringLiteral("ON");
    if (header.ShowMeasurements != 1)
        return;
    lines.add(QStringLiteral("Chan Pwr: ") + channelPowerTexts(header) + QStringLiteral("/Hz|INT BW:")
        + settingtext::shown(header.IntegrationBW) + QStringLiteral(" MHz"));
}

} // namespace spectrumlines
