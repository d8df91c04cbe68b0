#include "StackConnections.h"

#include "RunningObjects.h"

#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <new>
#include <vector>

namespace testsupport {

namespace {

struct Noted
{
    QMetaObject::Connection connection;
    QString line;
    // Set where the signal is a timer's timeout: once the timer has stopped, nothing sends it.
    QPointer<const QTimer> timer;
};

} // namespace

struct StackConnections::Span
{
    quintptr top = 0;
    std::vector<Noted> noted;
};

namespace {

// From the census's frame up to the frame that runs the test (the test framework's, a few hundred
// bytes above) and no further: every frame of the test lies below.
constexpr quintptr RunnerFrames = 4096;
// A slot object starts with its count and its call; what its lambda holds follows.
constexpr std::size_t SlotHeaderWords = 2;

// The last block that operator new made on this thread, and its size.
__attribute__((tls_model("initial-exec"))) thread_local void* lastBlock = nullptr;
__attribute__((tls_model("initial-exec"))) thread_local std::size_t lastSize = 0;

// The censuses that note, innermost last. They begin and end on the thread that runs the tests,
// and only that thread reads them: Qt's own threads connect too.
std::vector<StackConnections::Span*> spans;
std::atomic<QThread*> testsThread {nullptr};

// The sender's signal that the member pointer names, as Qt finds it when it connects.
QMetaMethod signalNamed(const QMetaObject* meta, void** signal)
{
    for (; meta != nullptr; meta = meta->superClass()) {
        int index = -1;
        void* args[] = {&index, signal};
        meta->static_metacall(QMetaObject::IndexOfMethod, 0, args);
        if (index >= 0)
            return meta->method(meta->methodOffset() + index);
    }
    return {};
}

// Whether what the slot holds points into the stack between the connecting frame and the given
// top: a reference to a local of a frame that is live now and ends with the test. Only the bytes
// the slot was made of are read, never what an earlier block left in the rest of its room.
bool refersTo(QtPrivate::QSlotObjectBase* slot, std::size_t size, quintptr from, quintptr top)
{
    const auto* words = reinterpret_cast<const quintptr*>(slot);
    const std::size_t count = size / sizeof(quintptr);
    for (std::size_t i = SlotHeaderWords; i < count; ++i) {
        if (words[i] >= from && words[i] < top)
            return true;
    }
    return false;
}

// The spans whose test's stack a function's slot refers to; a member function's holds no
// references. A slot is made just before Qt is asked to connect it: its size is that of the last
// block made, and one made otherwise is not read.
std::vector<StackConnections::Span*> spansReferredTo(
    QtPrivate::QSlotObjectBase* slot, void** memberFunction, quintptr from)
{
    // Taken first: what is made from here on is made anew.
    const std::size_t size = slot == lastBlock ? lastSize : 0;
    std::vector<StackConnections::Span*> referred;
    if (size == 0 || memberFunction != nullptr
        || QThread::currentThread() != testsThread.load(std::memory_order_relaxed))
        return referred;
    for (StackConnections::Span* span : spans) {
        if (refersTo(slot, size, from, span->top))
            referred.push_back(span);
    }
    return referred;
}

void note(const std::vector<StackConnections::Span*>& referred, const QMetaObject::Connection& made,
    const QObject* sender, void** signal, const QObject* receiver, const QMetaObject* senderMeta)
{
    const QMetaMethod method = signalNamed(senderMeta, signal);
    const QString line = QStringLiteral("a connection to the test's stack: ") + named(sender)
        + QStringLiteral(" signal ") + QString::fromLatin1(method.methodSignature())
        + QStringLiteral(", heard in ") + (receiver != nullptr ? named(receiver) : QStringLiteral("nothing"));
    const auto* timer = qobject_cast<const QTimer*>(sender);
    const bool timeout = timer != nullptr && method == QMetaMethod::fromSignal(&QTimer::timeout);
    for (StackConnections::Span* span : referred) {
        // What has ended since is no longer noted.
        std::erase_if(span->noted, [](const Noted& noted) { return !noted.connection; });
        span->noted.push_back({made, line, timeout ? timer : nullptr});
    }
}

using ConnectImpl = QMetaObject::Connection (*)(const QObject*, void**, const QObject*, void**,
    QtPrivate::QSlotObjectBase*, Qt::ConnectionType, const int*, const QMetaObject*);

ConnectImpl qtsConnect()
{
    static const auto connect = reinterpret_cast<ConnectImpl>(dlsym(RTLD_NEXT,
        "_ZN7QObject11connectImplEPKS_PPvS1_S3_"
        "PN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPKiPK11QMetaObject"));
    if (connect == nullptr) {
        std::fputs("Qt's connection of a signal to a function was not found.\n", stderr);
        std::abort();
    }
    return connect;
}

} // namespace

StackConnections::StackConnections()
    : span_(std::make_unique<Span>())
{
    testsThread.store(QThread::currentThread(), std::memory_order_relaxed);
    span_->top = reinterpret_cast<quintptr>(__builtin_frame_address(0)) + RunnerFrames;
    spans.push_back(span_.get());
}

StackConnections::~StackConnections()
{
    std::erase(spans, span_.get());
}

QStringList StackConnections::endLeftovers()
{
    QStringList lines;
    for (const Noted& noted : span_->noted) {
        if (!noted.connection)
            continue;
        // A helper's poll that stopped itself and waits for its deletion calls nothing more.
        if (!noted.timer || noted.timer->isActive())
            lines << noted.line;
        QObject::disconnect(noted.connection);
    }
    span_->noted.clear();
    return lines;
}

} // namespace testsupport

// Every block made with new, as the standard one makes it, noting its size for the slot that may
// follow.
void* operator new(std::size_t size)
{
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    testsupport::lastBlock = block;
    testsupport::lastSize = size;
    return block;
}

// Every connection of a signal to a function or lambda goes through this one call of Qt's; the
// test executables take it here, note what refers to a test's stack and hand the rest on to Qt.
QMetaObject::Connection QObject::connectImpl(const QObject* sender, void** signal, const QObject* receiver,
    void** slotPtr, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type, const int* types,
    const QMetaObject* senderMetaObject)
{
    // Read before Qt takes the slot: it ends a slot whose connection it refuses.
    const std::vector<testsupport::StackConnections::Span*> referred
        = testsupport::spansReferredTo(slot, slotPtr, reinterpret_cast<quintptr>(__builtin_frame_address(0)));
    QMetaObject::Connection made
        = testsupport::qtsConnect()(sender, signal, receiver, slotPtr, slot, type, types, senderMetaObject);
    if (made && !referred.empty())
        testsupport::note(referred, made, sender, signal, receiver, senderMetaObject);
    return made;
}
