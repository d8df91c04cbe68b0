/*
 * Sends the trace in element 0 of the public store as one or two RSSI records, then waits for a
 * single answer. Both records carry the readings of element 0; the second differs in its name,
 * taken from element 1's sub-title.
 */
#include "UploadRssiRecord.h"

#include "RssiUploadRecord.h"
#include "UploadRecordHeader.h"

#include <LinkCommand.h>
#include <TraceStore.h>

namespace KorvCapture {

namespace {

// The record is named after the sub-title given, which becomes the trace's designator too.
bool sendRecord(CommControl& comm, const QString& subTitle)
{
    TraceHeader& trace = Public_Trace_Header[0];
    trace.Designator = subTitle;
    Show_Upload_Progress(trace.Designator, true);
    const std::optional<QByteArray> record = RSSI_Upload_Record(trace, trace.Designator,
        std::span<const double>(Public_Trace_Mag[0], TracePoints), Public_GPS_Lat_Offset,
        Public_GPS_Lon_Offset);
    // The record is built before anything goes out, so one that cannot be built sends no command
    // byte either.
    if (!record) {
        return false;
    }
    Set_Upload_Progress(20);
    comm.input();
    const char command = char(Upload_Command_Byte(UploadRecordKind::Rssi, trace));
    return Send_Upload_Bytes(command + *record);
}

} // namespace

RecordUploadResult Upload_RSSI_Record(CommControl& comm, qint16 family)
{
    const TraceHeader& trace = Public_Trace_Header[0];
    // The pair goes out back to back and is answered once.
    if (!sendRecord(comm, trace.SubTitle)) {
        return RecordUploadResult::Failed;
    }
    // A failure here comes after the first record has gone out, and returns without waiting for
    // its answer.
    if (Uploads_As_Pair(trace) && !sendRecord(comm, Public_Trace_Header[1].SubTitle)) {
        return RecordUploadResult::Failed;
    }
    Set_Upload_Progress(90);
    const quint8 answer = Wait_Upload_Answer(comm, RecordAnswerLimitMs, false);
    // For families whose answer is not examined, the upload ends as Done whatever came back.
    if (Upload_Answer_Examined(family, trace.InstrumentFamily) && answer != LINK_ACK) {
        return Report_Unacknowledged_Record();
    }
    Set_Upload_Progress(100);
    return RecordUploadResult::Done;
}

} // namespace KorvCapture
