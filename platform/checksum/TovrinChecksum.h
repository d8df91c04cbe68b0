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

} // namespace TovrinChecksum

// Fills the ten characters after the file's first "CHECKSUM=" with the checksum of the key (its
// letter case ignored) and the file, as ten decimal digits with leading zeros. 1 when the value
// was written; 0 when the file cannot be read or replaced or holds no "CHECKSUM=" with ten
// characters after it, the file then unchanged.
qint32 TovrinChecksumStdCall(const QByteArray& path, const QByteArray& key);
