#include "Dialect.h"

namespace harnel::storage {

const Dialect& dialect()
{
    // The URI form lets a path open without creating the file; writers wait for a lock. A store
    // that reports success has reached the disk (FULL: in WAL mode NORMAL may lose the last
    // commits on a power loss).
    static const Dialect sqlite {
        QStringLiteral("QSQLITE"),
        QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"),
        QStringLiteral("BLOB"),
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"),
        {QStringLiteral("PRAGMA foreign_keys = ON"), QStringLiteral("PRAGMA journal_mode = WAL"),
            QStringLiteral("PRAGMA synchronous = FULL")},
    };
    return sqlite;
}

} // namespace harnel::storage
