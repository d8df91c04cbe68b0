#include "ObjectCensus.h"

#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

// Qt's table of hooks for its debugging tools (kept stable for them): each slot holds a function
// that every QObject's constructor and destructor call.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace testsupport {

namespace {

enum HookSlot
{
    TableSize = 1,
    AddObject = 3,
    RemoveObject = 4,
};

using ObjectHook = void (*)(QObject*);

struct Counts
{
    // Objects end on every thread: their constructors and destructors call in at once.
    std::mutex mutex;
    std::unordered_map<QObject*, quint64> births;
    quint64 lastBirth = 0;
    QThread* mainThread = nullptr;
    quintptr previousAdd = 0;
    quintptr previousRemove = 0;
};

Counts* counts = nullptr;

void chain(quintptr hook, QObject* object)
{
    if (hook != 0)
        reinterpret_cast<ObjectHook>(hook)(object);
}

void added(QObject* object)
{
    {
        const std::lock_guard lock(counts->mutex);
        counts->births[object] = ++counts->lastBirth;
    }
    chain(counts->previousAdd, object);
}

void removed(QObject* object)
{
    {
        const std::lock_guard lock(counts->mutex);
        counts->births.erase(object);
    }
    chain(counts->previousRemove, object);
}

} // namespace

ObjectCensus::ObjectCensus()
{
    if (counts != nullptr || qtHookData[TableSize] <= RemoveObject)
        std::abort();
    counts = new Counts;
    counts->mainThread = QThread::currentThread();
    counts->previousAdd = qtHookData[AddObject];
    counts->previousRemove = qtHookData[RemoveObject];
    qtHookData[AddObject] = reinterpret_cast<quintptr>(&added);
    qtHookData[RemoveObject] = reinterpret_cast<quintptr>(&removed);
}

ObjectCensus::~ObjectCensus()
{
    qtHookData[AddObject] = counts->previousAdd;
    qtHookData[RemoveObject] = counts->previousRemove;
    // A thread may still be inside a hook: the counts outlive the census.
}

std::vector<CountedObject> ObjectCensus::mainThreadObjects()
{
    std::vector<CountedObject> objects;
    if (counts == nullptr)
        return objects;
    {
        const std::lock_guard lock(counts->mutex);
        for (const auto& [object, birth] : counts->births) {
            // A destructor on another thread waits in the hook, so the object is still whole here.
            if (object->thread() == counts->mainThread)
                objects.push_back({object, birth});
        }
    }
    std::sort(objects.begin(), objects.end(),
        [](const CountedObject& a, const CountedObject& b) { return a.birth < b.birth; });
    return objects;
}

} // namespace testsupport
