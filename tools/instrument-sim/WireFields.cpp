/*
 * Shifts put the most significant byte first, whatever the host's byte order.
 */
#include "WireFields.h"

namespace sim {

void appendU32(QByteArray& bytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.append(char((value >> shift) & 0xFF));
    }
}

quint32 u32At(const QByteArray& bytes, qsizetype at)
{
    quint32 value = 0;
    for (qsizetype i = at; i < at + 4; ++i) {
        // Without quint8, a byte such as 0x80 could sign-extend over the higher bits.
        value = value << 8 | quint8(bytes.at(i));
    }
    return value;
}

} // namespace sim
