#include "TraceReplies.h"

#include "CaptureGlobals.h"

#include <APIDeclares.h>
#include <BigEndianFields.h>
#include <CaptureState.h>
#include <ProgressDialogAccess.h>
#include <ReplyWait.h>
#include <array>
#include <frmInProgress.h>
#include <optional>
#include <utility>

namespace {

constexpr int FrameStartBytes = 11;
constexpr int NoTraceFrameSize = 11;
constexpr int LargestReply = 32767;
constexpr qint64 StringFirstPartMs = 3200;
constexpr qint64 BytesFirstPartMs = 4800;
constexpr qint64 RestMs = 7000;
constexpr int SettleMs = 1000;
constexpr int BytesSettleMs = 400;
// The string readers accept a reply that stays three bytes short.
constexpr int ShortTolerance = 3;

WaitEnd waitForFirstPart(CommControl& comm, qint64 limitMs)
{
    return waitForReply(comm, {ReplyCount::AtLeast, FrameStartBytes, limitMs}, APIDeclares::GetTickCount());
}

WaitEnd waitForRest(CommControl& comm, int bytes)
{
    return waitForReply(
        comm, {ReplyCount::AtLeast, bytes, RestMs, Capture_Abort_Requested}, APIDeclares::GetTickCount());
}

// The rest of a string reply of the given size, after its first part; the settle pause and the
// last take happen only when the wait was not cut by an abort.
LinkResult readRest(CommControl& comm, QByteArray first, int size, QByteArray& payload)
{
    WaitEnd end = WaitEnd::CountReached;
    if (first.size() < size) {
        end = waitForRest(comm, size - int(first.size()) - ShortTolerance);
    }
    if (end == WaitEnd::Aborted) {
        return LINK_ABORTED;
    }
    APIDeclares::Wait_ms(SettleMs);
    const QByteArray second = comm.input();
    if (end == WaitEnd::TimedOut) {
        return LINK_TIMEOUT;
    }
    if (first.size() + second.size() > LargestReply) {
        App_Main::HideInProgress();
        return LINK_FAILED;
    }
    payload = std::move(first) + second;
    return LINK_OK;
}

int frameSize(QByteArrayView bytes)
{
    return int(SerialComm::Bytes2_To_Unsigned(bytes)) + 2;
}

// The ending of a reply whose frame announces no trace or more than a reply may hold.
std::optional<LinkResult> refusedFrame(int size)
{
    if (size == NoTraceFrameSize) {
        return LINK_NO_TRACE;
    }
    if (size > LargestReply) {
        App_Main::HideInProgress();
        return LINK_FAILED;
    }
    return std::nullopt;
}

// Copies bytes into buffer from index at; false when they do not all fit (what fits is kept).
bool copyInto(QByteArray& buffer, qsizetype at, const QByteArray& bytes)
{
    const qsizetype fits = qMin(bytes.size(), qMax<qsizetype>(0, buffer.size() - at));
    std::copy_n(bytes.constBegin(), fits, buffer.begin() + at);
    return fits == bytes.size();
}

void showSpectrogramProgress()
{
    frmInProgress* progress = App_Main::InProgress();
    if (progress != nullptr) {
        progress->set_Label(QStringLiteral("Downloading trace(s) from Handheld Product..."));
        progress->set_prog_bar_range(0, 100);
        progress->set_prog_bar_value(10);
        progress->show();
    }
    // The instrument needs these seconds to prepare the data; nothing is read meanwhile.
    constexpr std::array<std::pair<int, int>, 5> steps {
        {{2000, 20}, {2000, 40}, {1000, 60}, {2000, 80}, {1000, 100}}};
    for (const auto& [pauseMs, value] : steps) {
        APIDeclares::Wait_ms(pauseMs);
        if (progress != nullptr) {
            progress->set_prog_bar_value(value);
        }
    }
    if (progress != nullptr) {
        progress->hide();
    }
}

} // namespace

namespace KorvCapture {

LinkResult Read_Trace_Reply(CommControl& comm, QByteArray& payload)
{
    payload.clear();
    if (waitForFirstPart(comm, StringFirstPartMs) != WaitEnd::CountReached) {
        return LINK_TIMEOUT;
    }
    QByteArray first = comm.input();
    const int size = frameSize(first);
    if (const auto refusal = refusedFrame(size)) {
        return *refusal;
    }
    return readRest(comm, std::move(first), size, payload);
}

LinkResult Read_Spectrogram_Reply(CommControl& comm, QByteArray& payload)
{
    payload.clear();
    showSpectrogramProgress();
    Spectrogram_Flag = 100.0;
    if (waitForFirstPart(comm, StringFirstPartMs) != WaitEnd::CountReached) {
        return LINK_TIMEOUT;
    }
    return readRest(comm, comm.input(), SpectrogramReplySize, payload);
}

bool Drain_Abandoned_Reply(CommControl& comm)
{
    return drainUntilQuiet(comm, StringFirstPartMs + RestMs, Capture_Abort_Requested) == DrainEnd::Quiet;
}

LinkResult Read_Trace_Reply_Bytes(CommControl& comm, QByteArray& buffer)
{
    buffer = QByteArray(LegacyReplyBufferSize, '\0');
    if (waitForFirstPart(comm, BytesFirstPartMs) != WaitEnd::CountReached) {
        return LINK_TIMEOUT;
    }
    const QByteArray first = comm.input();
    if (!copyInto(buffer, 0, first)) {
        App_Main::HideInProgress();
        return LINK_FAILED;
    }
    const int size = frameSize(first);
    if (const auto refusal = refusedFrame(size)) {
        return *refusal;
    }
    WaitEnd end = WaitEnd::CountReached;
    if (first.size() < size) {
        end = waitForRest(comm, size - int(first.size()));
    }
    const QByteArray more = comm.input();
    if (!copyInto(buffer, first.size(), more)) {
        App_Main::HideInProgress();
        return LINK_FAILED;
    }
    if (end == WaitEnd::Aborted) {
        return LINK_ABORTED;
    }
    if (end == WaitEnd::TimedOut) {
        return LINK_TIMEOUT;
    }
    // One byte past the frame is accepted.
    if (first.size() + more.size() - 1 > size) {
        return LINK_SHORT;
    }
    APIDeclares::Wait_ms(BytesSettleMs);
    return LINK_OK;
}

} // namespace KorvCapture
