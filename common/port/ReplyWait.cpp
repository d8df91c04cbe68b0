/*
 * Polls the count of waiting bytes against millisecond ticks. waitForReply is the basic loop, on
 * which waitForQuietReply and drainReply build; drainUntilQuiet has its own loop because it
 * consumes bytes as they arrive. The waits leave the bytes in the input for the caller, while the
 * drains discard them.
 */
#include "ReplyWait.h"

#include "APIDeclares.h"
#include "Clock.h"

namespace {

// One poll of a wait: the clock moves on and pending events run (the Abort button included).
constexpr qint64 PollIntervalMs = 1;
constexpr qint64 DrainLimitMs = 5000;
constexpr qint64 QuietLineMs = 500;

bool countHolds(ReplyCount rule, int waiting, int count)
{
    switch (rule) {
    case ReplyCount::AtLeast:
        return waiting >= count;
    case ReplyCount::Exactly:
        return waiting == count;
    case ReplyCount::MoreThan:
        return waiting > count;
    }
    return false;
}

bool aborted(const ReplyWait& wait)
{
    return wait.abortRequested && wait.abortRequested();
}

} // namespace

WaitEnd waitForReply(CommControl& comm, const ReplyWait& wait, qint64 startMs)
{
    bool timedOut = false;
    for (;;) {
        timing::clock().waitMs(PollIntervalMs);
        // Strictly more than the limit: with 100 ms, an elapsed 100 still waits and 101 times out.
        timedOut = APIDeclares::GetTickCount() - startMs > wait.limitMs;
        const bool counted = countHolds(wait.rule, comm.inBufferCount(), wait.count);
        if (counted || timedOut || aborted(wait)) {
            break;
        }
    }
    // Asked a second time, so the abort test must stay true once raised. An abort outranks a count
    // or time-out found at the same poll.
    if (aborted(wait)) {
        return WaitEnd::Aborted;
    }
    return timedOut ? WaitEnd::TimedOut : WaitEnd::CountReached;
}

WaitEnd waitForQuietReply(CommControl& comm, qint64 limitMs, qint64 quietMs, qint64 startMs)
{
    const WaitEnd first = waitForReply(comm, {ReplyCount::MoreThan, 0, limitMs}, startMs);
    if (first != WaitEnd::CountReached) {
        return first;
    }
    int seen = comm.inBufferCount();
    qint64 lastChangeMs = APIDeclares::GetTickCount();
    for (;;) {
        timing::clock().waitMs(PollIntervalMs);
        const qint64 now = APIDeclares::GetTickCount();
        const int waiting = comm.inBufferCount();
        if (waiting != seen) {
            seen = waiting;
            lastChangeMs = now;
        }
        // Passing the limit here still ends as CountReached, because at least one byte has come.
        if (now - lastChangeMs >= quietMs || now - startMs > limitMs) {
            return WaitEnd::CountReached;
        }
    }
}

void drainReply(CommControl& comm)
{
    waitForReply(comm, {ReplyCount::AtLeast, 1, DrainLimitMs}, APIDeclares::GetTickCount());
    comm.inBufferCount();
    comm.input();
}

DrainEnd drainUntilQuiet(CommControl& comm, qint64 limitMs, const std::function<bool()>& abortRequested)
{
    const qint64 start = APIDeclares::GetTickCount();
    qint64 lastByteMs = start;
    comm.input();
    for (;;) {
        timing::clock().waitMs(PollIntervalMs);
        const qint64 now = APIDeclares::GetTickCount();
        if (abortRequested && abortRequested()) {
            return DrainEnd::Aborted;
        }
        if (comm.inBufferCount() > 0) {
            comm.input();
            lastByteMs = now;
        }
        if (now - lastByteMs >= QuietLineMs) {
            return DrainEnd::Quiet;
        }
        // Silence is tested first, but it needs 500 ms: with a limit of 300 even a silent line
        // ends as StillComing.
        if (now - start > limitMs) {
            return DrainEnd::StillComing;
        }
    }
}
