/*
 * Builds one upload record in a buffer sized at construction, through writers that encode a value
 * and put it at a 1-based position. The base class takes values from memory, TextUploadWriter
 * looks them up by key in a trace text loaded once, and RawUploadWriter copies byte ranges from a
 * file it holds open. Failures travel as UploadFailure, with the field or key put in front where a
 * value may not fit. A builder writes its header and fields, then moves the buffer out with take,
 * after which the writer has no record left.
 */
#include "UploadWriter.h"

#include "Codepage.h"
#include "RecordReaders.h"
#include "TextFields.h"

namespace DecodeMod {

void FailUpload(const QString& Reason)
{
    throw UploadFailure {Reason};
}

UploadWriter::UploadWriter(qint32 Length)
    : buffer_(NewRecordBuffer(Length))
{
}

void UploadWriter::put(qint32 Pos, qint32 Width, QByteArrayView Bytes)
{
    PutField(buffer_, Pos, Width, Bytes);
}

void UploadWriter::zeros(qint32 Pos, qint32 Count)
{
    put(Pos, Count, QByteArray(Count, '\0'));
}

void UploadWriter::code(qint32 Pos, quint8 Code)
{
    put(Pos, 1, QByteArray(1, char(Code)));
}

void UploadWriter::chars(qint32 Pos, qint32 Width, const QString& Text)
{
    put(Pos, Width, text::toCp1252(Text));
}

void UploadWriter::length()
{
    // Taken from the buffer, whose size the field writers leave alone, so it can be written before
    // the other fields.
    put(1, 2, IntToBytes(qint16(buffer_.size())));
}

void UploadWriter::header(const sondrel::PlotRecordHeader& Header)
{
    PutRecordHeader(buffer_, Header);
}

void UploadWriter::single(qint32 Pos, const char* Field, float Value, double Scale, qint32 Add)
{
    // Encoding happens inside the lambda, so a value that does not fit is reported with the
    // field's name ahead.
    named(QLatin1StringView(Field), [&] { put(Pos, 4, SingleToBytes(Value, Scale, Add)); });
}

void UploadWriter::whole32(qint32 Pos, const char* Field, qint32 Value, double Scale, qint32 Add)
{
    named(QLatin1StringView(Field), [&] { put(Pos, 4, LongToBytes(Value, Scale, Add)); });
}

void UploadWriter::int16(qint32 Pos, qint16 Value)
{
    // Needs no field name for a range failure, since every qint16 fits two bytes.
    put(Pos, 2, IntToBytes(Value));
}

void UploadWriter::scaled16(qint32 Pos, const char* Field, double Value, double Scale, qint32 Add)
{
    named(QLatin1StringView(Field), [&] { put(Pos, 2, ScaledIntBytes(Value, Scale, Add)); });
}

void UploadWriter::byte(qint32 Pos, const char* Field, double Value)
{
    named(QLatin1StringView(Field), [&] { put(Pos, 1, ValueToByte(Value)); });
}

TextUploadWriter::TextUploadWriter(qint32 Length, const QString& Path)
    : UploadWriter(Length)
{
    // ReadWholeFile returns an empty text for a missing file, which would pass as a trace without
    // values, so absence is refused first.
    if (!QFile::exists(Path))
        FailUpload(Path + QStringLiteral(" does not exist"));
    text_ = ReadWholeFile(Path);
}

QString TextUploadWriter::value(const QString& Key) const
{
    return GetTextValue(text_, Key);
}

void TextUploadWriter::header(quint8 Kind, Name NameRule)
{
    length();
    code(3, Kind);
    zeros(4, 4);
    // The base version is named because this class's own chars takes a key to look up, not the
    // text to write.
    UploadWriter::chars(8, 10, value(QStringLiteral("Date:")));
    UploadWriter::chars(18, 8, value(QStringLiteral("Time:")));
    const QString name = value(QStringLiteral("Ref Number:"));
    if (NameRule == Name::BaseName) {
        // Clears the blanks first, so a base name shorter than 16 is followed by zeros; the other
        // branch leaves blanks after it.
        zeros(26, 16);
        UploadWriter::chars(26, 16, ChartMod::BaseFileName(name));
    } else {
        UploadWriter::chars(26, 16, name);
    }
    int16(42, QStringLiteral("DataPoints:"));
}

void TextUploadWriter::long32(qint32 Pos, const QString& Key, double Scale, qint32 Add)
{
    // TextToLongBytes already puts the key ahead of a range failure; wrapping this in named would
    // show it twice.
    put(Pos, 4, TextToLongBytes(text_, Key, Scale, Add));
}

void TextUploadWriter::int16(qint32 Pos, const QString& Key, double Scale, qint32 Add)
{
    put(Pos, 2, TextToIntBytes(text_, Key, Scale, Add));
}

void TextUploadWriter::byte(qint32 Pos, const QString& Key)
{
    put(Pos, 1, TextToByte(text_, Key));
}

void TextUploadWriter::chars(qint32 Pos, qint32 Width, const QString& Key)
{
    UploadWriter::chars(Pos, Width, value(Key));
}

RawUploadWriter::RawUploadWriter(qint32 Length, const QString& Path)
    : UploadWriter(Length)
    , file_(Path)
{
    if (!file_.open(QIODevice::ReadOnly))
        FailUpload(Path + QStringLiteral(" cannot be read: ") + file_.errorString());
}

void RawUploadWriter::copy(qint32 RecordPos, qint32 FilePos, qint16 Count)
{
    CopyFileBytes(file_, buffer(), RecordPos, FilePos, Count);
}

void RawUploadWriter::header()
{
    length();
    // File positions run 13 ahead of the record's here: 16 goes to 3, and the last copy takes 55
    // and 56 to 42 and 43.
    copy(3, 16, 1);
    copy(4, 17, 4);
    copy(8, 21, 10);
    copy(18, 31, 8);
    copy(26, 39, 16);
    copy(42, 55, 2);
}

} // namespace DecodeMod
