/*
 * Builds the fixed-width opening of an upload record and answers the shared questions about a
 * trace's family and firmware. UpLoadRecordHeader calls the date, time and name builders in the
 * order their fields lie in the record, and each returns its field at full width. A builder that
 * returned fewer bytes would shift every field after it. The family lists behind these answers are
 * repeated between functions, so a new family has to be placed in each list it belongs to.
 */
#include "UploadRecordHeader.h"

#include "CaptureDates.h"
#include "UploadFamilies.h"
#include "UploadRecordBytes.h"

#include <FirmwareVersion.h>
#include <LinkCommand.h>
#include <TraceDate.h>

namespace KorvCapture {

namespace {

constexpr int NameWidth = 16;
constexpr int DateWidth = 10;
constexpr int TimeWidth = 8;
constexpr double LastLegacyFirmware19 = 1.58;

// The families whose instruments take NUL-filled names in records of this kind.
bool nulFilledName(UploadRecordKind kind, qint16 family)
{
    // Families 16 and 24 take NUL filling for cable-antenna records alone; their spectrum and RSSI
    // names are blank-filled. Upload_Command_Byte makes the same exception.
    if (kind == UploadRecordKind::CableAntenna && Family_In(family, {16, 24})) {
        return true;
    }
    return Family_In(family, {17, 19, 22, 23, 25, 26, 30, 31});
}

} // namespace

bool Firmware_Text_At_Least(const TraceHeader& trace, QStringView literal)
{
    // Text order, not numeric order: "10.0" ranks below "2.0" because '1' sorts before '2'.
    return QStringView(trace.FirmwareVersion.text()).compare(literal) >= 0;
}

bool In_Extended_Set(const TraceHeader& trace)
{
    const qint16 family = trace.InstrumentFamily;
    if (family == 19) {
        // The comparison is strict, so a leading number of exactly 1.58 stays outside the set.
        return firmware::leadingNumber(trace.FirmwareVersion.text()) > LastLegacyFirmware19;
    }
    return Family_In(family, {17, 22, 23, 25, 26, 30, 31});
}

bool Uploads_As_Pair(const TraceHeader& trace)
{
    return In_Extended_Set(trace) && trace.CIMeasurement == 1.0 && trace.LinkedTraceNumber != 0;
}

quint8 Upload_Command_Byte(UploadRecordKind kind, const TraceHeader& trace)
{
    const bool newer = In_Extended_Set(trace)
        || (kind == UploadRecordKind::CableAntenna && Family_In(trace.InstrumentFamily, {16, 24}));
    return newer ? CMD_UPLOAD_TRACE : CMD_UPLOAD_TRACE_LEGACY;
}

QByteArray Upload_Trace_Name(UploadRecordKind kind, qint16 traceFamily, const QString& name)
{
    // Cutting first keeps the fill count from going negative: 5 characters get 11 of fill, 20 are
    // cut to 16 and get none.
    QString field = name.left(NameWidth);
    if (nulFilledName(kind, traceFamily)) {
        field.append(QString(NameWidth - field.size(), QChar(u'\0')));
    } else {
        field.append(QString(NameWidth - field.size(), QChar(u' ')));
        field.replace(QChar(u'\0'), QChar(u' '));
    }
    UploadRecordBytes bytes;
    bytes.text(field, NameWidth);
    return bytes.bytes();
}

QByteArray Upload_Stamp_Date(QStringView stampDate)
{
    // The instrument's own forms, else the forms a graph window stores once it has shown the
    // trace (the month's name in one of three orders).
    std::optional<QDate> date = Parse_Capture_Date(stampDate.trimmed());
    if (!date) {
        date = Read_Trace_Date(stampDate.toString());
    }
    UploadRecordBytes bytes;
    // An unread date passes an empty string, which is filled out to ten blanks.
    bytes.text(date ? date->toString(QStringLiteral("MM/dd/yyyy")) : QString(), DateWidth);
    return bytes.bytes();
}

QByteArray Upload_Stamp_Time(QStringView stampTime)
{
    const std::optional<QTime> time = Parse_Capture_Time(stampTime.trimmed());
    UploadRecordBytes bytes;
    bytes.text(time ? time->toString(QStringLiteral("HH:mm:ss")) : QString(), TimeWidth);
    return bytes.bytes();
}

QByteArray UpLoadRecordHeader(
    UploadRecordKind kind, quint16 lengthWord, quint8 modeByte, const TraceHeader& trace, const QString& name)
{
    // The fields add up as 2 + 1 + 4 + 10 + 8 + 16 + 2 = 43 bytes.
    UploadRecordBytes bytes;
    bytes.u16(lengthWord);
    bytes.u8(modeByte);
    bytes.zeros(4);
    bytes.raw(Upload_Stamp_Date(trace.StampDate.text()));
    bytes.raw(Upload_Stamp_Time(trace.StampTime.text()));
    bytes.raw(Upload_Trace_Name(kind, trace.InstrumentFamily, name));
    bytes.u16(trace.NumPoints);
    return bytes.bytes();
}

} // namespace KorvCapture
