#pragma once

#include "TestSupport.h"

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

// A session bus of one test's own: a dbus-daemon child, with DBUS_SESSION_BUS_ADDRESS pointing
// at it for the programs the test starts. Programs that own a name given to endOwnerAtEnd are
// ended with the bus.
class PrivateSessionBus
{
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool isConnected() const { return connection().isConnected(); }
    // The test's own connection.
    QDBusConnection connection() const;
    // Another client on the same bus; disconnectFromBus(name) makes it leave.
    QDBusConnection connectClient(const QString& name) const;

    // The process id of the name's owner; 0 when the name has none.
    qint64 ownerPid(const QString& name) const;
    void endOwnerAtEnd(const QString& name) { namesToEnd_.append(name); }

private:
    QProcess daemon_;
    QString address_;
    QString connectionName_;
    QByteArray previousAddress_;
    QStringList namesToEnd_;
};

} // namespace testsupport
