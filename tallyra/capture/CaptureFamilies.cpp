/*
 * Answers yes-or-no questions about an instrument from its family number, with a test kind or
 * firmware where needed.
 */
#include "CaptureFamilies.h"

#include <FirmwareVersion.h>
#include <OneOf.h>

namespace KorvCapture {

bool Is_Special_Cable_Kind(int family, int mode)
{
    return isOneOf(mode, {112, 113, 114, 239}) && !isOneOf(family, {16, 19, 23, 25, 26});
}

bool Stores_T1_Under_96(int family)
{
    return isOneOf(family, {16, 19, 23, 24});
}

bool May_Keep_AutoSaves(int family, const QString& firmware)
{
    const double number = firmware::leadingNumber(firmware);
    return (family == 23 && number >= 1.17) || (isOneOf(family, {17, 22, 25, 26}) && number >= 3);
}

bool May_Link_Interference_Trace(int family, const QString& firmware)
{
    // Text order is not numeric order: "1.6" passes, but "1.100" does not, because '1' sorts
    // before '5'.
    return (family == 19 && firmware.trimmed() > QStringLiteral("1.58"))
        || isOneOf(family, {17, 22, 23, 25, 26});
}

} // namespace KorvCapture
