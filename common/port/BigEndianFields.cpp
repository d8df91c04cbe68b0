/*
 * Builds numbers from big-endian bytes in a double, which holds 32-bit values exactly; the signed
 * readers then subtract the field's modulus when the top bit is set.
 */
#include "BigEndianFields.h"

double Prefix_Byte = 0;

namespace {

constexpr double TwoTo16 = 65536.0;
constexpr double TwoTo32 = 4294967296.0;

// The caller must have checked that first + count bytes exist. Bytes 0x01 0x02 give 1 * 256 + 2 =
// 258.
double unsignedOf(QByteArrayView bytes, qsizetype first, qsizetype count)
{
    double value = 0;
    for (qsizetype i = first; i < first + count; ++i) {
        value = value * 256 + quint8(bytes[i]);
    }
    return value;
}

} // namespace

namespace SerialComm {

float Bytes1_To_Unsigned(QByteArrayView bytes)
{
    return bytes.size() < 1 ? 0.0f : float(quint8(bytes[0]));
}

float Bytes2_To_Unsigned(QByteArrayView bytes, float shortRead)
{
    return bytes.size() < 2 ? shortRead : float(unsignedOf(bytes, 0, 2));
}

double Bytes4_To_Unsigned(QByteArrayView bytes, double shortRead)
{
    return bytes.size() < 4 ? shortRead : unsignedOf(bytes, 0, 4);
}

float Bytes2_To_Signed(QByteArrayView bytes, float shortRead)
{
    if (bytes.size() < 2) {
        return shortRead;
    }
    const double value = unsignedOf(bytes, 0, 2);
    // 0xFF 0xFE is 65534 unsigned; less 65536 it is -2.
    return float(quint8(bytes[0]) >= 0x80 ? value - TwoTo16 : value);
}

float Bytes4_To_Signed(QByteArrayView bytes, float shortRead)
{
    if (bytes.size() < 4) {
        return shortRead;
    }
    const double value = unsignedOf(bytes, 0, 4);
    return float(quint8(bytes[0]) >= 0x80 ? value - TwoTo32 : value);
}

qint32 Bytes4_To_Long(QByteArrayView bytes)
{
    // Turning away a set top bit keeps the value at or below 2147483647, so the cast to qint32
    // cannot overflow.
    if (bytes.size() < 4 || quint8(bytes[0]) >= 0x80) {
        return 0;
    }
    return qint32(unsignedOf(bytes, 0, 4));
}

double Bytes5_To_Prefixed_Unsigned(QByteArrayView bytes, double shortRead)
{
    if (bytes.size() >= 1) {
        Prefix_Byte = quint8(bytes[0]);
    }
    return bytes.size() < 5 ? shortRead : unsignedOf(bytes, 1, 4);
}

} // namespace SerialComm
