#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

struct TraceHeader;

// Pieces that several decoders fill the same way.
namespace KorvCapture {

// The trace name: "Current" for the instrument's current plot (which it then marks decoded),
// else the record's name without trailing blanks.
QString Captured_Trace_Name(const QString& recordName);

// Degrees and minutes of a signed degrees x 1000000 + minutes x 10000 value: both carry its
// sign, so southern and western positions give negative degrees and minutes.
void Set_Gps_Latitude(TraceHeader& header, double value);
void Set_Gps_Longitude(TraceHeader& header, double value);

// Point index i of slot of the store; the store holds 550 points a trace.
void Check_Point_Index(qint32 index);
// The x value of public trace 0 at a marker's point, which must lie in the store.
double Marker_X(qint16 point);

// A linked-trace byte: 1 to 255 name the linked trace, 0 none.
double Linked_Trace_Number(double byte);

} // namespace KorvCapture
