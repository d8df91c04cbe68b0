/*
 * Answers yes-or-no questions about a trace from its header fields, and fills in blank model and
 * firmware texts.
 */
#include "DatConditions.h"

#include "FirmwareVersion.h"

namespace File_IO::conditions {

QString firmwareText(const TraceHeader& header)
{
    return header.FirmwareVersion.trimmed();
}

bool isAcprModelTrace(const TraceHeader& header)
{
    return firmware::leadingNumber(header.FirmwareVersion) >= 1.41
        && header.Model.rightTrimmed() == QLatin1String("VK5093E");
}

bool isPowerMeterTrace(const TraceHeader& header)
{
    if (header.MeasMode != PowerMeterMode)
        return false;
    // The firmware is compared as text, not as a number: "1.6" passes, but "1.100" does not,
    // because '1' sorts before '5'.
    return isOneOf(header.InstrumentFamily, {17, 22, 23})
        || (header.InstrumentFamily == 19 && firmwareText(header) > QLatin1String("1.58"));
}

void fillBlankModelAndFirmware(TraceHeader& header)
{
    if (header.Model.isBlank())
        header.Model = "VK";
    // "000" sorts below "1.58", so a family 19 trace with blank firmware does not count as a
    // power-meter trace.
    if (header.FirmwareVersion.isBlank())
        header.FirmwareVersion = "000";
}

bool isSpectrumMode(const TraceHeader& header)
{
    return isOneOf(header.MeasMode, {9, 10, 11});
}

} // namespace File_IO::conditions
