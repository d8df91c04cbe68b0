#pragma once

#include "CommControl.h"

#include <functional>

// The one way the link waits for an answer: poll the number of bytes waiting, letting the
// clock pass and events run between polls, until the count rule holds or more than the limit
// has passed since the start (a poll that finds both reports the time-out); an abortable wait
// also stops when its abort test says so.
enum class ReplyCount
{
    AtLeast,
    Exactly,
    MoreThan
};

struct ReplyWait
{
    ReplyCount rule = ReplyCount::AtLeast;
    int count = 1;
    qint64 limitMs = 0;
    // Asked at every poll; none for a wait that cannot be aborted.
    std::function<bool()> abortRequested = {};
};

enum class WaitEnd
{
    CountReached,
    TimedOut, // also when the count was reached at the poll that passed the limit
    Aborted, // only for abortable waits
};

WaitEnd waitForReply(CommControl& comm, const ReplyWait& wait, qint64 startMs);

// After the first byte, keeps polling until quietMs pass without a new byte, still within the
// limit: for answers of no fixed length that arrive a byte at a time.
WaitEnd waitForQuietReply(CommControl& comm, qint64 limitMs, qint64 quietMs, qint64 startMs);

// The drain of the speed switch and the end of transfer: until the first byte or more than
// 5000 ms, then whatever is waiting is read and dropped.
void drainReply(CommControl& comm);

enum class DrainEnd
{
    Quiet,
    StillComing, // bytes kept coming for longer than the limit
    Aborted,
};

// Before a command whose answer is to be read: reads and drops what an earlier answer that was
// given up on still brings, until no byte has come for half a second (a device that hands over
// its data in blocks pauses between them) or more than limitMs have passed.
DrainEnd drainUntilQuiet(CommControl& comm, qint64 limitMs, const std::function<bool()>& abortRequested = {});
