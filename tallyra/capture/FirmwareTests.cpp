#include "FirmwareTests.h"

#include "RecordFields.h"

#include <Numbers.h>

namespace KorvCapture {

double Firmware_Number(const QString& firmware)
{
    const auto number = text::parseNumber(firmware.trimmed());
    if (!number) {
        throw DecodeError(QStringLiteral("firmware \"%1\" is not a number").arg(firmware.trimmed()));
    }
    return *number;
}

double Firmware_Leading_Number(const QString& firmware)
{
    return text::val(firmware.trimmed());
}

bool In_Newer_Spectrum_Group(qint16 family, const QString& firmware)
{
    switch (family) {
    case 17:
    case 22:
    case 23:
    case 25:
    case 26:
        return true;
    case 19:
        return Firmware_Leading_Number(firmware) > 1.58;
    default:
        return false;
    }
}

} // namespace KorvCapture
