#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <CommControl.h>
#include <PacedWriter.h>

// The steps every upload record shares: the progress window, the write, the wait for the
// instrument's answer and what a missing acknowledgement does.
namespace KorvCapture {

// How a record upload ended.
enum class RecordUploadResult
{
    Done, // sent, and acknowledged where the answer is looked at
    NotAcknowledged, // the instrument did not acknowledge; said, and the transfer is ended
    Failed, // the record could not be built or written: nothing more of it was sent
};

// "Plot Upload", "Uploading plot <name> to Handheld Product...", the bar at 0 (its range 0 to
// 100 when asked), shown without blocking.
void Show_Upload_Progress(const QString& name, bool setRange);
void Set_Upload_Progress(int value);
void Set_Upload_Progress_Range(int minimum, int maximum);

// Writes the bytes through the open port; false when they could not go out.
bool Send_Upload_Bytes(const QByteArray& bytes);
// The same for a record whose stretches show on the progress dialog as they go out.
bool Send_Upload_Bytes(const QList<pacedwrite::Stretch>& record);

// Waits until a byte is waiting or more than limitMs have passed, with the bar following the
// elapsed share of the limit when asked; then reads everything waiting. The first byte, 0 when
// nothing came.
quint8 Wait_Upload_Answer(CommControl& comm, qint64 limitMs, bool barFollowsWait);

// How long the instrument may take to acknowledge a spectrum, RSSI or prepared record.
inline constexpr qint64 RecordAnswerLimitMs = 25000;

// The instruments whose answer to a record is looked at: families 12, 17, 19, 22 and 23, and
// any instrument for a trace of family 30 or 31.
bool Upload_Answer_Examined(qint16 instrumentFamily, qint16 traceFamily);

// An answer that is not the acknowledgement: "Error in Communication", the upload's only
// message about its end.
RecordUploadResult Report_Unacknowledged_Record();

} // namespace KorvCapture
