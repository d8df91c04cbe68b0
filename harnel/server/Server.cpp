/*
 * Brings a server onto the bus and takes it off again: the root object goes up first, the name is
 * claimed last and given up before the event loop ends.
 */
#include "Server.h"

#include "BusNames.h"
#include "ServantFactory.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>

namespace harnel::server {

Server::Server(QDBusConnection bus)
    : bus_(bus)
    , registry_(bus, &makeServant)
{
}

Server::~Server()
{
    bus_.unregisterObject(bus::RootPath);
}

bool Server::start()
{
    if (!bus_.isConnected())
        return false;
    if (!bus_.registerObject(bus::RootPath, makeLibrary(registry_, this), QDBusConnection::ExportAdaptors))
        return false;
    // Claimed after the root object is registered, so a client that finds the name finds the
    // object too.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = bus_.interface()->registerService(bus::ServiceName, QDBusConnectionInterface::DontQueueService,
            QDBusConnectionInterface::DontAllowReplacement);
    return reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
}

void Server::end()
{
    bus_.interface()->unregisterService(bus::ServiceName);
    QCoreApplication::quit();
}

} // namespace harnel::server
