#include "UploadPreparedRecord.h"

#include "UploadExchange.h"

#include <LinkCommand.h>

namespace KorvCapture {

bool Upload_Prepared_Record(CommControl& comm, const QByteArray& record)
{
    Set_Upload_Progress(75);
    const bool sent = Send_Upload_Bytes(char(CMD_UPLOAD_TRACE) + record);
    Set_Upload_Progress(90);
    if (!sent || Wait_Upload_Answer(comm, RecordAnswerLimitMs, true) != LINK_ACK) {
        Report_Unacknowledged_Record();
        return false;
    }
    Set_Upload_Progress(100);
    return true;
}

} // namespace KorvCapture
