#pragma once

#include "SimConfig.h"

#include <QByteArray>

// The instrument's waveguide list on the wire, both forms: the replies to 86 and what an upload
// (85) leaves in the list.
namespace sim {

// An upload's sizes after its command byte: an entry, the block's head and each block record.
inline constexpr int WaveguideEntryUploadBytes = 25;
inline constexpr int WaveguideBlockHeadBytes = 4;
inline constexpr int WaveguideRecordBytes = 31;

// Entry form, 24 bytes: entry number, name (15, blank-padded), cut-off, loss; blanks and zeros
// past the list.
QByteArray waveguideEntryReply(const WaveguideList& list, int number);
// Block form: header word, count (16-bit), 31-byte records (40 00, name zero-padded to 21,
// cut-off, loss).
QByteArray waveguideBlockReply(const WaveguideList& list);

// The bytes after the command byte of an entry upload (01 n, name, cut-off, loss) set entry n;
// entry 1 starts a new list. Of a block upload (00 h 00 N, N records) they replace the list.
// False for bytes that do not hold what they announce.
bool storeWaveguideEntry(WaveguideList& list, const QByteArray& upload);
bool storeWaveguideBlock(WaveguideList& list, const QByteArray& upload);

} // namespace sim
