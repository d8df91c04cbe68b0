#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The first byte of the last 5-byte field read by Bytes5_To_Prefixed_Unsigned.
extern double Prefix_Byte;

// Big-endian readers: only the first bytes of the input count; a short input gives the
// failure value (0 for one byte, 65535 for the others), which callers test for.
namespace SerialComm {

float Bytes1_To_Unsigned(QByteArrayView bytes);
float Bytes2_To_Unsigned(QByteArrayView bytes);
double Bytes4_To_Unsigned(QByteArrayView bytes);
// Two's complement; single precision, so magnitudes above 2^24 come back rounded.
float Bytes4_To_Signed(QByteArrayView bytes);
// Prefix_Byte := b1 (also when the rest is missing); the value of b2 to b5.
double Bytes5_To_Prefixed_Unsigned(QByteArrayView bytes);

} // namespace SerialComm

// Big-endian encoders of the upload records: a value outside the range encodes as zero bytes;
// fractions are dropped.
namespace KorvCapture {

QByteArray Unsigned_To_4Bytes(double value);
// A negative value is first increased by 2^32.
QByteArray Signed_To_4Bytes(double value);
QByteArray Unsigned_To_2Bytes(double value);
QByteArray Unsigned_To_2Bytes_Arith(double value);

} // namespace KorvCapture
