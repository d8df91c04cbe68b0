/*
 * Waits for the answer to a marker request and writes the four markers into the public header. It
 * must follow the trace decode, whose MeasDomain decides which of the two points in each group is
 * taken.
 */
#include "TraceDecoders.h"

#include <APIDeclares.h>
#include <BigEndianFields.h>
#include <ReplyWait.h>
#include <TraceStore.h>

namespace KorvCapture {

namespace {
constexpr int MarkerReplyLength = 25;
constexpr qint64 MarkerReplyLimitMs = 3200;
} // namespace

LinkResult Read_Marker_Reply(CommControl& comm)
{
    const ReplyWait wait {ReplyCount::AtLeast, MarkerReplyLength, MarkerReplyLimitMs};
    if (waitForReply(comm, wait, APIDeclares::GetTickCount()) != WaitEnd::CountReached) {
        return LINK_TIMEOUT;
    }
    const QByteArray reply = comm.input();
    // The last read ends at 1 + 6 * 3 + 4 + 2 = 25, so a shorter reply would be sliced beyond its
    // end.
    if (reply.size() < MarkerReplyLength) {
        return LINK_FAILED;
    }
    TraceHeader& h = Public_Trace_Header[0];
    qint16* on[4] = {&h.MarkerOn1, &h.MarkerOn2, &h.MarkerOn3, &h.MarkerOn4};
    qint16* points[4] = {&h.MarkerPoint1, &h.MarkerPoint2, &h.MarkerPoint3, &h.MarkerPoint4};
    // Each marker's six bytes: on byte, one byte not used, frequency point, distance point.
    const qsizetype pointOffset = h.MeasDomain == 0 ? 2 : 4;
    for (int k = 0; k < 4; ++k) {
        const qsizetype group = 1 + 6 * k;
        if (reply[group] != 0) {
            *on[k] = -1;
        }
        const float point = SerialComm::Bytes2_To_Unsigned(QByteArrayView(reply).sliced(group + pointOffset));
        // A larger value does not fit the qint16 field; markers handled before it keep their new
        // values.
        if (point > 32767) {
            return LINK_FAILED;
        }
        *points[k] = qint16(point);
    }
    return LINK_OK;
}

} // namespace KorvCapture
