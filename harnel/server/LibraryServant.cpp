/*
 * Serves as the library's entry point on the bus: a client names a class, gets the path of a new
 * object, and later releases it. CreateObject checks the prefix, looks the rest up in a table of
 * makers and has the registry export the result with the caller as holder. Release ends that hold,
 * and the registry then decides whether the object goes.
 */
#include "BusNames.h"
#include "DatabaseObjects.h"
#include "HarnelError.h"
#include "KVDatabase.h"
#include "PlotObjects.h"
#include "Servants.h"

#include <QDBusMessage>

namespace harnel::server {
namespace library_classes {

// The creatable classes by the name after "Harnel."; Points is obtained, never created.
std::shared_ptr<Object> created(const QString& className)
{
    // Built once, on the first call. The keys must be lower case because the lookup lowers the
    // requested name; a key with a capital would never be found.
    static const QHash<QString, std::function<std::shared_ptr<Object>()>> classes {
        {QStringLiteral("marker"), [] { return std::make_shared<harnel::Marker>(); }},
        {QStringLiteral("plot"), [] { return std::make_shared<harnel::Plot>(); }},
        {QStringLiteral("yaxis"), [] { return std::make_shared<harnel::YAxis>(); }},
        {QStringLiteral("xaxis"), [] { return std::make_shared<harnel::XAxis>(); }},
        {QStringLiteral("point"), [] { return std::make_shared<harnel::Point>(); }},
        {QStringLiteral("markers"), [] { return std::make_shared<harnel::Markers>(); }},
        {QStringLiteral("frequency"), [] { return std::make_shared<harnel::Frequency>(); }},
        {QStringLiteral("plots"), [] { return std::make_shared<harnel::Plots>(); }},
        {QStringLiteral("frequencies"), [] { return std::make_shared<harnel::Frequencies>(); }},
        {QStringLiteral("distancemarkers"), [] { return std::make_shared<harnel::DistanceMarkers>(); }},
        {QStringLiteral("distancemarker"), [] { return std::make_shared<harnel::DistanceMarker>(); }},
        {QStringLiteral("capture"), [] { return std::make_shared<harnel::Capture>(); }},
        {QStringLiteral("kvdatabases"), [] { return std::make_shared<harnel::KVDatabases>(); }},
        {QStringLiteral("kvdatabase"), [] { return std::make_shared<harnel::KVDatabase>(); }},
    };
    const auto make = classes.constFind(className.toLower());
    if (make == classes.cend())
        throw Error(ErrorNumber::CannotCreateObject);
    return (*make)();
}

} // namespace library_classes

LibraryServant::LibraryServant(Registry& registry)
    : registry_(registry)
{
}

QDBusObjectPath LibraryServant::CreateObject(const QString& ClassIdentifier)
{
    static const QString Library = QStringLiteral("harnel.");
    try {
        if (!ClassIdentifier.startsWith(Library, Qt::CaseInsensitive))
            throw Error(ErrorNumber::CannotCreateObject);
        // The prefix is seven characters long, so "Harnel.Plot" leaves "Plot", which is looked up
        // as "plot". The caller's bus name goes in as holder; without it the new object would end
        // with this statement, as nothing else refers to it.
        return registry_.exportObject(
            library_classes::created(ClassIdentifier.sliced(Library.size())), message().service());
    } catch (const Error& error) {
        sendErrorReply(bus::ErrorNamePrefix + QString::number(error.number), error.description);
        // Once an error reply has been sent, Qt ignores the returned value; the path only
        // satisfies the signature.
        return QDBusObjectPath(bus::NoObjectPath);
    }
}

void LibraryServant::Release(const QDBusObjectPath& Object)
{
    // Holders form a set, not a count: one release ends the caller's hold however many times the
    // object was handed to it.
    registry_.release(Object, message().service());
}

} // namespace harnel::server
