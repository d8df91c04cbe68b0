#pragma once

#include "RecordBytes.h"

// Records of the trace-view control's analyser kinds as the instruments send them: the common
// header, then a body of zeros that a test fills at the body tables' positions.
namespace analyserrecords {

inline RecordBytes analyserRecord(quint8 kind, int points, int size)
{
    RecordBytes record(size);
    record.text(5, "SA-1000").text(12, "3.20").u8(16, kind).text(21, "12/15/2026").text(31, "16:45:00");
    record.text(39, "Band").u16(55, quint32(points));
    return record;
}

// A network-analyser record with room for every point.
inline RecordBytes vnaRecord(quint8 kind, int points)
{
    return analyserRecord(kind, points, 324 + 8 * points);
}

// An SPA analyser record with room for every level.
inline RecordBytes spaRecord(int points)
{
    return analyserRecord(48, points, 431 + 4 * points);
}

} // namespace analyserrecords
