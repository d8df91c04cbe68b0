#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The trace database's tables, fields and stored queries, and the helper that reads back the
// fields a file has.
namespace harnel::storage {

enum class FieldKind
{
    YesNo,
    Integer16,
    Integer32,
    Single,
    DateTime,
    Text,
    Memo,
    LongBinary
};

struct Field
{
    QString name;
    FieldKind kind;
    int size = 0; // characters, for Text
};

struct ColumnRule
{
    Field field;
    float since; // the schema version that first has it
    bool key = false; // numbered by the engine
    // The kind a file of the oldest version has, where the upgrade re-creates the field as another.
    std::optional<FieldKind> oldestKind;
};

// The fields of each table in the order of a new file.
const QList<ColumnRule>& capturesColumns();
const QList<ColumnRule>& plotsColumns();
const QList<ColumnRule>& markersColumns();

// Whether the file's tables (views do not count) hold every field of the oldest schema version
// with its kind and size: every file of the server's own does, whatever its version, so a file
// without them is another program's, whatever its tables and fields are called.
bool holdsOldestSchema(const QSqlDatabase& db);

// The declared type of a field kind.
QString declaredType(const Field& field);
// CREATE TABLE for a table with these columns, with its key and foreign key.
QString createTableSql(const QString& table, const QList<ColumnRule>& columns);
// The stored queries, as views under their names.
QStringList createViewStatements();

// The fields a table of the open file has, in order, with kinds and sizes read from their
// declared types; empty when the table is missing.
QList<Field> tableFields(const QSqlDatabase& db, const QString& table);
// The field of that name, matched without regard to case.
std::optional<Field> findField(const QList<Field>& fields, const QString& name);

} // namespace harnel::storage
