#include "DatabaseFile.h"

#include "Dialect.h"
#include "HarnelError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace harnel::storage {
namespace database_file {

QString nextConnectionName()
{
    static int counter = 0;
    return QStringLiteral("harnel-file-%1").arg(++counter);
}

// A URI names the file exactly whatever characters its path holds, and says whether it may be
// created.
QString uriOf(const QString& path, DatabaseFile::Mode mode)
{
    QUrl url = QUrl::fromLocalFile(path);
    url.setQuery(
        mode == DatabaseFile::Mode::CreateNew ? QStringLiteral("mode=rwc") : QStringLiteral("mode=rw"));
    return url.toString(QUrl::FullyEncoded);
}

} // namespace database_file

void raiseDatabaseError(const QSqlError& error)
{
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (detail.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive))
        throw Error(ErrorNumber::RelatedRowMissing);
    throw Error(ErrorNumber::DatabaseRefused, detail);
}

DatabaseFile::DatabaseFile(const QString& path, Mode mode)
    : connectionName_(database_file::nextConnectionName())
{
    QSqlDatabase db = QSqlDatabase::addDatabase(dialect().driver, connectionName_);
    db.setDatabaseName(database_file::uriOf(path, mode));
    db.setConnectOptions(dialect().connectOptions);
    if (!db.open())
        raiseDatabaseError(db.lastError());
    // The engine opens lazily: a read shows whether the file is a database at all.
    execute(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    // A file opened read-only keeps its journal; its writes fail when they come.
    for (const QString& statement : dialect().connectionStatements)
        QSqlQuery(db).exec(statement);
}

DatabaseFile::~DatabaseFile()
{
    close();
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase DatabaseFile::database() const
{
    return QSqlDatabase::database(connectionName_, false);
}

bool DatabaseFile::isOpen() const
{
    return database().isOpen();
}

void DatabaseFile::close()
{
    statements_.clear();
    fields_.clear();
    QSqlDatabase db = database();
    if (db.isOpen())
        db.close();
}

QSqlQuery& DatabaseFile::prepared(const QString& sql)
{
    if (!isOpen())
        throw Error(ErrorNumber::NoDatabase);
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        QSqlQuery query(database());
        if (!query.prepare(sql))
            raiseDatabaseError(query.lastError());
        found = statements_.insert(sql, query);
    }
    found->finish();
    return *found;
}

void DatabaseFile::exec(QSqlQuery& query)
{
    if (!query.exec())
        raiseDatabaseError(query.lastError());
}

void DatabaseFile::execute(const QString& sql)
{
    if (!isOpen())
        throw Error(ErrorNumber::NoDatabase);
    QSqlQuery query(database());
    if (!query.exec(sql))
        raiseDatabaseError(query.lastError());
}

const DatabaseFile::TableFields& DatabaseFile::tableFieldsOf(const QString& table)
{
    auto found = fields_.find(table);
    if (found == fields_.end()) {
        TableFields read {tableFields(database(), table), {}, {}};
        for (qsizetype i = 0; i < read.inOrder.size(); ++i) {
            read.byName.insert(read.inOrder[i].name, i);
            read.byLowerName.insert(read.inOrder[i].name.toLower(), i);
        }
        found = fields_.insert(table, read);
    }
    return *found;
}

const QList<Field>& DatabaseFile::fields(const QString& table)
{
    return tableFieldsOf(table).inOrder;
}

std::optional<Field> DatabaseFile::field(const QString& table, const QString& name)
{
    const TableFields& known = tableFieldsOf(table);
    const auto exact = known.byName.constFind(name);
    if (exact != known.byName.cend())
        return known.inOrder[*exact];
    const auto index = known.byLowerName.constFind(name.toLower());
    if (index == known.byLowerName.cend())
        return std::nullopt;
    return known.inOrder[*index];
}

void DatabaseFile::forgetFields()
{
    fields_.clear();
}

} // namespace harnel::storage
