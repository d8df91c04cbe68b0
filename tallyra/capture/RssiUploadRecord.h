#pragma once

#include <QByteArray>
#include <QString>

#include <TraceHeader.h>
#include <TraceStore.h>
#include <optional>
#include <span>

// The RSSI upload record: the instrument's own RSSI record, each field back where it came from.
namespace KorvCapture {

// name: the sub-title the record is named after. nullopt when a field cannot be encoded or the
// trace has more points than the GPS offsets hold. The upload's progress bar moves from 5 to 15
// as the fields before the points are written.
std::optional<QByteArray> RSSI_Upload_Record(const TraceHeader& trace, const QString& name,
    std::span<const double> levels, const GpsOffsetArray& latitudeOffsets,
    const GpsOffsetArray& longitudeOffsets);

} // namespace KorvCapture
