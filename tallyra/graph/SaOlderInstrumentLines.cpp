/*
 * Adds the model line and, for traces not excluded by firmware, mode or family, the operator, date
 * and antenna lines. Both steps append to the context they are given, so the model line precedes
 * the operator group. The operator name is repaired in the trace header before it is used.
 */
#include "FirmwareVersion.h"
#include "InstrumentFamilies.h"
#include "SaLineSteps.h"
#include "TraceIdentityTexts.h"

namespace spectrumlines {
namespace {

// The newer instruments' traces have these lines in their own group. A firmware text that is
// not a number counts as a newer instrument's.
bool skipsOperatorGroup(const TraceHeader& header)
{
    const std::optional<double> version = firmware::number(header.FirmwareVersion);
    if (!version)
        return true;
    // Modes 59, 10 and 11 skip the group whatever the instrument, while mode 9 does so only for
    // the listed families. A VK5093E skips it from firmware 1.41 on.
    return (instrument::isModel(header.Model, "VK5093E") && *version >= 1.41)
        || (header.MeasMode == 9 && instrument::isOperatorLineSkipFamily(header.InstrumentFamily))
        || header.MeasMode == 59 || header.MeasMode == 10 || header.MeasMode == 11;
}

void addModelLine(SettingLineContext& lines)
{
    const TraceHeader& header = lines.header;
    if (header.ShowModelSerial == 1 && !instrument::isModelLineSkipModel(header.Model)
        && !instrument::isModelLineSkipFamily(header.InstrumentFamily))
        lines.add(identitytext::modelAndSerial(header) + QLatin1Char('|'));
}

void addOperatorGroup(SettingLineContext& lines)
{
    TraceHeader& header = lines.header;
    // Has to run before the name is tested and read below.
    identitytext::repairOperatorName(header);
    const QString identity = identitytext::modelAndSerial(header);
    if (header.ShowModelSerial == 1 && identitytext::hasOperatorName(header))
        lines.add(identity + QStringLiteral("|Operator Name:") + identitytext::operatorName(header));
    else
        lines.add(identity + QLatin1Char('|'));
    // Without the date flag the antenna name is left out too, since it shares the date's line.
    if (header.ShowTimeDate != 1)
        return;
    if (header.AntennaFactorOn == 1)
        lines.add(
            identitytext::dateTimeHead(header) + QStringLiteral("|Antenna: ") + header.AntennaName.text());
    else
        lines.add(identitytext::dateTimeHead(header) + QLatin1Char('|'));
}

} // namespace

void addOlderInstrumentLines(SettingLineContext& lines)
{
    addModelLine(lines);
    if (!skipsOperatorGroup(lines.header))
        addOperatorGroup(lines);
}

} // namespace spectrumlines
