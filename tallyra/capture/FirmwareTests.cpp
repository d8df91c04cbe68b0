/*
 * Turns a firmware text into a number, throwing DecodeError when it is not one, and tells which
 * instrument families form the newer spectrum group; the firmware text matters there for family 19
 * alone.
 */
#include "FirmwareTests.h"

#include "RecordFields.h"

#include <FirmwareVersion.h>

namespace KorvCapture {

double Firmware_Number(const QString& firmware)
{
    const auto number = firmware::number(firmware);
    if (!number) {
        throw DecodeError(QStringLiteral("firmware \"%1\" is not a number").arg(firmware.trimmed()));
    }
    return *number;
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
        return firmware::leadingNumber(firmware) > 1.58;
    default:
        return false;
    }
}

} // namespace KorvCapture
