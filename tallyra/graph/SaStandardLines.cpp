/*
 * Builds the lines for signal standard and channel, RSSI limits, cell standard, and antenna with
 * hold state. Each function checks the header and adds at most one line, so data marked as absent
 * leaves no gap. The functions do not depend on one another, and the caller sets their order. Two
 * leave something behind: the standard's name in the global Standard_Name_Reply and the trimmed
 * antenna name in the header.
 */
#include "OffsetLevel.h"
#include "SaLineSteps.h"
#include "SettingLineNumbers.h"
#include "TraceIdentityTexts.h"

#include <Numbers.h>
#include <RequestSenders.h>

namespace spectrumlines {
namespace {

constexpr double NoStandard = 65534;
// Marks an absent channel in both Channel and RssiChannel.
constexpr double NoChannel = 65534;
// Means that no trace math was applied; 0 is a real code and stands for trace A.
constexpr qint16 NoTraceMath = 100;
constexpr double NoCellStandard = 255;

// Codes other than 0, 1 and 2 give an empty text, so a caller has to test for NoTraceMath itself
// to leave out the label.
QString traceMathText(qint16 traceMath)
{
    switch (traceMath) {
    case 0:
        return QStringLiteral("A");
    case 1:
        return QStringLiteral("A-B");
    case 2:
        return QStringLiteral("A+B");
    default:
        return {};
    }
}

QString cellStandardText(double standard)
{
    static const char* const Names[] = {"1250KHz CDMA", "GSM", "TDMA", "AMPS", "Unknown"};
    // The code arrives as a double and is compared rather than used as an index, so a fractional
    // or out-of-range value gives an empty text. Code 4 is the one shown as "Unknown".
    for (int code = 0; code < 5; ++code) {
        if (standard == code)
            return QLatin1String(Names[code]);
    }
    return {};
}

QString rssiChannelText(const TraceHeader& header)
{
    return header.RssiChannel == NoChannel ? QStringLiteral("N/A") : settingtext::shown(header.RssiChannel);
}

} // namespace

void addStandardLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    // The global keeps the name untrimmed; only the displayed copy is trimmed.
    Standard_Name_Reply = header.SignalStdName;
    const QString standard = QStringLiteral("Std: ") + Standard_Name_Reply.trimmed();
    const QString traceMath = traceMathText(header.TraceMath);
    const bool named = !header.SignalStdName.isEmpty();
    const bool numbered = header.SignalStdIndex != NoStandard;
    const bool onChannel = header.Channel != NoChannel;
    const bool withMath = header.TraceMath != NoTraceMath;
    const QString channel = QStringLiteral("|Channel: ");
    // The branches run from the fullest line to the barest. A trace with an index and a channel
    // but no name matches none of the standard branches, so it shows its trace math alone or adds
    // no line.
    if (named && numbered && onChannel && withMath) {
        // Mode 59 shows the RSSI channel in place of the ordinary one and leaves the trace math
        // out.
        if (header.MeasMode == 59)
            lines.add(standard + channel + rssiChannelText(header) + QLatin1Char('|'));
        else
            lines.add(standard + channel + settingtext::shown(header.Channel)
                + QStringLiteral("|Trace Math: ") + traceMath);
    } else if (named && numbered && onChannel) {
        lines.add(standard + channel + settingtext::shown(header.Channel) + QLatin1Char('|'));
    } else if (numbered && !onChannel && withMath) {
        // No name is required here, so an empty one leaves just the "Std: " label in front.
        lines.add(standard + QStringLiteral("|Trace Math: ") + traceMath + QLatin1Char('|'));
    } else if (numbered && !onChannel) {
        lines.add(standard + QLatin1Char('|'));
    } else if (withMath) {
        lines.add(QStringLiteral("Trace Math: ") + traceMath + QLatin1Char('|'));
    }
}

void addRssiLimitLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    if (header.MeasMode != 59)
        return;
    const QString minimum = settingtext::shown(offsetLevelDbm(header.RssiMin));
    const QString maximum = settingtext::shown(offsetLevelDbm(header.RssiMax));
    // A duration of 0 stands for a manual measurement; other values are shown in minutes.
    if (header.RssiDuration == 0)
        lines.add(QStringLiteral("Min RSSI: ") + minimum + QStringLiteral(" dBm|Max RSSI: ") + maximum
            + QStringLiteral(" dBm|Measure Duration: Manual"));
    else
        lines.add(QStringLiteral("Min RSSI: ") + minimum + QStringLiteral("|Max RSSI: ") + maximum
            + QStringLiteral("|Measure Duration: ") + settingtext::shown(header.RssiDuration)
            + QStringLiteral(" min"));
}

void addCellStandardLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    // The frequency is tested as the instrument rounds it, to 0.1 MHz.
    const double frequency = text::val(text::formatPicture(header.IaFrequency, u"###.#"));
    // Both ends of the sweep count as inside. Because of the rounding, a frequency of 100.04 is
    // tested as 100.0 and still passes for a sweep starting at 100.
    if (header.StartFrequency > frequency || header.StopFrequency < frequency || header.ShowMeasurements != 1
        || header.IaCellStandard == NoCellStandard)
        return;
    // The bandwidth is divided down to whole megahertz: 5000000 is shown as 5 MHz.
    lines.add(QStringLiteral("CellStd: ") + cellStandardText(header.IaCellStandard)
        + QStringLiteral("|Est.BW: ")
        + settingtext::shownPicture(header.IaEstimatedBandwidth / 1000000, u"##0")
        + QStringLiteral(" MHz|IA Freq: ") + settingtext::shownPicture(header.IaFrequency, u"###.0##")
        + QStringLiteral(" MHz"));
}

void addAntennaHoldLine(SettingLineContext& lines)
{
    TraceHeader& header = lines.header;
    if (header.ShowMeasurements != 1)
        return;
    // The trimmed name is stored in the header, so later readers of the trace see it too.
    identitytext::storeTrimmed(header.AntennaName);
    const QString antenna = QStringLiteral("Antenna: ") + header.AntennaName.rightTrimmed();
    const bool antennaFactor = header.AntennaFactorOn == 1;
    // At most one hold state is shown, and MaxHold wins if both are set. The antenna appears only
    // with its factor on; with neither factor nor hold, no line is added.
    if (header.MaxHold == 1.0 && antennaFactor)
        lines.add(antenna + QStringLiteral("|MaxHold: ON"));
    else if (header.MinHold == 1.0 && antennaFactor)
        lines.add(antenna + QStringLiteral("|MinHold: ON"));
    else if (antennaFactor)
        lines.add(antenna + QLatin1Char('|'));
    else if (header.MaxHold == 1.0)
        lines.add(QStringLiteral("MaxHold: ON|"));
    else if (header.MinHold == 1.0)
        lines.add(QStringLiteral("MinHold: ON|"));
}

} // namespace spectrumlines
