/*
 * Opens, creates, closes and upgrades the database file behind a KVDatabase. OpenDb and CreateDb
 * put a connection into file_ only once it is complete, and the other members work on that one.
 * CloseDB closes the connection but leaves file_ set, so openFile tests both the pointer and the
 * connection before it hands the file out. Without a file the upgrade members do nothing and the
 * version reads as V1_0.
 */
#include "KVDatabase.h"

#include "HarnelError.h"
#include "RecordVersion.h"
#include "Upgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace harnel {
namespace database_members {

constexpr qint16 Done = -1;
constexpr qint16 NotDone = 0;

// The files the engine keeps beside a database while it is open.
void removeDatabaseFiles(const QString& path)
{
    // The empty suffix stands for the database itself.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace database_members

storage::DatabaseFile& KVDatabase::openFile() const
{
    if (!file_ || !file_->isOpen())
        throw Error(ErrorNumber::NoDatabase);
    return *file_;
}

void KVDatabase::AppendNewFields()
{
    if (file_)
        storage::appendFieldsOf(*file_, RecordVersions::V1_1);
}

void KVDatabase::AppendNewFields_V120()
{
    if (file_)
        storage::appendFieldsOf(*file_, RecordVersions::V1_2);
}

void KVDatabase::AppendNewFields_V130()
{
    if (file_)
        storage::appendFieldsOf(*file_, RecordVersions::V1_3);
}

void KVDatabase::AppendNewFields_V200()
{
    if (file_)
        storage::appendFieldsOf(*file_, RecordVersions::V2_0);
}

void KVDatabase::AppendNewFields_V210()
{
    if (file_)
        storage::appendFieldsOf(*file_, RecordVersions::V2_1);
}

float KVDatabase::CheckDBVersion()
{
    return file_ ? storage::schemaVersion(*file_) : RecordVersions::V1_0;
}

void KVDatabase::runUpgradeChain()
{
    using namespace RecordVersions;
    static constexpr float Chain[] = {V1_0, V1_1, V1_2, V1_3, V2_0};
    static constexpr float StepTargets[] = {V1_1, V1_2, V1_3, V2_0, V2_1};
    const float found = CheckDBVersion();
    bool running = false;
    for (std::size_t i = 0; i < std::size(Chain); ++i) {
        // Once the found version matches, the later steps run too: from V1_2 they are V1_3, V2_0
        // and V2_1. A file at V2_1 matches nothing in Chain and is left alone.
        running = running || found == Chain[i];
        if (running && file_)
            storage::appendFieldsOf(*file_, StepTargets[i]);
    }
}

qint16 KVDatabase::OpenDb(const QString& Path_Name)
{
    // Set even when the open fails; file_ is replaced only on success, so an earlier connection
    // stays.
    Key = Path_Name;
    try {
        auto opened
            = std::make_unique<storage::DatabaseFile>(Path_Name, storage::DatabaseFile::Mode::OpenExisting);
        file_ = std::move(opened);
        return database_members::Done;
    } catch (const Error&) {
        return database_members::NotDone;
    }
}

qint16 KVDatabase::CreateDb(const QString& Path_Name)
{
    // Refusing an existing path also keeps the clean-up below from deleting a database that was
    // there before.
    if (QFileInfo::exists(Path_Name) || !QFileInfo(Path_Name).absoluteDir().exists())
        return database_members::NotDone;
    std::unique_ptr<storage::DatabaseFile> created;
    try {
        created = std::make_unique<storage::DatabaseFile>(Path_Name, storage::DatabaseFile::Mode::CreateNew);
        // One transaction holds the tables and views, so the schema appears whole or not at all.
        created->execute(QStringLiteral("BEGIN"));
        created->execute(storage::createTableSql(QStringLiteral("Captures"), storage::capturesColumns()));
        created->execute(storage::createTableSql(QStringLiteral("Plots"), storage::plotsColumns()));
        created->execute(storage::createTableSql(QStringLiteral("Markers"), storage::markersColumns()));
        for (const QString& view : storage::createViewStatements())
            created->execute(view);
        created->execute(QStringLiteral("COMMIT"));
    } catch (const Error&) {
        // The connection has to close before its files are removed.
        created.reset();
        database_members::removeDatabaseFiles(Path_Name);
        return database_members::NotDone;
    }
    file_ = std::move(created);
    Key = Path_Name;
    return database_members::Done;
}

void KVDatabase::CloseDB()
{
    if (file_)
        file_->close();
}

} // namespace harnel
