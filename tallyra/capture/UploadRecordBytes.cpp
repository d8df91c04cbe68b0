/*
 * Appends fixed-width fields to an upload record in call order, so each call sets the position of
 * those after it.
 */
#include "UploadRecordBytes.h"

#include <APIDeclares.h>
#include <BigEndianFields.h>

void UploadRecordBytes::u8(const Decimal& value)
{
    // Halves round to the even neighbour, 2.5 to 2 and 3.5 to 4; a result outside 0 to 255 calls
    // fail().
    const std::optional<qint64> whole = value.whole(ScaledDecimal::Rounding::NearestEven);
    if (!whole || *whole < 0 || *whole > 255) {
        fail();
    }
    bytes_.append(char(quint8(whole.value_or(0))));
}

void UploadRecordBytes::u16(const Decimal& value)
{
    bytes_.append(KorvCapture::Unsigned_To_2Bytes(value));
}

void UploadRecordBytes::u32(const Decimal& value)
{
    bytes_.append(KorvCapture::Unsigned_To_4Bytes(value));
}

void UploadRecordBytes::s32(const Decimal& value)
{
    bytes_.append(KorvCapture::Signed_To_4Bytes(value));
}

void UploadRecordBytes::text(QStringView text, int width)
{
    QByteArray field = APIDeclares::To_Ansi(text.left(width));
    // Short text is padded with spaces to keep later fields in place: "AB" at width 4 gains two.
    field.append(width - field.size(), ' ');
    bytes_.append(field);
}
