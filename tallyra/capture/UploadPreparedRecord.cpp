/*
 * Sends a finished record behind the upload command and requires an acknowledgement from every
 * instrument family.
 */
#include "UploadPreparedRecord.h"

#include <LinkCommand.h>

namespace KorvCapture {

RecordUploadResult Upload_Prepared_Record(CommControl& comm, const QByteArray& record)
{
    Set_Upload_Progress(75);
    const bool sent = Send_Upload_Bytes(char(CMD_UPLOAD_TRACE) + record);
    Set_Upload_Progress(90);
    // A failed write skips the wait and counts as answer 0, the same as silence.
    const quint8 answer = sent ? Wait_Upload_Answer(comm, RecordAnswerLimitMs, true) : 0;
    if (answer != LINK_ACK) {
        return Report_Unacknowledged_Record();
    }
    Set_Upload_Progress(100);
    return RecordUploadResult::Done;
}

} // namespace KorvCapture
