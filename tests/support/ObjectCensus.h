#pragma once

#include <QObject>

#include <vector>

namespace testsupport {

// One live object and when it was made: an address alone may be that of an object made later at
// the same place.
struct CountedObject
{
    QObject* object = nullptr;
    quint64 birth = 0;

    bool operator==(const CountedObject&) const = default;
};

// Every QObject that lives in the process, counted through the object hooks that Qt keeps for
// its debugging tools: what a test made and left behind is found even when nothing points at it,
// a timer that owns itself for instance. One census exists at a time; it stops counting when it
// ends.
class ObjectCensus
{
public:
    ObjectCensus();
    ~ObjectCensus();
    ObjectCensus(const ObjectCensus&) = delete;
    ObjectCensus& operator=(const ObjectCensus&) = delete;

    // The objects of the main thread that live now, oldest first. Call it on the main thread,
    // where no object ends while the list is read.
    static std::vector<CountedObject> mainThreadObjects();
};

} // namespace testsupport
