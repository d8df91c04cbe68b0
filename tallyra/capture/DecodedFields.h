#pragma once

#include <QString>
#include <QtGlobal>

#include <SaTraceLayout.h>
#include <optional>

class RecordFields;
struct TraceHeader;

// Pieces that several decoders fill the same way.
namespace KorvCapture {

// The trace name: "Current" for the instrument's current plot (which it then marks decoded),
// else the record's name without trailing blanks.
QString Captured_Trace_Name(const QString& recordName);

// The point count, date and time at a record's positions; a field the record lacks keeps its
// reset value.
void Read_Count_And_Stamp(const RecordFields& record, double countPosition, double datePosition,
    double timePosition, TraceHeader& header);

// How the power-meter and E1/T1 records open: the family, the frequency domain, count, name and
// stamp, and the record's own TraceMode byte as the measurement mode.
void Read_Mode_Record_Identity(
    const RecordFields& record, const SA_Trace_Layout& layout, TraceHeader& header, qint16 family);

// A cable-and-antenna point as its mode shows it, from the instrument's ratio: return loss
// (modes 0 and 66), VSWR (1), cable loss (6) or gain (7); other modes keep the ratio.
double Cable_Point_Value(qint16 measMode, double ratio);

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
