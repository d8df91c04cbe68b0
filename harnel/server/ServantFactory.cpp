/*
 * Builds the QObject that answers the bus for a library object, choosing the servant and adaptor
 * classes from its classId. The registry calls makeServant when it first exports an object and
 * owns the result; makeLibrary builds the entry object, which belongs to a parent instead.
 */
#include "ServantFactory.h"

#include "CaptureAdaptor.h"
#include "DistanceMarkerAdaptor.h"
#include "DistanceMarkersAdaptor.h"
#include "FrequenciesAdaptor.h"
#include "FrequencyAdaptor.h"
#include "KVDatabaseAdaptor.h"
#include "KVDatabasesAdaptor.h"
#include "LibraryAdaptor.h"
#include "MarkerAdaptor.h"
#include "MarkersAdaptor.h"
#include "PlotAdaptor.h"
#include "PlotsAdaptor.h"
#include "PointAdaptor.h"
#include "PointsAdaptor.h"
#include "Servants.h"
#include "XAxisAdaptor.h"
#include "YAxisAdaptor.h"

namespace harnel::server {
namespace servant_factory {

// The servant does the work and the adaptor presents it on the bus.
template<typename Servant, typename Adaptor>
QObject* servantWithAdaptor(Registry& registry, const std::shared_ptr<Object>& object)
{
    auto* servant = new Servant(registry, object);
    // The adaptor becomes a child of the servant, so deleting the servant deletes it too. It must
    // exist before registerObject runs, because ExportAdaptors publishes the adaptors attached to
    // the object.
    new Adaptor(servant);
    return servant;
}

} // namespace servant_factory

QObject* makeServant(Registry& registry, const std::shared_ptr<Object>& object)
{
    using servant_factory::servantWithAdaptor;
    // Each case must name the servant of that very class: self casts statically and would not
    // notice a wrong pairing. The object must not be null, which exportObject checks before it
    // calls the maker.
    switch (object->classId()) {
    case ClassId::Marker:
        return servantWithAdaptor<MarkerServant, MarkerAdaptor>(registry, object);
    case ClassId::Plot:
        return servantWithAdaptor<PlotServant, PlotAdaptor>(registry, object);
    case ClassId::YAxis:
        return servantWithAdaptor<YAxisServant, YAxisAdaptor>(registry, object);
    case ClassId::XAxis:
        return servantWithAdaptor<XAxisServant, XAxisAdaptor>(registry, object);
    case ClassId::Point:
        return servantWithAdaptor<PointServant, PointAdaptor>(registry, object);
    case ClassId::Points:
        return servantWithAdaptor<PointsServant, PointsAdaptor>(registry, object);
    case ClassId::Markers:
        return servantWithAdaptor<MarkersServant, MarkersAdaptor>(registry, object);
    case ClassId::Frequency:
        return servantWithAdaptor<FrequencyServant, FrequencyAdaptor>(registry, object);
    case ClassId::Plots:
        return servantWithAdaptor<PlotsServant, PlotsAdaptor>(registry, object);
    case ClassId::Frequencies:
        return servantWithAdaptor<FrequenciesServant, FrequenciesAdaptor>(registry, object);
    case ClassId::DistanceMarkers:
        return servantWithAdaptor<DistanceMarkersServant, DistanceMarkersAdaptor>(registry, object);
    case ClassId::DistanceMarker:
        return servantWithAdaptor<DistanceMarkerServant, DistanceMarkerAdaptor>(registry, object);
    case ClassId::Capture:
        return servantWithAdaptor<CaptureServant, CaptureAdaptor>(registry, object);
    case ClassId::KVDatabases:
        return servantWithAdaptor<KVDatabasesServant, KVDatabasesAdaptor>(registry, object);
    case ClassId::KVDatabase:
        return servantWithAdaptor<KVDatabaseServant, KVDatabaseAdaptor>(registry, object);
    }
    // Reached only by a classId that none of the cases lists.
    return nullptr;
}

QObject* makeLibrary(Registry& registry, QObject* parent)
{
    auto* library = new LibraryServant(registry);
    // The library object has no entry in the registry, so no sweep removes it and its parent
    // decides how long it lives. It keeps a reference to the registry, which must therefore
    // outlast its use.
    library->setParent(parent);
    new LibraryAdaptor(library);
    return library;
}

} // namespace harnel::server
