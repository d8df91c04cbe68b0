/*
 * Encodes numbers and text into the fixed-width fields of a blank-filled upload record and places
 * them by 1-based position. A numeric encoder takes the value as a Decimal or a single, lets a
 * WireField scale, add, round and range-check it, and hands the whole number to the 16-bit, 32-bit
 * or one-byte packer. The text encoders first pick the number out of the trace text, and keyed
 * puts its label ahead of a failure. PutField then copies the bytes into a buffer whose size stays
 * fixed. A value out of range ends in an UploadFailure exception, so callers get no partial field
 * back.
 */
#include "UploadFields.h"

#include "BigEndianEncoders.h"
#include "Codepage.h"
#include "Numbers.h"
#include "TextFields.h"
#include "WireField.h"

#include <QLatin1StringView>

#include <algorithm>
#include <cmath>

namespace DecodeMod {
namespace uploadfields {

constexpr qint32 NameWidth = 16;
constexpr qint32 MaxBufferLength = 32767;

using ScaledDecimal::Decimal;
using ScaledDecimal::WireField;

// The whole numbers a record's field holds, and how a refusal names it.
struct FieldWidth
{
    qint64 least;
    qint64 most;
    const char* name;
};

// A multi-byte field takes the signed and the unsigned range alike: the instrument reads it as
// the one or the other.
constexpr FieldWidth Bits16 {ScaledDecimal::LeastSigned16, ScaledDecimal::MostUnsigned16, "16 bits"};
constexpr FieldWidth Bits32 {ScaledDecimal::LeastSigned32, ScaledDecimal::MostUnsigned32, "32 bits"};
constexpr FieldWidth OneByte {0, ScaledDecimal::MostUnsigned8, "one byte"};

QString numberOf(double value)
{
    return text::numberText(value);
}

// Value x Scale + Add, rounded to the nearest whole number with halves to even.
WireField fieldOf(const FieldWidth& width, double scale, qint32 add)
{
    // The scale goes in as a whole number, so a fraction in it would be dropped; the range applies
    // to the result after scaling and adding.
    return {qint64(scale), ScaledDecimal::Rounding::NearestEven, width.least, width.most, add};
}

// The whole number the field takes, or the failure naming what did not fit.
qint64 fitted(std::optional<qint64> taken, double shown, double scale, qint32 add, const FieldWidth& width)
{
    // The double arithmetic here serves the message alone; the bytes come from the exact result in
    // taken.
    if (!taken)
        throw UploadFailure {
            numberOf(shown * scale + add) + QStringLiteral(" does not fit ") + QLatin1StringView(width.name)};
    return *taken;
}

// From the value's exact decimal.
qint64 scaled(const Decimal& value, double shown, double scale, qint32 add, const FieldWidth& width)
{
    return fitted(fieldOf(width, scale, add).taken(value), shown, scale, add, width);
}

qint64 scaled16(const Decimal& value, double shown, double scale, qint32 add)
{
    return scaled(value, shown, scale, add, Bits16);
}

qint64 scaled32(const Decimal& value, double shown, double scale, qint32 add)
{
    return scaled(value, shown, scale, add, Bits32);
}

QByteArray byte(const Decimal& value, double shown)
{
    return QByteArray(1, char(quint8(scaled(value, shown, 1, 0, OneByte))));
}

// A negative number becomes its two's complement before the unsigned packer sees it: -2 goes as
// 65534, bytes FF FE. Numbers from 32768 to 65535 pass through unchanged.
QByteArray bytes16(qint64 n)
{
    return KorvCapture::Unsigned_To_2Bytes(Decimal::of(n < 0 ? n + 65536 : n));
}

QByteArray bytes32(qint64 n)
{
    return KorvCapture::Signed_To_4Bytes(Decimal::of(n));
}

// The number a text field holds, exactly as written.
Decimal writtenDecimal(const QString& field)
{
    // Text that yields no decimal gives a default Decimal here, not a failure.
    return Decimal::fromText(text::readNumberText(field)).value_or(Decimal {});
}

QString source(const QString& text, const QString& label)
{
    // An empty label means the text is itself the number, as with the values of a point list.
    return label.isEmpty() ? text : GetTextValue(text, label);
}

// The failure of a text field names its key.
template<typename Encode> QByteArray keyed(const QString& label, Encode encode)
{
    try {
        return encode();
    } catch (const UploadFailure& failure) {
        // Without a label the failure goes on unchanged, so a caller that knows a better name can
        // add it once.
        if (label.isEmpty())
            throw;
        throw UploadFailure {label + u' ' + failure.reason};
    }
}

} // namespace uploadfields

QByteArray NewRecordBuffer(qint32 Length)
{
    return QByteArray(Length, ' ');
}

void PutField(QByteArray& Buffer, qint32 Pos, qint32 Width, QByteArrayView Bytes)
{
    if (Pos < 1 || Pos > Buffer.size())
        throw UploadFailure {
            QStringLiteral("position %1 lies past the record's %2 bytes").arg(Pos).arg(Buffer.size())};
    // The smallest of field width, bytes given and room left wins. Two bytes put at 197 of a
    // 197-byte buffer have room for 1, so the second is dropped. Fewer bytes than Width leave the
    // rest of the field as it was.
    const qsizetype count = std::min({qsizetype(Width), Bytes.size(), Buffer.size() - Pos + 1});
    for (qsizetype i = 0; i < count; ++i)
        Buffer[Pos - 1 + i] = Bytes[i];
}

QByteArray IntToBytes(qint16 Value)
{
    return uploadfields::bytes16(Value);
}

QByteArray ScaledIntBytes(double Value, double Scale, qint32 Add)
{
    using namespace uploadfields;
    return bytes16(scaled16(Decimal::of(Value), Value, Scale, Add));
}

QByteArray TextToIntBytes(const QString& Text, const QString& Label, double Scale, qint32 Add)
{
    using namespace uploadfields;
    // The lookup runs inside the lambda too, so an UploadFailure from any step of it carries the
    // label.
    return keyed(Label, [&] {
        const QString field = source(Text, Label);
        return bytes16(scaled16(writtenDecimal(field), text::readNumber(field), Scale, Add));
    });
}

QByteArray SingleToBytes(float Value, double Scale, qint32 Add)
{
    using namespace uploadfields;
    // Calls fitted directly because a float has its own conversion, takenSingle; going through
    // scaled would need a Decimal first.
    return bytes32(fitted(fieldOf(Bits32, Scale, Add).takenSingle(Value), double(Value), Scale, Add, Bits32));
}

QByteArray LongToBytes(qint32 Value, double Scale, qint32 Add)
{
    using namespace uploadfields;
    return bytes32(scaled32(Decimal::of(Value), double(Value), Scale, Add));
}

QByteArray TextToLongBytes(const QString& Text, const QString& Label, double Scale, qint32 Add)
{
    using namespace uploadfields;
    // The text's own digits, scaled exactly: a 32-bit float keeps about seven of them, so 4294.96729
    // MHz would go as 4294.9673 and no longer fit the 2^32 - 1 Hz that its digits do.
    return keyed(Label, [&] {
        const QString field = source(Text, Label);
        return bytes32(scaled32(writtenDecimal(field), text::readNumber(field), Scale, Add));
    });
}

QByteArray ValueToByte(double Value)
{
    using namespace uploadfields;
    return byte(Decimal::of(Value), Value);
}

QByteArray TextToByte(const QString& Text, const QString& Label)
{
    using namespace uploadfields;
    return keyed(Label, [&] {
        const QString field = source(Text, Label);
        return byte(writtenDecimal(field), text::readNumber(field));
    });
}

void PutRecordHeader(QByteArray& Buffer, const sondrel::PlotRecordHeader& Header)
{
    using namespace uploadfields;
    // Must come before the cast to qint16 below: 40000 bytes would otherwise be written as a
    // length of -25536.
    if (Buffer.size() > MaxBufferLength)
        throw UploadFailure {
            QStringLiteral("a record of %1 bytes is longer than its length field holds").arg(Buffer.size())};
    // NULs go before the cut, so they do not use up any of the 16 characters.
    const QByteArray name = text::toCp1252(TrimNulls(Header.RefName).left(NameWidth));
    PutField(Buffer, 1, 2, IntToBytes(qint16(Buffer.size())));
    PutField(Buffer, 3, 1, QByteArray(1, char(Header.Kind)));
    // The zeros must go in before the date, time and name, which overwrite 8 to 41. Positions 4 to
    // 7 stay zero, and a name shorter than 16 ends in zeros instead of the buffer's blanks.
    PutField(Buffer, 4, 38, QByteArray(38, '\0'));
    PutField(Buffer, 8, 10, text::toCp1252(Header.Date));
    PutField(Buffer, 18, 8, text::toCp1252(Header.Time));
    PutField(Buffer, 26, NameWidth, name);
    PutField(Buffer, 42, 2, IntToBytes(Header.DataPoints));
}

void CopyFileBytes(QFile& File, QByteArray& Buffer, qint32 RecordPos, qint32 FilePos, qint16 Count)
{
    QByteArray bytes;
    // A failed seek leaves bytes empty, and the resize below turns that into Count zeros, so a
    // short file is no failure. FilePos counts from 1, seek from 0.
    if (File.seek(FilePos - 1))
        bytes = File.read(Count);
    bytes.resize(Count, '\0');
    PutField(Buffer, RecordPos, Count, bytes);
}

QString ReadWholeFile(const QString& Path)
{
    QFile file(Path);
    // Checked ahead of open so that a missing file gives an empty text, while one that exists but
    // will not open fails.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw UploadFailure {Path + QStringLiteral(" cannot be read: ") + file.errorString()};
    return text::fromCp1252(file.readAll());
}

} // namespace DecodeMod
