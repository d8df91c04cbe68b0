#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QTime>

#include <optional>

// Field readers of the oldest instrument generation's replies. p is the 0-based index of the
// field's first byte. A field that does not lie wholly inside bytes gives the reader's failure
// value, an ordinary number the caller cannot tell from data, so a whole layout can be read
// without length checks.
namespace ByteArrayConversions {

// Failure value 65535.
double Bytes4_To_Unsigned(QByteArrayView bytes, qsizetype p);
// Failure value 65535.
qint32 Bytes2_To_Unsigned(QByteArrayView bytes, qsizetype p);
// Exact two's complement; failure value 65535.
qint32 Bytes4_To_Signed(QByteArrayView bytes, qsizetype p);
// Exact two's complement; failure value -1.
qint16 Bytes2_To_Signed(QByteArrayView bytes, qsizetype p);

// The month, day and two-digit year characters at p to p+6 (years 30-99 are 1930-1999, 00-29
// 2000-2029). nullopt is the failure value 0: the seven bytes do not fit or form no date.
std::optional<QDate> Bytes_To_Date(QByteArrayView bytes, qsizetype p);
// The hour, minute and second characters at p to p+6, as hours and minutes. nullopt is the
// failure value 0: the seven bytes do not fit or form no time of day.
std::optional<QTime> Bytes_To_Time(QByteArrayView bytes, qsizetype p);

} // namespace ByteArrayConversions
