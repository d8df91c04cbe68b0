#include "BigEndianEncoders.h"

#include "ScaledDecimal.h"

#include <cmath>

namespace {

constexpr double TwoTo16 = 65536.0;
constexpr double TwoTo32 = 4294967296.0;

// The bytes of the whole part of a value already taken as its decimal, most significant first;
// zero bytes outside 0 to 256^count - 1.
QByteArray encodeUnsigned(double value, int count)
{
    const double limit = std::pow(256.0, count);
    QByteArray bytes(count, '\0');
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

namespace KorvCapture {

QByteArray Unsigned_To_4Bytes(double value)
{
    return encodeUnsigned(ScaledDecimal::asDecimal(value), 4);
}

QByteArray Long_To_4Bytes(qint32 value)
{
    return encodeUnsigned(value, 4);
}

QByteArray Signed_To_4Bytes(double value)
{
    const double decimal = ScaledDecimal::asDecimal(value);
    return encodeUnsigned(decimal < 0 ? decimal + TwoTo32 : decimal, 4);
}

QByteArray Unsigned_To_2Bytes(double value)
{
    return encodeUnsigned(ScaledDecimal::asDecimal(value), 2);
}

QByteArray Unsigned_To_2Bytes_Arith(double value)
{
    return encodeUnsigned(ScaledDecimal::asDecimal(value), 2);
}

QByteArray Signed_To_2Bytes(double value)
{
    const double decimal = ScaledDecimal::asDecimal(value);
    return encodeUnsigned(decimal < 0 ? decimal + TwoTo16 : decimal, 2);
}

} // namespace KorvCapture
