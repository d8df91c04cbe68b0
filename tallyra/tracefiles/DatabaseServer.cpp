/*
 * Holds the main program's connection to the database server and the small calls that the open,
 * load and store code is built from. The server's place and the collection of open databases are
 * single shared objects, created at first use. SetServer has to come before the first
 * CreateServerObject to have an effect on it, as the bus, program and time limit are read anew at
 * each creation. The calls turn failed replies into nullopt or an empty object, so callers test
 * the result and need not look at the reply.
 */
#include "DatabaseServer.h"

#include "MessagePoll.h"
#include "ServerStartProgress.h"

#include <QDBusVariant>

#include <App_Main.h>
#include <HarnelError.h>
#include <MessageBox.h>
#include <ToolbarImages.h>
#include <UnitText.h>
#include <frmMain.h>

namespace Database {

namespace database_server {

struct ServerPlace
{
    std::optional<QDBusConnection> bus;
    QString program;
    int startBoundMs = harnel::client::ServerStartMs;
};

ServerPlace& place()
{
    static ServerPlace where;
    return where;
}

QDBusConnection bus()
{
    ServerPlace& where = place();
    return where.bus ? *where.bus : QDBusConnection::sessionBus();
}

QString program()
{
    const ServerPlace& where = place();
    return where.program.isEmpty() ? App_Main::ProgramFolder() + QStringLiteral("/harnel") : where.program;
}

harnel::client::Object& collection()
{
    static harnel::client::Object held;
    return held;
}

} // namespace database_server

void SetServer(const QDBusConnection& bus, const QString& program, int startBoundMs)
{
    database_server::place() = {bus, program, startBoundMs};
}

harnel::client::Object CreateServerObject(const QString& classIdentifier)
{
    ServerStartProgress progress;
    harnel::client::Object made = harnel::client::createObject(database_server::bus(), classIdentifier,
        {database_server::program(), database_server::place().startBoundMs, &progress});
    // A user who gave up waiting knows why nothing follows.
    if (made.isNothing() && !progress.givenUp())
        ui::MsgBox(QStringLiteral("Sorry, unable to find Database Application"));
    return made;
}

harnel::client::Object& Database_Collection()
{
    return database_server::collection();
}

void Replace_Collection(harnel::client::Object collection)
{
    database_server::collection().release();
    // By-value passing means the new collection already exists when the old one is released above.
    database_server::collection() = std::move(collection);
}

void Forget_Collection()
{
    // The poll stops first, so it does not run on against an emptied collection.
    Stop_Poll();
    database_server::collection() = harnel::client::Object();
}

std::optional<int> Count_Of(const harnel::client::Object& collection)
{
    const harnel::client::Reply reply = collection.call(QStringLiteral("Count"));
    // Separates a real count of 0 from a reply that holds no number, which gives nullopt.
    bool isNumber = false;
    const int count = reply.value.toInt(&isNumber);
    if (!reply.ok() || !isNumber)
        return std::nullopt;
    return count;
}

harnel::client::Object Item_Of(const harnel::client::Object& collection, const QVariant& index)
{
    // The QDBusVariant wrapper lets one server method accept either a text key or a number, with
    // the type of the index preserved on the way.
    return collection.objectOf(
        collection.call(QStringLiteral("Item"), {QVariant::fromValue(QDBusVariant(index))}));
}

std::optional<QString> Units_Of(const harnel::client::Object& object, const QString& property)
{
    const harnel::client::Reply reply = object.get(property);
    if (!reply.ok())
        return std::nullopt;
    // Undoes the encodeUnits that Store_Plot applies. Bytes carry any content, whereas a D-Bus
    // string must be valid Unicode without null characters.
    return harnel::decodeUnits(reply.value.toByteArray());
}

bool Server_Gone(const harnel::client::Reply& reply)
{
    return reply.error == harnel::ErrorNumber::ServerNotAvailable;
}

void Set_Go_Database(bool enabled)
{
    frmMain* main = App_Main::MainWindow();
    if (!main)
        return;
    main->menus().mnuGoDatabase->setEnabled(enabled);
    QAction* button = main->toolbars().Toolbar1Button(QStringLiteral("GoDatabase"));
    button->setEnabled(enabled);
    // The image for the disabled state directly follows the enabled one, hence the offset of 1.
    main->toolbars().setImage(button, GoDatabase_Button_Image + (enabled ? 0 : 1));
}

} // namespace Database
