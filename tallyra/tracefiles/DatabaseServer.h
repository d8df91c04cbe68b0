#pragma once

#include <QDBusConnection>
#include <QString>
#include <QVariant>

#include <HarnelClient.h>
#include <optional>

// The main program's side of the trace database server: where the server is found, the
// collection of open databases (Database_Collection) and the Go Database command's state.
namespace Database {

// The bus the server is reached on, the program started when it is not there and how long a
// started one may take to come up. Until set: the session bus, "harnel" in the program's folder
// and a minute.
void SetServer(
    const QDBusConnection& bus, const QString& program, int startBoundMs = harnel::client::ServerStartMs);

// A new server object of the class ("Harnel.KVDatabase"), starting the server when needed while
// the windows stay alive; no object when it cannot be made, after "Sorry, unable to find
// Database Application" unless the user gave up waiting.
harnel::client::Object CreateServerObject(const QString& classIdentifier);

// The server's collection of open databases: no object until the first open or create, then
// kept for the program's life.
harnel::client::Object& Database_Collection();
// Replaces the collection, releasing the one it held.
void Replace_Collection(harnel::client::Object collection);
// Back to the program's start: no collection, no poll. For tests.
void Forget_Collection();

// The collection's number of entries; nullopt when it cannot be asked.
std::optional<int> Count_Of(const harnel::client::Object& collection);
// The entry under a key (text) or at a 1-based position (number); no object when there is none.
harnel::client::Object Item_Of(const harnel::client::Object& collection, const QVariant& index);
// A text property the server hands over as bytes (Header, HeaderBuffer, PointsBuffer).
std::optional<QString> Units_Of(const harnel::client::Object& object, const QString& property);

// True when the reply says the server could not be reached at all, as opposed to an error the
// server raised and answered.
bool Server_Gone(const harnel::client::Reply& reply);

// The Window menu's "Go &Database" and the toolbar's "GoDatabase", switched together.
void Set_Go_Database(bool enabled);

} // namespace Database
