#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <TraceHeader.h>

// The 43 bytes every upload record starts with, and what the record kinds share around it:
// the trace-name filling, the command byte and the two ways of comparing firmware.
namespace KorvCapture {

enum class UploadRecordKind
{
    CableAntenna,
    Spectrum,
    Rssi
};

// The whole 10-character firmware text against a literal, in character-code order.
bool Firmware_Text_At_Least(const TraceHeader& trace, QStringView literal);

// Families 17, 22, 23, 25, 26, 30, 31, and 19 above firmware 1.58: the spectrum record's
// extended layout, and the newer command byte for spectrum and RSSI records.
bool In_Extended_Set(const TraceHeader& trace);

// A C/I measurement of the extended set with a linked trace goes out as two records.
bool Uploads_As_Pair(const TraceHeader& trace);

// CMD_UPLOAD_TRACE or CMD_UPLOAD_TRACE_LEGACY, by the trace's family and firmware.
quint8 Upload_Command_Byte(UploadRecordKind kind, const TraceHeader& trace);

// 16 bytes: cut, or filled with NULs (newer families) or blanks; blank-filled names have their
// NULs blanked as well.
QByteArray Upload_Trace_Name(UploadRecordKind kind, qint16 traceFamily, const QString& name);

// "mm/dd/yyyy" and "hh:mm:ss" (24-hour); a text that does not read as a date or time is sent
// as blanks of the field's width. The date reads in the instrument's forms and in every form a
// graph window stores.
QByteArray Upload_Stamp_Date(QStringView stampDate);
QByteArray Upload_Stamp_Time(QStringView stampTime);

// Length word, mode byte, four zeros, date, time, the name and the trace's point count.
QByteArray UpLoadRecordHeader(UploadRecordKind kind, quint16 lengthWord, quint8 modeByte,
    const TraceHeader& trace, const QString& name);

} // namespace KorvCapture
