#include "LiveHeap.h"

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <dlfcn.h>
#include <malloc.h>
#include <memory>
#include <unistd.h>

// The C library's allocator under its own names, for the allocations made before the next
// allocator in the link order (the C library's, or a heap profiler's preloaded one) is found.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

// Each thread counts on a counter of its own (the 65th thread started shares the first's), each
// alone on its cache line: threads allocating at once on one counter would queue for its line and
// slow every allocation of the process down many times over. A block freed by another thread than
// made it is taken off that thread's counter; only the sum of them all means anything.
struct alignas(64) Counter
{
    std::atomic<qint64> bytes {0};
};
constexpr int Counters = 64;
Counter counters[Counters];
std::atomic<int> threadsCounted {0};
__attribute__((tls_model("initial-exec"))) thread_local int thisThreadsCounter = -1;

std::atomic<qint64>& thisThreadsBytes()
{
    if (thisThreadsCounter < 0)
        thisThreadsCounter = threadsCounted.fetch_add(1, std::memory_order_relaxed) % Counters;
    return counters[thisThreadsCounter].bytes;
}

qint64 sizeOf(void* block)
{
    return block ? qint64(malloc_usable_size(block)) : 0;
}

qint64 heapInUse()
{
    qint64 sum = 0;
    for (const Counter& counter : counters)
        sum += counter.bytes.load(std::memory_order_relaxed);
    return sum;
}

void* counted(void* block)
{
    thisThreadsBytes().fetch_add(sizeOf(block), std::memory_order_relaxed);
    return block;
}

using Malloc = void* (*)(size_t);
using Calloc = void* (*)(size_t, size_t);
using Realloc = void* (*)(void*, size_t);
using Memalign = void* (*)(size_t, size_t);
using Free = void (*)(void*);

// Found before main, while the process has one thread; what the libraries allocate while they
// start goes to the C library's allocator, which also takes back whatever the next one handed out.
struct NextAllocator
{
    Malloc malloc = __libc_malloc;
    Calloc calloc = __libc_calloc;
    Realloc realloc = __libc_realloc;
    Memalign memalign = __libc_memalign;
    Free free = __libc_free;
};
constinit NextAllocator next;

template<typename Function> void findNext(Function& function, const char* name)
{
    if (void* found = dlsym(RTLD_NEXT, name))
        function = reinterpret_cast<Function>(found);
}

__attribute__((constructor)) void findNextAllocator()
{
    NextAllocator found;
    findNext(found.malloc, "malloc");
    findNext(found.calloc, "calloc");
    findNext(found.realloc, "realloc");
    findNext(found.memalign, "memalign");
    findNext(found.free, "free");
    next = found;
}

} // namespace

// Every entry of the allocator the C library offers, for a block handed out by one to be counted
// back when free takes it.
extern "C" {

__attribute__((visibility("default"))) void* malloc(size_t size) noexcept
{
    return counted(next.malloc(size));
}

__attribute__((visibility("default"))) void* calloc(size_t count, size_t size) noexcept
{
    return counted(next.calloc(count, size));
}

__attribute__((visibility("default"))) void free(void* block) noexcept
{
    thisThreadsBytes().fetch_sub(sizeOf(block), std::memory_order_relaxed);
    next.free(block);
}

__attribute__((visibility("default"))) void* realloc(void* block, size_t size) noexcept
{
    const qint64 before = sizeOf(block);
    void* moved = next.realloc(block, size);
    // A failed move leaves the block as it was; a size of nought frees it.
    if (moved || size == 0)
        thisThreadsBytes().fetch_sub(before, std::memory_order_relaxed);
    return counted(moved);
}

__attribute__((visibility("default"))) void* reallocarray(void* block, size_t count, size_t size) noexcept
{
    size_t total = 0;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, total);
}

__attribute__((visibility("default"))) void* memalign(size_t alignment, size_t size) noexcept
{
    return counted(next.memalign(alignment, size));
}

__attribute__((visibility("default"))) void* aligned_alloc(size_t alignment, size_t size) noexcept
{
    return memalign(alignment, size);
}

__attribute__((visibility("default"))) int posix_memalign(
    void** block, size_t alignment, size_t size) noexcept
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* aligned = memalign(alignment, size);
    if (!aligned)
        return ENOMEM;
    *block = aligned;
    return 0;
}

__attribute__((visibility("default"))) void* valloc(size_t size) noexcept
{
    return memalign(size_t(sysconf(_SC_PAGESIZE)), size);
}

__attribute__((visibility("default"))) void* pvalloc(size_t size) noexcept
{
    // A whole number of pages, one at least.
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    return memalign(page, size ? (size + page - 1) / page * page : page);
}

} // extern "C"

namespace testsupport {

HeapRounds::HeapRounds(int roundsPerStretch)
    : roundsPerStretch_(roundsPerStretch)
    , lastReading_(heapInUse())
{
}

void HeapRounds::roundDone()
{
    if (++rounds_ % roundsPerStretch_ != 0)
        return;
    const qint64 reading = heapInUse();
    growths_.push_back(reading - lastReading_);
    lastReading_ = reading;
}

qint64 HeapRounds::keptPerRound() const
{
    if (growths_.empty())
        return 0;
    std::vector<qint64> sorted = growths_;
    const auto middle = sorted.begin() + qsizetype(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle / roundsPerStretch_;
}

std::string HeapRounds::stretches() const
{
    std::string listed;
    for (const qint64 growth : growths_)
        listed += (listed.empty() ? "" : ", ") + std::to_string(growth);
    return std::to_string(growths_.size()) + " stretches of " + std::to_string(roundsPerStretch_)
        + " rounds kept " + listed + " bytes";
}

HeldWorkerThreads::HeldWorkerThreads()
    : expiryTimeout_(QThreadPool::globalInstance()->expiryTimeout())
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    // Each task keeps its thread busy until every thread runs one: the pool starts them all. The
    // tasks share the semaphores, which the last of them may still hold when this returns.
    const int threads = pool.maxThreadCount();
    const auto running = std::make_shared<QSemaphore>();
    const auto allRunning = std::make_shared<QSemaphore>();
    for (int n = 0; n < threads; ++n) {
        pool.start([running, allRunning] {
            running->release();
            allRunning->acquire();
        });
    }
    running->acquire(threads);
    allRunning->release(threads);
}

HeldWorkerThreads::~HeldWorkerThreads()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    // The pool's threads end once their work is done, and later ones expire as before.
    pool.waitForDone();
    pool.setExpiryTimeout(expiryTimeout_);
}

} // namespace testsupport
