/*
 * Reads numbers, text and raw bytes from one record by 1-based position. The readers share
 * indexOf, which keeps two cases apart: a position the layout lacks gives no value, while one past
 * the end gives an index equal to the record size, and each reader then deals with the missing
 * bytes.
 */
#include "RecordFields.h"

#include <APIDeclares.h>
#include <BigEndianFields.h>
#include <NulToSpace.h>
#include <cmath>
#include <limits>

RecordFields::RecordFields(QByteArray record, MissingByte missingByte)
    : record_(std::move(record))
    , missingByte_(missingByte)
{
}

std::optional<qsizetype> RecordFields::indexOf(double position) const
{
    // Written as a negation so that NaN is rejected too.
    if (!(position >= 1) || position > double(std::numeric_limits<qint32>::max())) {
        return std::nullopt;
    }
    // Clamping keeps sliced() within its bounds. In a 10-byte record, position 10 gives index 9,
    // while 11 and 500 both give 10, an empty slice.
    return qMin(qsizetype(position) - 1, record_.size());
}

std::optional<double> RecordFields::u8(double position) const
{
    const auto index = indexOf(position);
    if (!index) {
        return std::nullopt;
    }
    if (*index >= record_.size()) {
        if (missingByte_ == MissingByte::Fails) {
            throw DecodeError(QStringLiteral("byte %1 lies past the end of the %2-byte record")
                                  .arg(qint64(position))
                                  .arg(record_.size()));
        }
        // This 0 is a real value, so it overwrites a header field, unlike the nullopt of an absent
        // position.
        return 0.0;
    }
    return double(quint8(record_[*index]));
}

std::optional<double> RecordFields::u16(double position) const
{
    const auto index = indexOf(position);
    return index
        ? std::optional(double(SerialComm::Bytes2_To_Unsigned(QByteArrayView(record_).sliced(*index))))
        : std::nullopt;
}

std::optional<double> RecordFields::u32(double position) const
{
    const auto index = indexOf(position);
    return index ? std::optional(SerialComm::Bytes4_To_Unsigned(QByteArrayView(record_).sliced(*index)))
                 : std::nullopt;
}

std::optional<double> RecordFields::s32(double position) const
{
    const auto index = indexOf(position);
    return index ? std::optional(double(SerialComm::Bytes4_To_Signed(QByteArrayView(record_).sliced(*index))))
                 : std::nullopt;
}

std::optional<QByteArray> RecordFields::raw(double position, int length) const
{
    const auto index = indexOf(position);
    return index ? std::optional(record_.mid(*index, length)) : std::nullopt;
}

std::optional<QString> RecordFields::text(double position, int length) const
{
    const auto bytes = raw(position, length);
    return bytes ? std::optional(APIDeclares::To_Unicode(File_IO::Nul_To_Space_Bytes(*bytes))) : std::nullopt;
}

quint8 RecordFields::flags(double position) const
{
    // Only an absent position falls back to 0 here; a byte past the end still throws under
    // MissingByte::Fails.
    return quint8(u8(position).value_or(0));
}

qint64 RecordFields::required(double position, const char* field)
{
    // Checks the layout only, not whether the record is long enough.
    if (!(position >= 1)) {
        throw DecodeError(QStringLiteral("the layout has no position for the %1").arg(QLatin1String(field)));
    }
    return qint64(position);
}

qint16 toInt16Field(double value, const char* field)
{
    // The range is tested before the cast, because converting a double that does not fit is
    // undefined. NaN would pass both comparisons, hence isfinite. 32767 is accepted, 32768 and -1
    // throw, and 3.7 is cut to 3.
    if (!std::isfinite(value) || value < 0 || value > 32767) {
        throw DecodeError(
            QStringLiteral("%1 %2 does not fit the header").arg(QLatin1String(field)).arg(value));
    }
    return qint16(value);
}
