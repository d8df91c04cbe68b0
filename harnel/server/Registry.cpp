/*
 * Gives library objects numbered paths on the bus and takes the paths off again when the objects
 * end. entries_ maps a number to its object, servant and holders, while numbers_ finds the number
 * from the object's address; the two must change together. Releases and departing clients drop the
 * strong reference in held, and sweep later clears the entries whose weak pointer has expired.
 */
#include "Registry.h"

#include "BusNames.h"

#include <QTimer>

namespace harnel::server {

Registry::Registry(QDBusConnection bus, ServantMaker makeServant)
    : bus_(std::move(bus))
    , makeServant_(std::move(makeServant))
    , holderWatcher_(QString(), bus_, QDBusServiceWatcher::WatchForUnregistration)
{
    // The watcher starts with no names; exportObject adds each holder, so that a client that
    // leaves without releasing is still noticed.
    connect(&holderWatcher_, &QDBusServiceWatcher::serviceUnregistered, this, &Registry::holderLeft);
}

Registry::~Registry()
{
    for (const Entry& entry : std::as_const(entries_))
        delete entry.servant;
}

QDBusObjectPath Registry::exportObject(const std::shared_ptr<Object>& object, const QString& holder)
{
    if (!object)
        return QDBusObjectPath(bus::NoObjectPath);
    sweepLater();
    auto known = numbers_.constFind(object.get());
    // A new object may get the address of one that has ended but is not yet swept. Comparing the
    // entry's live pointer catches this, and the object gets a fresh number instead of the old
    // path.
    if (known == numbers_.cend() || entries_.value(*known).object.lock() != object) {
        const quint64 number = nextNumber_++;
        Entry entry;
        entry.object = object;
        entry.servant = makeServant_(*this, object);
        bus_.registerObject(
            bus::ObjectPathPrefix + QString::number(number), entry.servant, QDBusConnection::ExportAdaptors);
        entries_.insert(number, entry);
        known = numbers_.insert(object.get(), number);
    }
    Entry& entry = entries_[*known];
    if (!holder.isEmpty()) {
        entry.holders.insert(holder);
        entry.held = object;
        holderWatcher_.addWatchedService(holder);
    }
    return QDBusObjectPath(bus::ObjectPathPrefix + QString::number(*known));
}

std::shared_ptr<Object> Registry::resolve(const QDBusObjectPath& path)
{
    sweepLater();
    const QString text = path.path();
    if (!text.startsWith(bus::ObjectPathPrefix))
        return nullptr;
    bool numeric = false;
    const quint64 number = text.sliced(bus::ObjectPathPrefix.size()).toULongLong(&numeric);
    return numeric ? entries_.value(number).object.lock() : nullptr;
}

void Registry::release(const QDBusObjectPath& path, const QString& holder)
{
    const QString text = path.path();
    if (!text.startsWith(bus::ObjectPathPrefix))
        return;
    // Text that is not a number converts to 0, which matches no entry because numbering starts at
    // 1.
    auto found = entries_.find(text.sliced(bus::ObjectPathPrefix.size()).toULongLong());
    if (found == entries_.end())
        return;
    found->holders.remove(holder);
    if (found->holders.isEmpty())
        found->held.reset();
    sweepLater();
}

void Registry::holderLeft(const QString& holder)
{
    holderWatcher_.removeWatchedService(holder);
    for (Entry& entry : entries_) {
        // Dropping held may end the object here and now; its entry stays until the sweep below, so
        // the loop's iteration is not disturbed.
        if (entry.holders.remove(holder) && entry.holders.isEmpty())
            entry.held.reset();
    }
    sweep();
}

// After the reply: a call's own objects are still held by its stack until it returns.
void Registry::sweepLater()
{
    // Many calls in one turn of the event loop share a single pending sweep.
    if (sweepPending_)
        return;
    sweepPending_ = true;
    QTimer::singleShot(0, this, &Registry::sweep);
}

void Registry::sweep()
{
    sweepPending_ = false;
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (!entry->object.expired()) {
            ++entry;
            continue;
        }
        bus_.unregisterObject(bus::ObjectPathPrefix + QString::number(entry.key()));
        // Its only path is off the bus, so the bus has nothing left to forget of it; the bus's
        // watch on its end would hold this thread until the bus's own thread had run.
        QObject::disconnect(entry->servant, &QObject::destroyed, nullptr, nullptr);
        delete entry->servant;
        // Matched by number, not by address, since the address may already belong to a newer
        // object whose mapping must stay.
        for (auto number = numbers_.begin(); number != numbers_.end();) {
            number = *number == entry.key() ? numbers_.erase(number) : std::next(number);
        }
        entry = entries_.erase(entry);
    }
}

} // namespace harnel::server
