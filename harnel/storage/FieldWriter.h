#pragma once

#include "DatabaseFile.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace harnel::storage {

// Makes every write of the storage: checks and converts each value for its field's kind and
// size as the file declares it, then writes the row with bound values. Values are texts (a
// number column converts them in the user's format), numbers, Booleans, date-times, bytes or
// null.
class FieldWriter
{
public:
    FieldWriter(DatabaseFile& file, QString table);

    // Raises the engine's errors: a missing field, a text too long or empty where the field
    // takes none, a number outside the field's type, a text that is not a number.
    void set(const QString& field, const QVariant& value);

    // Adds the row; returns the key the engine gave it when keyField is named.
    qint32 insert(const QString& keyField = {});
    // Changes the rows whose field equals the value; returns how many changed.
    int update(const QString& whereField, const QVariant& whereValue);

private:
    DatabaseFile& file_;
    QString table_;
    QList<std::pair<QString, QVariant>> values_;
};

} // namespace harnel::storage
