/*
 * Groups families by record layout: the power meter group is the E1/T1 group plus families 30 and
 * 31, and family 19 joins both only above firmware 1.58.
 */
#include "LayoutFamilies.h"

#include "Numbers.h"

#include <algorithm>
#include <array>

bool family19HasNewerLayouts(const QString& firmware)
{
    return text::val(firmware) > 1.58;
}

bool inE1T1Group(int family, const QString& firmware)
{
    constexpr std::array families {16, 17, 22, 23, 24};
    return std::ranges::find(families, family) != families.end()
        || (family == 19 && family19HasNewerLayouts(firmware));
}

bool inPowerMeterGroup(int family, const QString& firmware)
{
    return family == 30 || family == 31 || inE1T1Group(family, firmware);
}
