#pragma once

#include <QByteArray>
#include <QtGlobal>

// Big-endian encoders of the upload records: a value outside the range encodes as zero bytes;
// fractions are dropped from the value taken as its decimal (ScaledDecimal).
namespace KorvCapture {

QByteArray Unsigned_To_4Bytes(double value);
// A negative value encodes as zero bytes.
QByteArray Long_To_4Bytes(qint32 value);
// A negative value is first increased by 2^32.
QByteArray Signed_To_4Bytes(double value);
QByteArray Unsigned_To_2Bytes(double value);
QByteArray Unsigned_To_2Bytes_Arith(double value);
// Two's complement: a negative value is first increased by 65536; outside -65536 to 65535 the
// bytes are zero.
QByteArray Signed_To_2Bytes(double value);

} // namespace KorvCapture
