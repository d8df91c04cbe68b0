#include "UploadRecordBytes.h"

#include <APIDeclares.h>
#include <BigEndianFields.h>
#include <ScaledDecimal.h>
#include <cmath>

void UploadRecordBytes::u8(double value)
{
    if (!std::isfinite(value)) {
        fail();
        bytes_.append('\0');
        return;
    }
    const qint64 whole = ScaledDecimal::nearestEven(value);
    if (whole < 0 || whole > 255) {
        fail();
    }
    bytes_.append(char(quint8(whole)));
}

void UploadRecordBytes::u16(double value)
{
    bytes_.append(KorvCapture::Unsigned_To_2Bytes(value));
}

void UploadRecordBytes::u32(double value)
{
    bytes_.append(KorvCapture::Unsigned_To_4Bytes(value));
}

void UploadRecordBytes::s32(double value)
{
    bytes_.append(KorvCapture::Signed_To_4Bytes(value));
}

void UploadRecordBytes::text(QStringView text, int width)
{
    QByteArray field = APIDeclares::To_Ansi(text.left(width));
    field.append(width - field.size(), ' ');
    bytes_.append(field);
}
