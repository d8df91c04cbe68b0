#pragma once

#include "SimConfig.h"

#include <QByteArray>
#include <QByteArrayView>

// The instrument's antennas on the wire: the reply to 53 n and what 52 leaves in the store.
namespace sim {

// Slot count, 16 name bytes (0x00-padded), point count, in the extended layout the multiplier,
// the length 6p, then per point 4 bytes frequency and 2 bytes factor; an antenna the store
// lacks has no name and no points.
QByteArray antennaReply(const SimConfig& config, int number);
// The bytes after 52 that a record holds, once its point count has arrived; 0 before.
qsizetype antennaUploadLength(QByteArrayView record, bool extended);
// The record replaces antenna n (1 to 10); false for one that does not hold what it announces.
bool storeAntenna(AntennaStore& store, const QByteArray& record, bool extended);

} // namespace sim
