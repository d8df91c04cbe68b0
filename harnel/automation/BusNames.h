#pragma once

#include <QString>

// The names under which the trace database server is found on the session bus.
namespace harnel::bus {

inline const QString ServiceName = QStringLiteral("example.velmora.Harnel");
inline const QString RootPath = QStringLiteral("/Harnel");
inline const QString LibraryInterface = QStringLiteral("example.velmora.Harnel.Library");
// Objects are /Harnel/obj/<n>; a number is never given twice in one server's life.
inline const QString ObjectPathPrefix = QStringLiteral("/Harnel/obj/");
// The path that stands for "no object".
inline const QString NoObjectPath = QStringLiteral("/");
// example.velmora.Harnel._<Class>
inline const QString ClassInterfacePrefix = QStringLiteral("example.velmora.Harnel._");
// An error a member raises is replied as example.velmora.Harnel.Error.E<n>, its description as
// the message.
inline const QString ErrorNamePrefix = QStringLiteral("example.velmora.Harnel.Error.E");

} // namespace harnel::bus
