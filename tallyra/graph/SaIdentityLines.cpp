/*
 * Writes the opening setting lines of a spectrum-type trace: a red note for an uncalibrated
 * transmission measurement, the model and serial line, and the date line. It also decides whether
 * the measurement group runs for a trace. The identity and date lines each take the first branch
 * that fits, so a line shows one extra item at most. Along the way the header gets a default
 * calibration text and a repaired operator name.
 */
#include "FirmwareVersion.h"
#include "GraphNote.h"
#include "InstrumentFamilies.h"
#include "SaLineSteps.h"
#include "SettingLineNumbers.h"
#include "TraceIdentityTexts.h"

#include <Numbers.h>

namespace spectrumlines {
namespace {

bool isTransmissionTitle(const QString& title)
{
    return title == QLatin1String("Transmission Measurement (Cal)")
        || title == QLatin1String("Transmission Measurement (Uncal)");
}

void addTransmissionNote(SettingLineContext& lines)
{
    // The default is stored before the title is tested, so it reaches the header of every trace
    // with an empty field. "100" parses to a non-zero number and therefore shows no note, while
    // "0" does.
    TraceHeader& header = lines.header;
    if (header.TransmissionCal.isEmpty())
        header.TransmissionCal = QStringLiteral("100");
    if (!isTransmissionTitle(header.MainTitle))
        return;
    // A calibration state that is not a number shows the note too.
    const std::optional<double> calibrated = text::parseNumber(header.TransmissionCal);
    if (calibrated && *calibrated != 0)
        return;
    Place_Red_Graph_Note(lines.chart, QStringLiteral("Trans. Meas Cal Off"));
}

QString extRefText(const TraceHeader& header)
{
    return QStringLiteral("ExtRefFreq: ") + settingtext::shown(header.ExtRefFreq) + QStringLiteral("MHz");
}

// The order of the branches is the priority. A mode 9 trace with its model shown, the preamp on
// and a reference frequency set gets "Preamp ON", and the reference is left out. Mode 59 gets its
// identity line even when the model display is off. A line with a single item still carries the
// bar that parts the two columns.
void addIdentityLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    const bool showModel = header.ShowModelSerial == 1;
    const QString identity = identitytext::modelAndSerial(header);
    if ((showModel && header.DynamicAttenuation == 1 && header.MeasMode == 9) || header.MeasMode == 59)
        lines.add(
            identity + (header.MeasMode == 9 ? QStringLiteral("|Preamp: Dynamic") : QStringLiteral("|")));
    else if (showModel && header.PreampOn == 1 && header.MeasMode == 9)
        lines.add(identity + QStringLiteral("|Preamp ON"));
    else if (header.ExtRefFreq != 0 && showModel)
        lines.add(identity + QLatin1Char('|') + extRefText(header));
    else if (showModel)
        lines.add(identity + QLatin1Char('|'));
    else if (header.ExtRefFreq != 0)
        lines.add(extRefText(header) + QLatin1Char('|'));
}

void addDateLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    const bool showDate = header.ShowTimeDate == 1;
    // Counts of 0 and 1 both mean no averaging, so the average appears for 2 and above, and it
    // takes the place of the operator name.
    const bool averaged = header.Averaging != 0 && header.Averaging != 1;
    const QString average = settingtext::shown(header.Averaging);
    if (showDate && averaged)
        lines.add(identitytext::dateTimeHead(header) + QStringLiteral("|Average:") + average);
    else if (header.ShowTimeDate == 0 && averaged)
        lines.add(QStringLiteral("Average: ") + average + QLatin1Char('|'));
    else if (showDate && identitytext::hasOperatorName(header))
        lines.add(identitytext::dateTimeHead(header) + QStringLiteral("|Operator Name:")
            + identitytext::operatorName(header));
    else if (showDate)
        lines.add(identitytext::dateTimeHead(header) + QLatin1Char('|'));
}

} // namespace

bool measurementGroupRuns(const TraceHeader& header)
{
    if (instrument::isModel(header.Model, "VK5093"))
        return false;
    // The firmware is read as a number whatever the model, and a text that is not one lets the
    // group run for every model.
    const std::optional<double> version = firmware::number(header.FirmwareVersion);
    if (!version)
        return true;
    // Modes 59, 10 and 11 run for any family, mode 9 only for the spectrum families, and the
    // VK5093E in any mode from firmware 1.41 on.
    return (instrument::isSpectrumFamily(header.InstrumentFamily) && header.MeasMode == 9)
        || header.MeasMode == 59 || header.MeasMode == 10 || header.MeasMode == 11
        || (instrument::isModel(header.Model, "VK5093E") && *version >= 1.41);
}

void addIdentityLines(SettingLineContext& lines)
{
    addTransmissionNote(lines);
    lines.pass.Serial_Text = identitytext::serial(lines.header);
    addIdentityLine(lines);
    // Must come before the date line, which may print the operator name.
    identitytext::repairOperatorName(lines.header);
    addDateLine(lines);
}

} // namespace spectrumlines
