#pragma once

#include "Object.h"
#include "Registry.h"

#include <QObject>

#include <memory>

namespace harnel::server {

// The object that answers the bus for a library object, with the adaptor of its class.
QObject* makeServant(Registry& registry, const std::shared_ptr<Object>& object);
// The root object with the library's adaptor.
QObject* makeLibrary(Registry& registry, QObject* parent);

} // namespace harnel::server
