#pragma once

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

// True while a process with that id runs (an exited child waiting to be reaped has ended).
bool processRuns(qint64 pid);

// How long a test waits for a server that was told to end, or was killed, to leave the bus and
// end. Idle, that takes milliseconds; on two cores busy with other tests the server and the
// test's bus daemon wait for a processor, and a quarter of the ends measured took over 1.5 s,
// one 10 s.
constexpr int ServerEndMs = 30000;

// How long a test waits for a server it started itself to take its name on the bus. Idle, that
// takes a tenth of a second; on two cores shared with a build and other tests, up to one start
// in seven took over 10 s, the longest 39 s.
constexpr int ServerStartMs = 60000;

} // namespace testsupport
