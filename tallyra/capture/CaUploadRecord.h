#pragma once

#include <QByteArray>
#include <QList>

#include <TraceHeader.h>
#include <optional>
#include <span>

// The upload record of a return-loss, VSWR, cable-loss, distance, insertion-loss or gain and
// two-port cable-loss trace.
namespace KorvCapture {

struct CaUploadRecord
{
    QByteArray fixedPart; // the header and the family's fixed part, written in one piece
    QList<QByteArray> points; // 8 bytes a point: the value and the phase, written as two halves
};

// The record's length word; nullopt where the record is not defined for the trace's family,
// point count or measurement (such a trace cannot be uploaded).
std::optional<quint16> CA_Record_Length_Word(const TraceHeader& trace);
bool CA_Record_Defined(const TraceHeader& trace);

// nullopt when a field cannot be encoded (a byte field outside 0 to 255, a firmware that must
// be a number and is none, a point count the arrays do not hold) or the record is not defined.
std::optional<CaUploadRecord> CA_Upload_Record(
    const TraceHeader& trace, std::span<const double> magnitudes, std::span<const double> phases);

} // namespace KorvCapture
