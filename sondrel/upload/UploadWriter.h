#pragma once

#include "UploadFields.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// A record being built and the field writers its builders share. Every writer follows the
// field-write rule; a failure names the field (the record's member, or the text trace's key).
namespace DecodeMod {

class UploadWriter
{
public:
    explicit UploadWriter(qint32 Length);

    QByteArray take() { return std::move(buffer_); }
    QByteArray& buffer() { return buffer_; }

    void put(qint32 Pos, qint32 Width, QByteArrayView Bytes);
    void zeros(qint32 Pos, qint32 Count);
    // A code of the vocabulary, or a byte field of the record, as one byte.
    void code(qint32 Pos, quint8 Code);
    // One byte per character, at most Width.
    void chars(qint32 Pos, qint32 Width, const QString& Text);
    // Positions 1-2: the buffer's length.
    void length();
    void header(const sondrel::PlotRecordHeader& Header);

    void single(qint32 Pos, const char* Field, float Value, double Scale = 1, qint32 Add = 0);
    void whole32(qint32 Pos, const char* Field, qint32 Value, double Scale = 1, qint32 Add = 0);
    void int16(qint32 Pos, qint16 Value);
    void scaled16(qint32 Pos, const char* Field, double Value, double Scale = 1, qint32 Add = 0);
    void byte(qint32 Pos, const char* Field, double Value);

    // Runs a write whose failure is told with the field's name ahead.
    template<typename Write> void named(const QString& Field, Write write)
    {
        try {
            write();
        } catch (const UploadFailure& failure) {
            throw UploadFailure {Field + u' ' + failure.reason};
        }
    }

private:
    QByteArray buffer_;
};

// Fields from the keys of a text trace file; the file must exist.
class TextUploadWriter : public UploadWriter
{
public:
    TextUploadWriter(qint32 Length, const QString& Path);

    const QString& text() const { return text_; }
    QString value(const QString& Key) const;

    // The name field: the "Ref Number:" value as it stands over the blanks, or its base name over
    // 16 zero bytes.
    enum class Name
    {
        AsWritten,
        BaseName
    };
    // Length, kind, zeros at 4 to 7, date, time, name and "DataPoints:".
    void header(quint8 Kind, Name NameRule);

    void long32(qint32 Pos, const QString& Key, double Scale = 1, qint32 Add = 0);
    void int16(qint32 Pos, const QString& Key, double Scale = 1, qint32 Add = 0);
    void byte(qint32 Pos, const QString& Key);
    void chars(qint32 Pos, qint32 Width, const QString& Key);
    using UploadWriter::put;

private:
    QString text_;
};

// Fields copied from a record file as the instrument sent it; the file must exist.
class RawUploadWriter : public UploadWriter
{
public:
    RawUploadWriter(qint32 Length, const QString& Path);

    void copy(qint32 RecordPos, qint32 FilePos, qint16 Count);
    // Length, then record positions 3 to 43 from the file's 16 to 56.
    void header();

private:
    QFile file_;
};

// A failure of the build, naming what failed.
[[noreturn]] void FailUpload(const QString& Reason);

} // namespace DecodeMod
