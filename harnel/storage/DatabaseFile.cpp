#include "DatabaseFile.h"

#include "Dialect.h"
#include "HarnelError.h"

#include <QFileInfo>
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

// A URI names the file exactly whatever characters its path holds, and says how it is opened.
QString uriOf(const QString& path, const QString& query)
{
    QUrl url = QUrl::fromLocalFile(path);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

// A read that cannot change the file: read-only, and, unless the file has a write-ahead log of
// its own waiting, immutable, which leaves no journal or other file beside it.
QString checkQuery(const QString& path)
{
    return QFileInfo::exists(path + QStringLiteral("-wal")) ? QStringLiteral("mode=ro")
                                                            : QStringLiteral("mode=ro&immutable=1");
}

bool soundAndOurs(const QSqlDatabase& db)
{
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()
        || check.value(0).toString() != QLatin1String("ok") || check.next())
        return false;
    return holdsOldestSchema(db);
}

// Nothing is written to a file before it is known to be a sound database of the server's own:
// an empty file, another program's database or a damaged one stays as it was.
void refuseUnlessOurs(const QString& path)
{
    const QString name = nextConnectionName();
    bool ours = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(dialect().driver, name);
        db.setDatabaseName(uriOf(path, checkQuery(path)));
        db.setConnectOptions(dialect().connectOptions);
        ours = QFileInfo(path).isFile() && db.open() && soundAndOurs(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!ours)
        throw Error(ErrorNumber::DatabaseRefused, QStringLiteral("not a database of this server: ") + path);
}

} // namespace database_file

void raiseDatabaseError(const QSqlError& error)
{
    // The engine's result code for a write that found no room, extended codes included.
    constexpr int FullCode = 13;
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if ((error.nativeErrorCode().toInt() & 0xff) == FullCode)
        throw Error(ErrorNumber::DiskFull);
    if (detail.contains(QLatin1String("FOREIGN KEY"), Qt::CaseInsensitive))
        throw Error(ErrorNumber::RelatedRowMissing);
    throw Error(ErrorNumber::DatabaseRefused, detail);
}

DatabaseFile::DatabaseFile(const QString& path, Mode mode)
    : connectionName_(database_file::nextConnectionName())
{
    if (mode == Mode::OpenExisting)
        database_file::refuseUnlessOurs(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(dialect().driver, connectionName_);
    db.setDatabaseName(database_file::uriOf(
        path, mode == Mode::CreateNew ? QStringLiteral("mode=rwc") : QStringLiteral("mode=rw")));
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
