/*
 * Runs a dbus-daemon child as the session bus for one object's life. The constructor reads the
 * address the daemon prints, exports it to programs started afterwards and opens a connection that
 * is later looked up by its name. The destructor ends the bus and puts the former address back.
 */
#include "PrivateSessionBus.h"

#include <QDBusConnectionInterface>

#include <csignal>

namespace testsupport {

PrivateSessionBus::PrivateSessionBus()
    : connectionName_(QStringLiteral("private-session-bus"))
    , previousAddress_(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
{
    daemon_.setProgram(QStringLiteral("dbus-daemon"));
    // Without forking, the daemon stays this QProcess's own child, so terminate() reaches it.
    daemon_.setArguments(
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    daemon_.setProcessChannelMode(QProcess::SeparateChannels);
    daemon_.setStandardErrorFile(QProcess::nullDevice());
    daemon_.start();
    if (!daemon_.waitForStarted(ServerStartMs))
        return;
    // One read may bring only part of the line, so this goes on until a whole line is there or a
    // wait fails.
    while (!daemon_.canReadLine() && daemon_.waitForReadyRead(ServerStartMs)) { }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    QDBusConnection::connectToBus(address_, connectionName_);
}

PrivateSessionBus::~PrivateSessionBus()
{
    // Owners are looked up over the connection, so this comes before the disconnect; a name
    // without an owner gives 0 and is skipped.
    for (const QString& name : std::as_const(namesToEnd_)) {
        if (const qint64 pid = ownerPid(name))
            ::kill(static_cast<pid_t>(pid), SIGTERM);
    }
    QDBusConnection::disconnectFromBus(connectionName_);
    daemon_.terminate();
    daemon_.waitForFinished(ServerEndMs);
    qputenv("DBUS_SESSION_BUS_ADDRESS", previousAddress_);
}

QDBusConnection PrivateSessionBus::connection() const
{
    return QDBusConnection(connectionName_);
}

QDBusConnection PrivateSessionBus::connectClient(const QString& name) const
{
    return QDBusConnection::connectToBus(address_, name);
}

qint64 PrivateSessionBus::ownerPid(const QString& name) const
{
    QDBusConnectionInterface* bus = connection().interface();
    if (!bus || !bus->isServiceRegistered(name).value())
        return 0;
    return bus->servicePid(name).value();
}

} // namespace testsupport
