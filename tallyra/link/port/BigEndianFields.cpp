/*
 * Converts between big-endian byte fields and numbers, using double as the working type because it
 * holds every 32-bit value exactly. The readers go through unsignedOf and hand back a fallback
 * when given too few bytes; the writers go through encodeUnsigned, which fixes the length of the
 * result. Prefix_Byte is global state left behind by the five-byte reader.
 */
#include "BigEndianFields.h"

#include <cmath>

double Prefix_Byte = 0;

namespace {

constexpr double TwoTo32 = 4294967296.0;

double unsignedOf(QByteArrayView bytes, qsizetype first, qsizetype count)
{
    double value = 0;
    for (qsizetype i = first; i < first + count; ++i) {
        // 01 02 gives 1 * 256 + 2 = 258. The quint8 cast keeps bytes from 0x80 up from counting as
        // negative.
        value = value * 256 + quint8(bytes[i]);
    }
    return value;
}

// The bytes of the whole part of value, most significant first; zero bytes outside 0 to
// 256^count - 1.
QByteArray encodeUnsigned(double value, int count)
{
    const double limit = std::pow(256.0, count);
    QByteArray bytes(count, '\0');
    // Written as a negated range test so that NaN, which fails both comparisons, also yields zero
    // bytes.
    if (!(value >= 0 && value < limit)) {
        return bytes;
    }
    double rest = std::floor(value);
    for (int i = count - 1; i >= 0; --i) {
        bytes[i] = char(quint8(std::fmod(rest, 256.0)));
        rest = std::floor(rest / 256.0);
    }
    return bytes;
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

float Bytes4_To_Signed(QByteArrayView bytes, float shortRead)
{
    if (bytes.size() < 4) {
        return shortRead;
    }
    const double value = unsignedOf(bytes, 0, 4);
    // Two's complement: FF FF FF FE reads as 4294967294, less 2^32 is -2. The float result rounds
    // magnitudes that need more than 24 bits.
    return float(quint8(bytes[0]) >= 0x80 ? value - TwoTo32 : value);
}

double Bytes5_To_Prefixed_Unsigned(QByteArrayView bytes, double shortRead)
{
    if (bytes.size() >= 1) {
        // Stored even when the value itself is too short to read; an empty read keeps the byte of
        // an earlier call.
        Prefix_Byte = quint8(bytes[0]);
    }
    return bytes.size() < 5 ? shortRead : unsignedOf(bytes, 1, 4);
}

} // namespace SerialComm

namespace KorvCapture {

QByteArray Unsigned_To_4Bytes(double value)
{
    return encodeUnsigned(value, 4);
}

QByteArray Long_To_4Bytes(qint32 value)
{
    // A negative value falls outside the unsigned range and comes out as four zero bytes.
    return encodeUnsigned(value, 4);
}

QByteArray Signed_To_4Bytes(double value)
{
    // -2 becomes 4294967294, FF FF FF FE. Fractions round down, so -0.5 is encoded as -1.
    return encodeUnsigned(value < 0 ? value + TwoTo32 : value, 4);
}

QByteArray Unsigned_To_2Bytes(double value)
{
    return encodeUnsigned(value, 2);
}

QByteArray Unsigned_To_2Bytes_Arith(double value)
{
    return encodeUnsigned(value, 2);
}

} // namespace KorvCapture
