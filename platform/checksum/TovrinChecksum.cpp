#include "TovrinChecksum.h"

#include <QFile>
#include <QSaveFile>

#include <array>

namespace TovrinChecksum {
namespace crctable {

constexpr std::array<quint32, 256> makeTable()
{
    std::array<quint32, 256> table {};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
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
    quint32 c = ~previous;
    for (char byte : bytes)
        c = crctable::Table[(c ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (c >> 8);
    return ~c;
}

} // namespace TovrinChecksum

namespace checksumfile {

constexpr QByteArrayView Marker = "CHECKSUM=";
constexpr qsizetype ValueLength = 10;

} // namespace checksumfile

qint32 TovrinChecksumStdCall(const QByteArray& path, const QByteArray& key)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QByteArray content = file.readAll();
    file.close();
    const qsizetype marker = content.indexOf(checksumfile::Marker);
    if (marker < 0)
        return 0;
    const qsizetype value = marker + checksumfile::Marker.size();
    if (content.size() - value < checksumfile::ValueLength)
        return 0;

    QByteArray counted = content;
    counted.replace(value, checksumfile::ValueLength, QByteArray(checksumfile::ValueLength, '0'));
    const quint32 crc = TovrinChecksum::crc32(counted, TovrinChecksum::crc32(key.toUpper()));
    const QByteArray digits = QByteArray::number(crc).rightJustified(checksumfile::ValueLength, '0');
    content.replace(value, checksumfile::ValueLength, digits);

    QSaveFile replacement(file.fileName());
    if (!replacement.open(QIODevice::WriteOnly) || replacement.write(content) != content.size())
        return 0;
    return replacement.commit() ? 1 : 0;
}
