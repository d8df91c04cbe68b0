#include "Server.h"
#include "ServerWindows.h"

#include <QApplication>
#include <QDBusConnection>

// The trace database server: one per session bus. A second one finds the name taken and ends.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The windows come and go; the server lives until it is told to end.
    QApplication::setQuitOnLastWindowClosed(false);
    harnel::server::Server server(QDBusConnection::sessionBus());
    harnel::windows::ServerWindows windows([&server] { server.end(); });
    windows.SetProductCaptions();
    if (!server.start())
        return 1;
    return QApplication::exec();
}
