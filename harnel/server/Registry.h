#pragma once

#include "Object.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

namespace harnel::server {

// The objects the server has shown on the bus. An object lives while a client holds it (it
// created it, or a method returned it, until it releases it or leaves the bus) or a live object
// refers to it; the paths of objects that have gone are taken off the bus.
class Registry : public QObject
{
    Q_OBJECT

public:
    // Makes the object that answers the bus for a library object, with its adaptor.
    using ServantMaker = std::function<QObject*(Registry&, const std::shared_ptr<Object>&)>;

    Registry(QDBusConnection bus, ServantMaker makeServant);
    ~Registry() override;

    // The object's path, showing it on the bus the first time; a non-empty holder holds it.
    QDBusObjectPath exportObject(const std::shared_ptr<Object>& object, const QString& holder = {});
    // The live object at the path; nullptr for "/", an unknown path or an object that has gone.
    std::shared_ptr<Object> resolve(const QDBusObjectPath& path);
    // The holder lets go of the object at the path.
    void release(const QDBusObjectPath& path, const QString& holder);

private:
    struct Entry
    {
        std::weak_ptr<Object> object;
        std::shared_ptr<Object> held; // set while anyone holds it
        QSet<QString> holders;
        QObject* servant = nullptr;
    };

    void holderLeft(const QString& holder);
    void sweepLater();
    void sweep();

    QDBusConnection bus_;
    ServantMaker makeServant_;
    QHash<quint64, Entry> entries_;
    QHash<const Object*, quint64> numbers_;
    quint64 nextNumber_ = 1;
    QDBusServiceWatcher holderWatcher_;
    bool sweepPending_ = false;
};

} // namespace harnel::server
