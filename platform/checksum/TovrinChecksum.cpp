/*
 * Computes a table-driven CRC-32 and writes it into a trace file's checksum field.
 * TovrinChecksumStdCall reads the whole file, lets fillChecksum patch the bytes in memory and
 * saves them only if that succeeded.
 */
#include "TovrinChecksum.h"

#include <QFile>

#include <SafeSave.h>
#include <array>

namespace TovrinChecksum {
namespace crctable {

constexpr std::array<quint32, 256> makeTable()
{
    std::array<quint32, 256> table {};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        // Eight steps, one per bit of n: 128 shifts down to 1 in seven, and the eighth turns it
        // into 0xEDB88320.
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> Table = makeTable();

} // namespace crctable

quint32 crc32(QByteArrayView bytes, quint32 previous)
{
    // Undoes the final inversion of the previous call, so chained calls give the CRC of the joined
    // bytes; 0 starts afresh.
    quint32 c = ~previous;
    for (char byte : bytes)
        c = crctable::Table[(c ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (c >> 8);
    return ~c;
}

} // namespace TovrinChecksum

namespace checksumfile {

constexpr QByteArrayView Marker = "CHECKSUM=";
// The largest 32-bit value, 4294967295, has ten digits, so no checksum overflows the field.
constexpr qsizetype ValueLength = 10;

} // namespace checksumfile

namespace TovrinChecksum {

bool fillChecksum(QByteArray& content, const QByteArray& key)
{
    const qsizetype marker = content.indexOf(checksumfile::Marker);
    if (marker < 0)
        return false;
    const qsizetype value = marker + checksumfile::Marker.size();
    if (content.size() - value < checksumfile::ValueLength)
        return false;
    // The zeros must be in place before the CRC is taken, or the old field contents would change
    // the result.
    content.replace(value, checksumfile::ValueLength, QByteArray(checksumfile::ValueLength, '0'));
    const quint32 crc = crc32(content, crc32(key.toUpper()));
    content.replace(value, checksumfile::ValueLength,
        QByteArray::number(crc).rightJustified(checksumfile::ValueLength, '0'));
    return true;
}

} // namespace TovrinChecksum

qint32 TovrinChecksumStdCall(const QByteArray& path, const QByteArray& key)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QByteArray content = file.readAll();
    file.close();
    if (!TovrinChecksum::fillChecksum(content, key))
        return 0;
    return files::saveWhole(file.fileName(), content).saved ? 1 : 0;
}
