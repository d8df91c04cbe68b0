#pragma once

#include <QString>
#include <QStringList>

namespace harnel::storage {

// The pieces of the storage's SQL that depend on the database engine; everything else is SQL
// that the engines share.
struct Dialect
{
    QString driver; // the Qt SQL driver
    QString keyColumnType; // a key the engine numbers, higher for each new row
    QString binaryType;
    QString connectOptions; // Qt's options of the driver
    QStringList connectionStatements; // run on every new connection
};

const Dialect& dialect();

} // namespace harnel::storage
