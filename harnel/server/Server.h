#pragma once

#include "Registry.h"

#include <QDBusConnection>
#include <QObject>

#include <memory>

namespace harnel::server {

// The server on a bus: the root object, the registry of objects, and the name it owns.
class Server : public QObject
{
    Q_OBJECT

public:
    explicit Server(QDBusConnection bus);
    ~Server() override;

    // False when another server owns the name already, or the bus refuses it.
    bool start();
    // Gives the name up, so that no further call comes, and ends the event loop.
    void end();

private:
    QDBusConnection bus_;
    Registry registry_;
};

} // namespace harnel::server
