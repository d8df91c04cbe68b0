#include "UploadPreparedRecord.h"

#include <CaptureState.h>
#include <LinkCommand.h>
#include <ProgressDialogAccess.h>
#include <frmInProgress.h>

namespace KorvCapture {

RecordUploadResult Upload_Prepared_Record(CommControl& comm, const QByteArray& record)
{
    Set_Upload_Progress(75);
    quint8 answer = 0;
    {
        // The trace's only record: once it is answered nothing is left to send.
        const AbortQuestionHold wholeRecord(App_Main::InProgress(), RecordsAfter::None);
        const bool sent = Send_Upload_Bytes(char(CMD_UPLOAD_TRACE) + record);
        Set_Upload_Progress(90);
        answer = sent ? Wait_Upload_Answer(comm, RecordAnswerLimitMs, true) : 0;
    }
    if (Capture_Abort_Requested()) {
        return RecordUploadResult::Aborted;
    }
    if (answer != LINK_ACK) {
        return Report_Unacknowledged_Record();
    }
    Set_Upload_Progress(100);
    return RecordUploadResult::Done;
}

} // namespace KorvCapture
