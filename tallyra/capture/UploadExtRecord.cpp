/*
 * Uploads public trace 0 as a spectrum record when its mode is 9 and as a cable-and-antenna record
 * otherwise. Both paths show progress, build the record, put the command byte in front, write it
 * and wait for one answer. A record that cannot be built or written ends as Failed before any
 * wait. The answer decides the result only for the families that Upload_Answer_Examined accepts;
 * for others the wait still runs, but its outcome is ignored.
 */
#include "UploadExtRecord.h"

#include "CaUploadRecord.h"
#include "SaUploadRecord.h"
#include "UploadRecordHeader.h"

#include <LinkCommand.h>
#include <RequestSenders.h>
#include <TraceStore.h>

namespace KorvCapture {

namespace {

constexpr qint16 SpectrumMode = 9;
constexpr qint64 CableAnswerLimitMs = 5000;
constexpr qint16 MeasurementOn = -1;

// The span covers the full array, not just the points in use, so the record builders must take the
// count from the header.
std::span<const double> pointsOf(double (&trace)[TracePoints])
{
    return std::span<const double>(trace, TracePoints);
}

bool sendSpectrumRecord(const TraceHeader& trace, SaRecordRole role, const SaCaptureValues& captured)
{
    // Both roles receive both headers; the role selects only the subtitle shown here and which
    // trace supplies the magnitudes, 0 for the first record and 1 for the second.
    const TraceHeader& linked = Public_Trace_Header[1];
    Show_Upload_Progress(role == SaRecordRole::Second ? linked.SubTitle : trace.SubTitle, true);
    const int points = role == SaRecordRole::Second ? 1 : 0;
    const std::optional<QByteArray> record
        = SA_Upload_Record(trace, linked, pointsOf(Public_Trace_Mag[points]), role, captured);
    if (!record) {
        return false;
    }
    Set_Upload_Progress(75);
    const char command = char(Upload_Command_Byte(UploadRecordKind::Spectrum, trace));
    return Send_Upload_Bytes(command + *record);
}

RecordUploadResult uploadSpectrum(CommControl& comm, qint16 family)
{
    const TraceHeader& trace = Public_Trace_Header[0];
    // The captured values are taken once, so both records of a pair are built from the same set.
    const SaCaptureValues captured = SA_Capture_Values(trace);
    const bool examined = Upload_Answer_Examined(family, trace.InstrumentFamily);
    // The pair goes out back to back and is answered once.
    if (!sendSpectrumRecord(trace, SaRecordRole::First, captured)) {
        return RecordUploadResult::Failed;
    }
    // The second record is built only after the first has gone out, so a failure here leaves the
    // instrument with half a pair.
    if (Uploads_As_Pair(trace) && !sendSpectrumRecord(trace, SaRecordRole::Second, captured)) {
        return RecordUploadResult::Failed;
    }
    Set_Upload_Progress(90);
    const quint8 answer = Wait_Upload_Answer(comm, RecordAnswerLimitMs, true);
    if (examined) {
        if (answer != LINK_ACK) {
            return Report_Unacknowledged_Record();
        }
        // The extra setups follow only an examined and acknowledged record, channel power before
        // ACPR; both are sent when both measurements are on.
        if (trace.ChanPwrOn == MeasurementOn) {
            SerialComm::Put_Extra_Setup_B(comm, 1);
        }
        if (trace.AcprOn == MeasurementOn) {
            SerialComm::Put_Extra_Setup_A(comm, 1);
        }
    }
    Set_Upload_Progress(100);
    return RecordUploadResult::Done;
}

// The fixed part and the points, one write: the bar counts the points as they go out.
QList<pacedwrite::Stretch> pointsGoingOut(
    const TraceHeader& trace, const QByteArray& fixedPart, const QList<QByteArray>& points)
{
    // Point indices start at 0, so 130 points give the bar a range of 0 to 129. The range is set
    // as the fixed part ends, before the first point moves the bar, which is why the progress
    // window was shown without one.
    const int lastPoint = trace.NumPoints - 1;
    QList<pacedwrite::Stretch> stretches {
        {.bytes = fixedPart, .ends = [lastPoint] { Set_Upload_Progress_Range(0, lastPoint); }}};
    for (qsizetype i = 0; i < points.size(); ++i) {
        // The index is captured by value because the callback runs during the write, after this
        // loop has ended.
        stretches.append({.bytes = points[i], .ends = [i] { Set_Upload_Progress(int(i)); }});
    }
    return stretches;
}

RecordUploadResult uploadCableAntenna(CommControl& comm, qint16 family)
{
    const TraceHeader& trace = Public_Trace_Header[0];
    Show_Upload_Progress(trace.SubTitle, false);
    const std::optional<CaUploadRecord> record
        = CA_Upload_Record(trace, pointsOf(Public_Trace_Mag[0]), pointsOf(Public_Trace_Phase[0]));
    if (!record) {
        return RecordUploadResult::Failed;
    }
    const char command = char(Upload_Command_Byte(UploadRecordKind::CableAntenna, trace));
    // The fixed part and the points are one record, answered once; nothing follows it.
    if (!Send_Upload_Bytes(pointsGoingOut(trace, command + record->fixedPart, record->points))) {
        return RecordUploadResult::Failed;
    }
    // Examined as the spectrum record's answer is, so that a record the instrument did not
    // take is never reported as uploaded.
    const quint8 answer = Wait_Upload_Answer(comm, CableAnswerLimitMs, false);
    // The wait comes first for every family, so an answer is taken off the line even where it is
    // not examined.
    if (Upload_Answer_Examined(family, trace.InstrumentFamily) && answer != LINK_ACK) {
        return Report_Unacknowledged_Record();
    }
    return RecordUploadResult::Done;
}

} // namespace

RecordUploadResult Upload_Ext_Record(CommControl& comm, qint16 family)
{
    if (Public_Trace_Header[0].MeasMode == SpectrumMode) {
        return uploadSpectrum(comm, family);
    }
    return uploadCableAntenna(comm, family);
}

} // namespace KorvCapture
