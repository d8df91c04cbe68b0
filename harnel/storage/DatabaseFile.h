#pragma once

#include "Schema.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <memory>
#include <optional>

class QSqlError;

namespace harnel::storage {

// One connection to one database file, with the connection settings every file gets, its
// prepared statements and the fields its tables have.
class DatabaseFile
{
public:
    enum class Mode
    {
        OpenExisting,
        CreateNew
    };

    // Raises the engine's error when the file cannot be opened or is not a database; a missing
    // file is never created by OpenExisting, and a file that is empty, damaged or not one of the
    // server's databases is refused before anything is written to it.
    DatabaseFile(const QString& path, Mode mode);
    ~DatabaseFile();
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    QSqlDatabase database() const;
    bool isOpen() const;
    void close();

    // A statement prepared once per connection; its bound values are cleared.
    QSqlQuery& prepared(const QString& sql);
    // Runs a prepared statement with its bound values; raises the engine's error.
    void exec(QSqlQuery& query);
    // Runs a statement without values (definitions, transactions); raises the engine's error.
    void execute(const QString& sql);

    // The fields of a table as the file has them now; definitions that change them call
    // forgetFields.
    const QList<Field>& fields(const QString& table);
    // The field of that name, matched without regard to case.
    std::optional<Field> field(const QString& table, const QString& name);
    void forgetFields();

private:
    QString connectionName_;
    QHash<QString, QSqlQuery> statements_;
    struct TableFields
    {
        QList<Field> inOrder;
        // Callers nearly always spell a field as the file does: that lookup needs no lowering.
        QHash<QString, qsizetype> byName;
        QHash<QString, qsizetype> byLowerName;
    };
    const TableFields& tableFieldsOf(const QString& table);

    QHash<QString, TableFields> fields_;
};

// The error the engine reported, as a member reports it.
[[noreturn]] void raiseDatabaseError(const QSqlError& error);

} // namespace harnel::storage
