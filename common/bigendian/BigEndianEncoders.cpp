/*
 * Turns decimals into fixed-length big-endian bytes. Each encoder rounds down to a whole number,
 * the signed ones add the modulus to a negative result, and one shared routine checks the range
 * and writes the bytes. A value that is not finite or too large has no whole number and takes the
 * same way to zero bytes.
 */
#include "BigEndianEncoders.h"

namespace {

constexpr qint64 TwoTo16 = 65536;
constexpr qint64 TwoTo32 = 4294967296;

// The bytes of a whole number, most significant first; zero bytes outside 0 to 256^count - 1.
QByteArray encodeUnsigned(std::optional<qint64> value, int count)
{
    QByteArray bytes(count, '\0');
    // The shift limits count to 7 bytes. In two bytes 258 passes, being below 65536, and becomes
    // 01 02.
    if (!value || *value < 0 || *value >= qint64(1) << (8 * count)) {
        return bytes;
    }
    for (int i = count - 1; i >= 0; --i) {
        bytes[i] = char(quint8(*value >> (8 * (count - 1 - i))));
    }
    return bytes;
}

std::optional<qint64> wholeDown(const ScaledDecimal::Decimal& value)
{
    // Down is towards minus infinity: -0.5 becomes -1, which the signed encoders write as all FF
    // and the unsigned ones as zeros.
    return value.whole(ScaledDecimal::Rounding::Down);
}

// A negative whole number increased by modulus, for the two's complement.
std::optional<qint64> complemented(std::optional<qint64> value, qint64 modulus)
{
    return value && *value < 0 ? std::optional<qint64>(*value + modulus) : value;
}

} // namespace

namespace KorvCapture {

QByteArray Unsigned_To_4Bytes(const Decimal& value)
{
    return encodeUnsigned(wholeDown(value), 4);
}

QByteArray Long_To_4Bytes(qint32 value)
{
    return encodeUnsigned(value, 4);
}

QByteArray Signed_To_4Bytes(const Decimal& value)
{
    return encodeUnsigned(complemented(wholeDown(value), TwoTo32), 4);
}

QByteArray Unsigned_To_2Bytes(const Decimal& value)
{
    return encodeUnsigned(wholeDown(value), 2);
}

QByteArray Unsigned_To_2Bytes_Arith(const Decimal& value)
{
    return encodeUnsigned(wholeDown(value), 2);
}

QByteArray Signed_To_2Bytes(const Decimal& value)
{
    return encodeUnsigned(complemented(wholeDown(value), TwoTo16), 2);
}

} // namespace KorvCapture
