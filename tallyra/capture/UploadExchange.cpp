/*
 * Carries the parts common to the record uploads: the progress window, the write to the open port
 * and the timed wait for an answer byte. A caller shows the progress, sends, waits, and then
 * compares the returned byte with the acknowledgement itself. The progress functions do nothing
 * when there is no progress window, so an upload does not depend on one.
 */
#include "UploadExchange.h"

#include "UploadFamilies.h"

#include <APIDeclares.h>
#include <BigEndianFields.h>
#include <Clock.h>
#include <LinkCommand.h>
#include <MessageBox.h>
#include <PortTransport.h>
#include <ProgressDialogAccess.h>
#include <cmath>
#include <frmInProgress.h>

namespace KorvCapture {

namespace {

constexpr qint64 PollIntervalMs = 1;
constexpr qint64 BarLimitMs = 25000;

} // namespace

void Show_Upload_Progress(const QString& name, bool setRange)
{
    frmInProgress* progress = App_Main::InProgress();
    if (progress == nullptr) {
        return;
    }
    progress->set_Title(QStringLiteral("Plot Upload"));
    progress->set_Label(QStringLiteral("Uploading plot <%1> to Handheld Product...").arg(name.trimmed()));
    if (setRange) {
        progress->set_prog_bar_range(0, 100);
    }
    progress->set_prog_bar_value(0);
    progress->show();
}

void Set_Upload_Progress(int value)
{
    if (frmInProgress* progress = App_Main::InProgress()) {
        progress->set_prog_bar_value(value);
    }
}

void Set_Upload_Progress_Range(int minimum, int maximum)
{
    if (frmInProgress* progress = App_Main::InProgress()) {
        progress->set_prog_bar_range(minimum, maximum);
    }
}

bool Send_Upload_Bytes(const QByteArray& bytes)
{
    // The port functions report success as 1; any other result counts as not sent.
    return SerialComm::Send_Bytes(Comm_Handle, bytes) == 1;
}

bool Send_Upload_Bytes(const QList<pacedwrite::Stretch>& record)
{
    return SerialComm::Send_Stretches(Comm_Handle, record) == 1;
}

quint8 Wait_Upload_Answer(CommControl& comm, qint64 limitMs, bool barFollowsWait)
{
    const qint64 start = APIDeclares::GetTickCount();
    for (;;) {
        // The pause comes before the first check, so even an answer already waiting costs one poll
        // interval.
        timing::clock().waitMs(PollIntervalMs);
        const qint64 elapsed = APIDeclares::GetTickCount() - start;
        if (barFollowsWait) {
            // The bar is scaled by BarLimitMs and assumes a range of 0 to 100: after 12500 ms it
            // stands at 50.
            Set_Upload_Progress(int(std::lround(double(elapsed) / BarLimitMs * 100)));
        }
        if (comm.inBufferCount() >= 1 || elapsed > limitMs) {
            break;
        }
    }
    // Taking the whole input also clears bytes behind the answer, so they are not mistaken for the
    // next one.
    return quint8(SerialComm::Bytes1_To_Unsigned(comm.input()));
}

bool Upload_Answer_Examined(qint16 instrumentFamily, qint16 traceFamily)
{
    return Family_In(instrumentFamily, {12, 17, 19, 22, 23}) || Family_In(traceFamily, {30, 31});
}

RecordUploadResult Report_Unacknowledged_Record()
{
    ui::MsgBox(QStringLiteral("Error in Communication"), ui::vbOKOnly);
    return RecordUploadResult::NotAcknowledged;
}

} // namespace KorvCapture
