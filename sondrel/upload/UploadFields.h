#pragma once

#include "PlotState.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QtGlobal>

// The record buffer of the upload records and the big-endian encoders the builders write it
// with. A value that does not fit its field is never cut or wrapped into something else: the
// encoder raises UploadFailure, which ends the whole build. Builders catch it at their entry;
// it never leaves the library.
namespace DecodeMod {

// Why a build gave no record: the field and its value.
struct UploadFailure
{
    QString reason;
};

// A new record: Length blanks.
QByteArray NewRecordBuffer(qint32 Length);

// Writes Bytes at the 1-based Pos over at most Width bytes, never lengthening the buffer: bytes
// past the end are dropped; a Pos past the end fails.
void PutField(QByteArray& Buffer, qint32 Pos, qint32 Width, QByteArrayView Bytes);

// The 16-bit two's complement, high byte first.
QByteArray IntToBytes(qint16 Value);
// round(Value x Scale + Add), halves to even, into 16 bits: -32768 to 65535 fit (the high half
// for the unsigned fields), anything else fails.
QByteArray ScaledIntBytes(double Value, double Scale, qint32 Add);
// The same of a number read from the text (the value of Label in Text when Label is not "").
QByteArray TextToIntBytes(const QString& Text, const QString& Label, double Scale, qint32 Add);

// round(Value x Scale + Add) into 32 bits: -2147483648 to 4294967295 fit, anything else fails. A
// single goes as its shortest decimal, or as its own value where only that fits.
QByteArray SingleToBytes(float Value, double Scale, qint32 Add);
QByteArray LongToBytes(qint32 Value, double Scale, qint32 Add);
// The same of the number read from the text, exactly as its digits spell it.
QByteArray TextToLongBytes(const QString& Text, const QString& Label, double Scale, qint32 Add);

// One byte of 0 to 255; anything else fails.
QByteArray ValueToByte(double Value);
// The number read from the text, rounded halves to even, as one byte.
QByteArray TextToByte(const QString& Text, const QString& Label);

// Positions 1 to 43 from the header: the buffer's length, the kind, zeros over 4 to 41, the date,
// the time, the name without NULs and cut to 16, the number of points. A buffer longer than
// 32767 bytes fails.
void PutRecordHeader(QByteArray& Buffer, const sondrel::PlotRecordHeader& Header);

// Count bytes of File from its 1-based FilePos into the buffer at RecordPos; bytes past the
// file's end read as zero.
void CopyFileBytes(QFile& File, QByteArray& Buffer, qint32 RecordPos, qint32 FilePos, qint16 Count);

// The whole file, one character per byte; "" for an empty file or one that does not exist. A
// file that exists but cannot be read fails.
QString ReadWholeFile(const QString& Path);

} // namespace DecodeMod
