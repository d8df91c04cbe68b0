#pragma once

#include "TraceHeader.h"

#include <array>

// The main program's hand-over area for traces: decoders, file readers and the database
// loader fill it, windows copy traces out of it and back. Element 0 is the current trace.
inline constexpr int TraceSlots = 10;
inline constexpr int TracePoints = 550;
inline constexpr int GpsOffsetPoints = 401;

extern std::array<TraceHeader, TraceSlots> Public_Trace_Header;
extern double Public_Trace_Freq[TraceSlots][TracePoints];
extern double Public_Trace_Mag[TraceSlots][TracePoints];
extern double Public_Trace_Phase[TraceSlots][TracePoints];

// Per-point GPS offsets of an RSSI trace. They exist for trace 0 and points 0 to 400 only;
// any other index throws std::out_of_range, which the caller handles.
class GpsOffsetArray
{
public:
    static bool contains(int trace, int point) { return trace == 0 && point >= 0 && point < GpsOffsetPoints; }

    double& at(int trace, int point);
    double at(int trace, int point) const;
    void clear() { values_.fill(0); }

private:
    std::array<double, GpsOffsetPoints> values_ {};
};

extern GpsOffsetArray Public_GPS_Lat_Offset;
extern GpsOffsetArray Public_GPS_Lon_Offset;

namespace App_Main {

// Gives element 0 of the header store the defaults a new trace starts from; elements 1 to 9
// and the points are left alone.
void ResetPublicHeader();

} // namespace App_Main
