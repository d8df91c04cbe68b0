/*
 * Supplies the parts of a servant that need no template: exporting paths with or without a holder,
 * and sending errors.
 */
#include "ServantBase.h"

#include "BusNames.h"

#include <QDBusMessage>

namespace harnel::server {

// Kept as a weak pointer, so a servant never prolongs its object's life.
ServantBase::ServantBase(Registry& registry, const std::shared_ptr<Object>& object)
    : registry_(registry)
    , object_(object)
{
}

QDBusObjectPath ServantBase::handedOut(const std::shared_ptr<Object>& object)
{
    return registry_.exportObject(object, calledFromDBus() ? message().service() : QString());
}

QDBusObjectPath ServantBase::pathOf(const std::shared_ptr<Object>& object)
{
    return registry_.exportObject(object);
}

void ServantBase::replyError(const Error& error)
{
    // A call from within the process has no message to answer.
    if (calledFromDBus())
        sendErrorReply(bus::ErrorNamePrefix + QString::number(error.number), error.description);
}

QDBusVariant variantOf(const QVariant& value)
{
    return QDBusVariant(value);
}

} // namespace harnel::server
