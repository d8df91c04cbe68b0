#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// The keyed checksum of the trace-view control's text trace files. A file carries it as the ten
// characters after its first "CHECKSUM="; the value covers the key and every byte of the file
// with those ten counted as "0", so a file checks out again after they were filled in.
namespace TovrinChecksum {

// CRC-32 (IEEE, reflected polynomial 0xEDB88320) of the bytes, continuing from a previous value.
quint32 crc32(QByteArrayView bytes, quint32 previous = 0);

// Fills the ten characters after the content's first "CHECKSUM=" with the checksum of the key
// (its letter case ignored) and the content, as ten decimal digits with leading zeros; false,
// the content unchanged, when it holds no "CHECKSUM=" with ten characters after it.
bool fillChecksum(QByteArray& content, const QByteArray& key);

} // namespace TovrinChecksum

// fillChecksum on the file's content, the file replaced whole. 1 when the value was written; 0
// when the file cannot be read or replaced or holds no "CHECKSUM=" with ten characters after it,
// the file then unchanged.
qint32 TovrinChecksumStdCall(const QByteArray& path, const QByteArray& key);
