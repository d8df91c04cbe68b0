#pragma once

#include <QByteArray>
#include <QString>

#include <TraceHeader.h>
#include <optional>
#include <span>

// The spectrum-analyser upload record; a carrier-to-interference measurement goes out as a
// pair of them.
namespace KorvCapture {

// What the record takes from the capture that decoded the trace, or its stand-ins for a trace
// the last capture did not decode.
struct SaCaptureValues
{
    quint8 modeByte = 48;
    QString interferenceType;
    QString interferenceType2;
    double impedanceOhms = 50.0;
};

SaCaptureValues SA_Capture_Values(const TraceHeader& trace);

enum class SaRecordRole
{
    First, // also a single record
    Second
};

// trace: element 0 of the store; linked: element 1 (name and frequency range of the second
// record); levels: the points of the record's own trace. nullopt when a field cannot be
// encoded. The upload's progress bar moves from 5 to 60 as the fields are written.
std::optional<QByteArray> SA_Upload_Record(const TraceHeader& trace, const TraceHeader& linked,
    std::span<const double> levels, SaRecordRole role, const SaCaptureValues& captured);

} // namespace KorvCapture
