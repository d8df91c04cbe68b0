#pragma once

#include "SimConfig.h"

#include <QByteArray>

// The instrument's cable list on the wire, both forms: the replies to 51 and what an upload
// (50) leaves in the list.
namespace sim {

// Current form: header word, count (16-bit big-endian), 51-byte records.
QByteArray cableListReply(const CableList& list);
// Old form, 24 bytes: cable number, name (15), velocity, loss; blanks and zeros past the list.
QByteArray oldCableReply(const CableList& list, int number);

// The bytes after the command byte of a current upload replace the list; of an old upload,
// cable n. False for bytes that do not hold what they announce.
bool storeCableList(CableList& list, const QByteArray& upload);
bool storeOldCable(CableList& list, const QByteArray& upload);

} // namespace sim
