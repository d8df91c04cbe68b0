/*
 * Carries the bus calls on the object collections over to the model. requiredObjectAt turns an
 * incoming path into a model object, self gives the collection behind the servant, and an object
 * going back passes through handedOut, so the collections deal in shared pointers and know nothing
 * of paths. Except for the ActiveDB pair, the work runs inside guarded, and the model's errors are
 * raised there. Positions count from 1; plots and databases can also be fetched by key.
 */
#include "DatabaseObjects.h"
#include "PlotObjects.h"
#include "Servants.h"

namespace harnel::server {

// The path is resolved before the list is touched, so a path that raises an error adds nothing. A
// point added twice takes two positions.
void PointsServant::Add(const QDBusObjectPath& newPoint)
{
    guarded([&] { self<harnel::Points>().Add(requiredObjectAt<harnel::Point>(newPoint)); });
}
QDBusObjectPath PointsServant::Item(short Index)
{
    return guarded([&] { return handedOut(self<harnel::Points>().Item(Index)); });
}
short PointsServant::Count()
{
    return guarded([&] { return static_cast<short>(self<harnel::Points>().Count()); });
}
// Later points move down one position: after Remove(1) on three points, the former second one is
// at 1. A client that removes several by position should go from the highest down.
void PointsServant::Remove(short Index)
{
    guarded([&] { self<harnel::Points>().Remove(Index); });
}

QDBusObjectPath MarkersServant::Item(short Index)
{
    return guarded([&] { return handedOut(self<harnel::Markers>().Item(Index)); });
}
void MarkersServant::Add(const QDBusObjectPath& newMarker)
{
    guarded([&] { self<harnel::Markers>().Add(requiredObjectAt<harnel::Marker>(newMarker)); });
}
void MarkersServant::Remove(short Index)
{
    guarded([&] { self<harnel::Markers>().Remove(Index); });
}
// The count leaves as a variant, while Points and Frequencies return a plain short, so a client
// has to unwrap it.
QDBusVariant MarkersServant::Count()
{
    return guarded([&] { return variantOf(self<harnel::Markers>().Count()); });
}

void FrequenciesServant::Add(const QDBusObjectPath& newFrequency)
{
    guarded([&] { self<harnel::Frequencies>().Add(requiredObjectAt<harnel::Frequency>(newFrequency)); });
}
short FrequenciesServant::Count()
{
    return guarded([&] { return static_cast<short>(self<harnel::Frequencies>().Count()); });
}
QDBusObjectPath FrequenciesServant::Item(short Index)
{
    return guarded([&] { return handedOut(self<harnel::Frequencies>().Item(Index)); });
}
void FrequenciesServant::Remove(short Index)
{
    guarded([&] { self<harnel::Frequencies>().Remove(Index); });
}

void DistanceMarkersServant::Add(const QDBusObjectPath& newDistanceMarker)
{
    guarded([&] {
        self<harnel::DistanceMarkers>().Add(requiredObjectAt<harnel::DistanceMarker>(newDistanceMarker));
    });
}
QDBusVariant DistanceMarkersServant::Count()
{
    return guarded([&] { return variantOf(self<harnel::DistanceMarkers>().Count()); });
}
QDBusObjectPath DistanceMarkersServant::Item(short Index)
{
    return guarded([&] { return handedOut(self<harnel::DistanceMarkers>().Item(Index)); });
}
void DistanceMarkersServant::Remove(short Index)
{
    guarded([&] { self<harnel::DistanceMarkers>().Remove(Index); });
}

namespace keyed_servants {

// Only a text counts as a key: the text "2" looks for the key "2", while the number 2 means the
// second position.
bool isKey(const QDBusVariant& index)
{
    return index.variant().typeId() == QMetaType::QString;
}

} // namespace keyed_servants

void PlotsServant::Add(const QDBusObjectPath& newPlot, const QString& Key)
{
    guarded([&] { self<harnel::Plots>().Add(requiredObjectAt<harnel::Plot>(newPlot), Key); });
}
short PlotsServant::Count()
{
    return guarded([&] { return static_cast<short>(self<harnel::Plots>().Count()); });
}
QDBusObjectPath PlotsServant::Item(const QDBusVariant& Index)
{
    return guarded([&] {
        const harnel::Plots& plots = self<harnel::Plots>();
        const QVariant index = Index.variant();
        // Both lookups give nullptr for what is not there instead of raising, and that null goes
        // on to handedOut. A value that cannot be converted to an integer becomes 0, which is
        // outside the list.
        return handedOut(
            keyed_servants::isKey(Index) ? plots.ItemByKey(index.toString()) : plots.ItemAt(index.toInt()));
    });
}
void PlotsServant::Remove(const QDBusVariant& Index)
{
    guarded([&] {
        harnel::Plots& plots = self<harnel::Plots>();
        // A miss raises here, unlike in Item: error 5 for an absent key, error 9 for a position
        // outside the list.
        if (keyed_servants::isKey(Index))
            plots.RemoveByKey(Index.variant().toString());
        else
            plots.RemoveAt(Index.variant().toInt());
    });
}

// A key in use raises error 457 and adds nothing, where Plots replaces the object held. The
// database's own Key is not set from the key given.
void KVDatabasesServant::Add(const QDBusObjectPath& newDatabase, const QString& Key)
{
    guarded([&] {
        self<harnel::KVDatabases>().Add(requiredObjectAt<harnel::KVDatabaseState>(newDatabase), Key);
    });
}
QDBusVariant KVDatabasesServant::Count()
{
    return guarded([&] { return variantOf(self<harnel::KVDatabases>().Count()); });
}
QDBusObjectPath KVDatabasesServant::Item(const QDBusVariant& Index)
{
    return guarded([&] {
        const harnel::KVDatabases& databases = self<harnel::KVDatabases>();
        const QVariant index = Index.variant();
        return handedOut(keyed_servants::isKey(Index) ? databases.ItemByKey(index.toString())
                                                      : databases.ItemAt(index.toInt()));
    });
}
// Takes a position only. ActiveDB keeps its text, even if it named the database removed.
void KVDatabasesServant::Remove(short Index)
{
    guarded([&] { self<harnel::KVDatabases>().RemoveAt(Index); });
}
QString KVDatabasesServant::ActiveDB() const
{
    return self<harnel::KVDatabases>().ActiveDB;
}
// Stores the text as given, without looking for it among the keys.
void KVDatabasesServant::setActiveDB(const QString& value)
{
    self<harnel::KVDatabases>().ActiveDB = value;
}

} // namespace harnel::server
