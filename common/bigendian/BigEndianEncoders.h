#pragma once

#include "ScaledDecimal.h"

#include <QByteArray>
#include <QtGlobal>

// Big-endian encoders of the upload records: a value outside the range encodes as zero bytes;
// fractions are dropped from the exact decimal (ScaledDecimal).
namespace KorvCapture {

using ScaledDecimal::Decimal;

QByteArray Unsigned_To_4Bytes(const Decimal& value);
// A negative value encodes as zero bytes.
QByteArray Long_To_4Bytes(qint32 value);
// A negative value is first increased by 2^32.
QByteArray Signed_To_4Bytes(const Decimal& value);
QByteArray Unsigned_To_2Bytes(const Decimal& value);
QByteArray Unsigned_To_2Bytes_Arith(const Decimal& value);
// Two's complement: a negative value is first increased by 65536; outside -65536 to 65535 the
// bytes are zero.
QByteArray Signed_To_2Bytes(const Decimal& value);

} // namespace KorvCapture
