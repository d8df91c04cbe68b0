#pragma once

#include "BigEndianEncoders.h"

#include <QByteArray>
#include <QByteArrayView>

// The first byte of the last 5-byte field read by Bytes5_To_Prefixed_Unsigned.
extern double Prefix_Byte;

// Big-endian readers: only the first bytes of the input count; a short input gives the
// failure value, which callers test for: 0 for one byte; for the others the value they pass,
// the main program's link 65535, the list editors 0.
namespace SerialComm {

inline constexpr float LinkShortRead = 65535.0f;

float Bytes1_To_Unsigned(QByteArrayView bytes);
float Bytes2_To_Unsigned(QByteArrayView bytes, float shortRead = LinkShortRead);
double Bytes4_To_Unsigned(QByteArrayView bytes, double shortRead = LinkShortRead);
// Two's complement.
float Bytes2_To_Signed(QByteArrayView bytes, float shortRead = LinkShortRead);
// Two's complement; single precision, so magnitudes above 2^24 come back rounded.
float Bytes4_To_Signed(QByteArrayView bytes, float shortRead = LinkShortRead);
// The list editors' signed field: a first byte from 0x80 (a negative value) and a short input
// both read 0.
qint32 Bytes4_To_Long(QByteArrayView bytes);
// Prefix_Byte := b1 (also when the rest is missing); the value of b2 to b5.
double Bytes5_To_Prefixed_Unsigned(QByteArrayView bytes, double shortRead = LinkShortRead);

} // namespace SerialComm
