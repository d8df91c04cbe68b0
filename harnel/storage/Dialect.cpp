#include "Dialect.h"

namespace harnel::storage {

const Dialect& dialect()
{
    // The URI form lets a path open without creating the file; writers wait for a lock.
    static const Dialect sqlite {
        QStringLiteral("QSQLITE"),
        QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"),
        QStringLiteral("BLOB"),
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"),
        {QStringLiteral("PRAGMA foreign_keys = ON"), QStringLiteral("PRAGMA journal_mode = WAL"),
            QStringLiteral("PRAGMA synchronous = NORMAL")},
    };
    return sqlite;
}

} // namespace harnel::storage
