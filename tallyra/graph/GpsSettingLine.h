#pragma once

#include <TraceHeader.h>

// The GPS position line that spectrum and cable-and-antenna traces share.
namespace gpsline {

// An altitude of 0 or 35536 means no position was recorded.
bool hasAltitude(const TraceHeader& header);
// Builds GPS_Latitude_Text and GPS_Longitude_Text from the header and returns the line.
QString buildLine(const TraceHeader& header);

} // namespace gpsline
