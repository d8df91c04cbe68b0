#include "CaptureFamilies.h"

#include <Numbers.h>
#include <algorithm>
#include <initializer_list>

namespace {

bool oneOf(int family, std::initializer_list<int> families)
{
    return std::find(families.begin(), families.end(), family) != families.end();
}

double firmwareNumber(const QString& firmware)
{
    return text::val(firmware.trimmed());
}

} // namespace

namespace KorvCapture {

bool Stores_T1_Under_96(int family)
{
    return oneOf(family, {16, 19, 23, 24});
}

bool May_Keep_AutoSaves(int family, const QString& firmware)
{
    const double number = firmwareNumber(firmware);
    return (family == 23 && number >= 1.17) || (oneOf(family, {17, 22, 25, 26}) && number >= 3);
}

bool May_Link_Interference_Trace(int family, const QString& firmware)
{
    return (family == 19 && firmware.trimmed() > QStringLiteral("1.58"))
        || oneOf(family, {17, 22, 23, 25, 26});
}

} // namespace KorvCapture
