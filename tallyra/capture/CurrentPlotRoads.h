#pragma once

#include <QString>
#include <QtGlobal>

// Which road the capture of the instrument's current trace takes, and how it asks for it.
namespace KorvCapture {

enum class CurrentTraceRequest
{
    Trace, // CMD_GET_TRACE
    Legacy, // CMD_GET_TRACE_LEGACY
    LegacyB, // CMD_GET_TRACE_LEGACY_B
};

// The families that switch to the transfer speed and answer with a length-prefixed frame; every
// other family code is of the oldest generation.
bool Takes_Current_Road(int family);

// The request of the current road: newer families ask with CMD_GET_TRACE, family 19 from
// firmware above 1.58 too, the older families of the road with CMD_GET_TRACE_LEGACY.
CurrentTraceRequest Current_Road_Request(int family, const QString& firmware);

// The request of the oldest generation: CMD_GET_TRACE_LEGACY_B for families 2 and 4.
CurrentTraceRequest Legacy_Road_Request(int family);

} // namespace KorvCapture
