#pragma once

#include <QtGlobal>

#include <string>
#include <vector>

namespace testsupport {

// The bytes a round of work keeps on the heap, told from what Qt's caches keep when they fill now
// and then (the picture of a window first shown in one round, a table that grows by half): the heap
// is read after every stretch of rounds, and the middle one of the stretches' growths (their
// median) stands for them all. A cache that fills once moves the stretch it fills in; a block that
// every round keeps moves every stretch. Made after the rounds that fill the caches that stay.
//
// The heap is the blocks that malloc and its kin handed out and free has not taken back, counted as
// they are handed out: an executable that links tallyra_test_heap counts its allocations from its
// start. The allocator's own reading (mallinfo) also counts the freed blocks that each thread keeps
// cached for its next allocations, which fill and drain with the scheduling of the threads.
class HeapRounds
{
public:
    explicit HeapRounds(int roundsPerStretch);

    // After each round.
    void roundDone();
    // The median stretch's growth, shared among its rounds; of an even number of stretches, the
    // greater of the middle two.
    qint64 keptPerRound() const;
    // What each stretch kept, for a test's message.
    std::string stretches() const;

private:
    int roundsPerStretch_;
    int rounds_ = 0;
    qint64 lastReading_;
    std::vector<qint64> growths_;
};

// While it lives, Qt's pool of worker threads (it draws large areas, among others) holds every
// thread it may start, all started at once. Left to itself the pool starts as many threads as the
// waiting work finds cores free for and lets each go after half a minute idle: what each thread
// holds, and what the libraries keep of it once it has ended, would come and go between two
// readings of the heap with the machine's load. Made before the rounds that fill the caches that
// stay, it leaves the pool empty when it goes.
class HeldWorkerThreads
{
public:
    HeldWorkerThreads();
    ~HeldWorkerThreads();

    HeldWorkerThreads(const HeldWorkerThreads&) = delete;
    HeldWorkerThreads& operator=(const HeldWorkerThreads&) = delete;

private:
    int expiryTimeout_;
};

} // namespace testsupport
