/*
 * Decides by instrument family, and for family 19 also by firmware, how the current trace is
 * requested. Takes_Current_Road comes first, as its answer tells the caller which request function
 * applies.
 */
#include "CurrentPlotRoads.h"

#include <FirmwareVersion.h>
#include <algorithm>
#include <initializer_list>

namespace KorvCapture {

namespace {

bool isOneOf(int family, std::initializer_list<int> families)
{
    return std::find(families.begin(), families.end(), family) != families.end();
}

} // namespace

bool Takes_Current_Road(int family)
{
    return isOneOf(family, {6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 19, 22, 23, 24, 25, 26, 30, 31});
}

CurrentTraceRequest Current_Road_Request(int family, const QString& firmware)
{
    if (isOneOf(family, {16, 17, 22, 23, 24, 25, 26, 30, 31}))
        return CurrentTraceRequest::Trace;
    // The limit itself is excluded: family 19 gets Legacy at 1.58 and Trace at 1.60.
    if (family == 19 && firmware::leadingNumber(firmware) > 1.58)
        return CurrentTraceRequest::Trace;
    return CurrentTraceRequest::Legacy;
}

CurrentTraceRequest Legacy_Road_Request(int family)
{
    return family == 2 || family == 4 ? CurrentTraceRequest::LegacyB : CurrentTraceRequest::Legacy;
}

} // namespace KorvCapture
