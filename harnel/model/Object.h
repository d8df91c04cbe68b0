#pragma once

#include <memory>

namespace harnel {

// The classes of the library, as clients create and see them.
enum class ClassId
{
    Marker,
    Plot,
    YAxis,
    XAxis,
    Point,
    Points,
    Markers,
    Frequency,
    Plots,
    Frequencies,
    DistanceMarkers,
    DistanceMarker,
    Capture,
    KVDatabases,
    KVDatabase,
};

// Every object of the library. Objects refer to each other by shared pointers: an object lives
// while something holds it, and no object can come to hold itself.
class Object
{
public:
    virtual ~Object() = default;
    virtual ClassId classId() const = 0;
};

template<ClassId Id> class ObjectOf : public Object
{
public:
    static constexpr ClassId Class = Id;
    ClassId classId() const override { return Id; }
};

// A property that holds another object makes an empty one the first time it is read.
template<typename T> std::shared_ptr<T>& madeOnFirstUse(std::shared_ptr<T>& held)
{
    if (!held)
        held = std::make_shared<T>();
    return held;
}

} // namespace harnel
