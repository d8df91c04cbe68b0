#pragma once

#include "BoxesAfterReply.h"
#include "HarnelError.h"
#include "Object.h"
#include "Registry.h"

#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QObject>

#include <memory>

namespace harnel::server {

// What every object on the bus does for its library object: reaches it, replies errors, and
// turns object references into paths and back.
class ServantBase : public QObject, protected QDBusContext
{
    Q_OBJECT

public:
    ServantBase(Registry& registry, const std::shared_ptr<Object>& object);

protected:
    template<typename T> T& self() const
    {
        const std::shared_ptr<Object> object = object_.lock();
        if (!object)
            throw Error(ErrorNumber::NoDatabase);
        return static_cast<T&>(*object);
    }

    // The library object itself, for what keeps it alive beyond the call.
    template<typename T> std::shared_ptr<T> sharedSelf() const
    {
        self<T>();
        return std::static_pointer_cast<T>(object_.lock());
    }
    // Runs a member; an error it raises becomes the error reply and the result its default. The
    // boxes it shows wait for the reply.
    template<typename F> auto guarded(F member) -> decltype(member())
    {
        const BoxesAfterReply boxes;
        try {
            return member();
        } catch (const Error& error) {
            replyError(error);
            return decltype(member())();
        }
    }

    // A path handed to the caller, which then holds the object.
    QDBusObjectPath handedOut(const std::shared_ptr<Object>& object);
    // A path of a sub-object, held by the object that refers to it.
    QDBusObjectPath pathOf(const std::shared_ptr<Object>& object);
    // The object of the class at the path; nullptr for "/". Another class is a type mismatch.
    template<typename T> std::shared_ptr<T> objectAt(const QDBusObjectPath& path)
    {
        const std::shared_ptr<Object> object = registry_.resolve(path);
        if (object && object->classId() != T::Class)
            throw Error(ErrorNumber::TypeMismatch);
        return std::static_pointer_cast<T>(object);
    }
    // As objectAt, a missing object being the object-not-set error.
    template<typename T> std::shared_ptr<T> requiredObjectAt(const QDBusObjectPath& path)
    {
        std::shared_ptr<T> object = objectAt<T>(path);
        if (!object)
            throw Error(ErrorNumber::NoDatabase);
        return object;
    }

    void replyError(const Error& error);
    Registry& registry_;

private:
    std::weak_ptr<Object> object_;
};

// Integers and singles as the bus carries them.
inline double singleOnBus(float value)
{
    return value;
}
inline float singleFromBus(double value)
{
    return static_cast<float>(value);
}
QDBusVariant variantOf(const QVariant& value);

} // namespace harnel::server
