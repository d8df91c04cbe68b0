/*
 * Builds the files and header texts that the storage tests feed to the database code. Server files
 * are written with raw SQL from the column rules in Schema, cut down to the version asked for, and
 * two further fixtures start from such a file and then cut or overwrite it. Files of other
 * programs are made from lists of SQL statements. The two tables of writers at the end pair a name
 * with a function, so a test can run once for each kind of file. Failures throw, so a test does
 * not run on a half-written file.
 */
#include "StorageFixtures.h"

#include "RecordVersion.h"
#include "Schema.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <stdexcept>

namespace harnel::fixtures {
namespace storage_fixtures {

// QSqlQuery reports errors only through its return value, so they are turned into exceptions here.
void run(QSqlQuery& query)
{
    if (!query.exec())
        throw std::runtime_error(query.lastError().text().toStdString());
}

void run(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw std::runtime_error(query.lastError().text().toStdString());
}

// Builds one INSERT with a placeholder per value: CaptureID and Header for Plots give INSERT INTO
// Plots (CaptureID,Header) VALUES (?,?). Table and column names enter the SQL unquoted, so they
// must be plain identifiers.
void insert(QSqlDatabase& db, const QString& table, const QList<std::pair<QString, QVariant>>& values)
{
    QStringList names;
    QStringList marks;
    for (const auto& [name, value] : values) {
        names.append(name);
        marks.append(QStringLiteral("?"));
    }
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), marks.join(',')));
    // Values are bound by position, so this loop has to run in the same order as the one that
    // collected the names.
    for (const auto& [name, value] : values)
        query.addBindValue(value);
    run(query);
}

// Gives the Plots columns that a file of the given version has. For 1.1, rules with since 1.0 or
// 1.1 are kept and one with 1.2 is left out.
QList<storage::ColumnRule> plotsColumnsOf(float version)
{
    QList<storage::ColumnRule> columns;
    // Takes each rule by value, because its kind may be changed below and the shared list must
    // stay as it is.
    for (storage::ColumnRule column : storage::plotsColumns()) {
        if (column.since > version)
            continue;
        const QString& name = column.field.name;
        // Version 1.0 kept these two as whole numbers. The upgrade test relies on it to see
        // DielectricConstant turn into Single.
        if (version == RecordVersions::V1_0
            && (name == QLatin1String("DielectricConstant") || name == QLatin1String("InsertionLoss")))
            column.field.kind = storage::FieldKind::Integer16;
        columns.append(column);
    }
    return columns;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncate lets the fixtures rewrite a path with shorter content without leaving an old tail.
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the fixture file");
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the fixture file");
    return file.readAll();
}

// One of the server's files whose plot spans many pages, so a cut or a damaged page lands
// among its rows.
QByteArray longServerFile(const QString& path)
{
    // 20000 repeats of six characters make 120000 bytes of points, a little over 29 pages of 4096
    // bytes.
    writeOlderFile(path, RecordVersions::V2_0,
        {{QStringLiteral("PointsBuffer"), QString(QStringLiteral("-12.5\n")).repeated(20000)}});
    return readBytes(path);
}

// SQLite's usual default page size. It has to match the page size of the written files, or the
// overwritten block would straddle two pages.
constexpr qsizetype PageSize = 4096;

void writeEmpty(const QString& path)
{
    // SQLite itself takes a file of zero bytes for a new, empty database, so a successful open on
    // its own does not tell this case apart.
    writeBytes(path, {});
}

void writeText(const QString& path)
{
    writeBytes(path, "Site 4, sector 2: readings to follow\r\n");
}

// A database of another program, made of the statements.
void writeDatabaseOf(const QString& path, const QStringList& statements)
{
    // The name keeps this connection apart from the default one and from that of writeOlderFile.
    // An existing file is opened as it is, which lets writeViewsNamedLikeTheTables apply its
    // statements on top of a server file.
    const QString name = QStringLiteral("fixture-other-program");
    {
        // The inner block ends the life of the handle before removeDatabase, since Qt warns about
        // a connection that is still in use when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error("cannot create the fixture file");
        for (const QString& statement : statements)
            run(db, statement);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void writeOtherProgramsDatabase(const QString& path)
{
    // A valid database, but with none of the server's three tables.
    writeDatabaseOf(path,
        {QStringLiteral("CREATE TABLE Contacts (Name TEXT, Phone TEXT)"),
            QStringLiteral("INSERT INTO Contacts VALUES ('Ann', '555')")});
}

void writeSameTablesOtherColumns(const QString& path)
{
    // The table names match while no column does, so looking for the tables alone would accept
    // this file.
    writeDatabaseOf(path,
        {QStringLiteral("CREATE TABLE Captures (Id INTEGER PRIMARY KEY, Title TEXT)"),
            QStringLiteral("CREATE TABLE Plots (Id INTEGER PRIMARY KEY, Data BLOB)"),
            QStringLiteral("CREATE TABLE Markers (Id INTEGER PRIMARY KEY, X REAL)"),
            QStringLiteral("INSERT INTO Captures VALUES (1, 'Roof')")});
}

void writePlotsWithoutTheirCaptureLink(const QString& path)
{
    // Names and types are close to the server's, but Plots has no CaptureID and its rows cannot be
    // traced to a session.
    writeDatabaseOf(path,
        {QStringLiteral("CREATE TABLE Captures (CaptureID INTEGER PRIMARY KEY, TimeStamp TIMESTAMP)"),
            QStringLiteral("CREATE TABLE Plots (PlotID INTEGER PRIMARY KEY, Site VARCHAR(20))"),
            QStringLiteral("CREATE TABLE Markers (PlotID INTEGER, MarkerNumber SMALLINT)"),
            QStringLiteral("INSERT INTO Plots VALUES (1, 'Roof')")});
}

void writeKeyColumnsOnly(const QString& path)
{
    // The opposite case: the columns that link the three tables are present, and the server's
    // other fields are missing.
    writeDatabaseOf(path,
        {QStringLiteral("CREATE TABLE Captures (CaptureID INTEGER PRIMARY KEY, note TEXT)"),
            QStringLiteral("CREATE TABLE Plots (PlotID INTEGER PRIMARY KEY, CaptureID INTEGER, note TEXT)"),
            QStringLiteral("CREATE TABLE Markers (PlotID INTEGER, note TEXT)"),
            QStringLiteral("INSERT INTO Captures VALUES (1, 'Roof')")});
}

// The server's tables and field names, every field declared as plain text.
void writeServersFieldsAllText(const QString& path)
{
    const std::pair<const char*, const QList<storage::ColumnRule>&> tables[]
        = {{"Captures", storage::capturesColumns()}, {"Plots", storage::plotsColumns()},
            {"Markers", storage::markersColumns()}};
    QStringList statements;
    for (const auto& [table, columns] : tables) {
        QStringList fields;
        for (const storage::ColumnRule& column : columns)
            fields.append(column.field.name + QStringLiteral(" TEXT"));
        // Captures becomes CREATE TABLE Captures (CaptureID TEXT,TimeStamp TEXT,Operator
        // TEXT,Description TEXT), so only the declared types and the missing keys differ from the
        // server's own table.
        statements.append(QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(table), fields.join(',')));
    }
    statements.append(QStringLiteral("INSERT INTO Captures (CaptureID, Operator) VALUES ('1', 'Ann')"));
    writeDatabaseOf(path, statements);
}

// One of the server's files whose tables have other names, with views named like the tables
// that show their rows.
void writeViewsNamedLikeTheTables(const QString& path)
{
    writeOlderFile(path, RecordVersions::V2_0);
    QStringList statements;
    for (const char* table : {"Markers", "Plots", "Captures"}) {
        // The rename comes first because it frees the name that the view then takes: Markers
        // becomes MarkersRows, and Markers is a view on it. Queries by the old names still find
        // rows.
        statements.append(QStringLiteral("ALTER TABLE %1 RENAME TO %1Rows").arg(QLatin1String(table)));
        statements.append(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM %1Rows").arg(QLatin1String(table)));
    }
    writeDatabaseOf(path, statements);
}

void writeTruncated(const QString& path)
{
    const QByteArray whole = longServerFile(path);
    // Keeps the first half, so the header at the start stays intact while the pages after the cut
    // are gone.
    writeBytes(path, whole.left(whole.size() / 2));
}

void writeDamagedPage(const QString& path)
{
    QByteArray whole = longServerFile(path);
    // Whole-number division gives a page index: a file of 40 pages yields 20, so bytes 81920 to
    // 86015 are overwritten. The first page with the header is not touched, and the size stays the
    // same.
    const qsizetype middlePage = whole.size() / PageSize / 2;
    whole.replace(middlePage * PageSize, PageSize, QByteArray(PageSize, 'U'));
    writeBytes(path, whole);
}

} // namespace storage_fixtures

const QList<ForeignFile>& foreignFiles()
{
    using namespace storage_fixtures;
    // Static, because the list is returned by reference and has to outlive the call.
    static const QList<ForeignFile> files {{"Empty", writeEmpty}, {"Text", writeText},
        {"OtherProgramsDatabase", writeOtherProgramsDatabase}, {"Truncated", writeTruncated},
        {"DamagedPage", writeDamagedPage}};
    return files;
}

const QList<ForeignFile>& lookalikeFiles()
{
    using namespace storage_fixtures;
    // Unlike the files above, each of these is a readable database that answers to the names
    // Captures, Plots and Markers, so only a closer look at columns, types or table kind can turn
    // it down.
    static const QList<ForeignFile> files {{"SameTablesOtherColumns", writeSameTablesOtherColumns},
        {"PlotsWithoutTheirCaptureLink", writePlotsWithoutTheirCaptureLink},
        {"KeyColumnsOnly", writeKeyColumnsOnly}, {"ServersFieldsAllText", writeServersFieldsAllText},
        {"ViewsNamedLikeTheTables", writeViewsNamedLikeTheTables}};
    return files;
}

void writeOlderFile(const QString& path, float version)
{
    writeOlderFile(path, version, {});
}

// Writes a server file with one session, one plot and two markers. The path must not hold these
// tables yet, or CREATE TABLE fails. The extra plot columns replace or extend the fixed ones and
// must exist in the chosen version.
void writeOlderFile(
    const QString& path, float version, const QList<std::pair<QString, QVariant>>& plotColumns)
{
    using namespace storage_fixtures;
    const QString name = QStringLiteral("fixture-writer");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            throw std::runtime_error("cannot create the fixture file");
        // SQLite leaves foreign keys off unless a connection asks for them. With them on, rows
        // must go in from owner to owned: session, plot, markers.
        run(db, QStringLiteral("PRAGMA foreign_keys = ON"));
        run(db, storage::createTableSql(QStringLiteral("Captures"), storage::capturesColumns()));
        // Only Plots depends on the version; the other two tables are created from their full
        // rules.
        run(db, storage::createTableSql(QStringLiteral("Plots"), plotsColumnsOf(version)));
        run(db, storage::createTableSql(QStringLiteral("Markers"), storage::markersColumns()));
        for (const QString& view : storage::createViewStatements())
            run(db, view);
        insert(db, QStringLiteral("Captures"),
            {{QStringLiteral("TimeStamp"), QStringLiteral("2003-04-05 06:07:08")},
                {QStringLiteral("Operator"), QStringLiteral("Old hand")}});
        // CaptureID 1 is the number the first session row receives in a new file, since the insert
        // above gives none. The header text follows the version with two decimals, so 1.1 gives
        // GRAPH 1.10.
        QList<std::pair<QString, QVariant>> plot {{QStringLiteral("CaptureID"), 1},
            {QStringLiteral("Header"), QStringLiteral("GRAPH %1").arg(version, 0, 'f', 2)},
            {QStringLiteral("MainTitle"), QStringLiteral("Old trace")},
            {QStringLiteral("DielectricConstant"), 3}, {QStringLiteral("InsertionLoss"), 2},
            {QStringLiteral("PointsBuffer"), QStringLiteral("1\n2\n3")}, {QStringLiteral("NumPoints"), 1}};
        for (const auto& column : plotColumns) {
            // A column already in the list gets the new value in place, so each name appears once
            // in the INSERT. longServerFile uses this to swap the three short points for its long
            // buffer.
            const auto same = std::find_if(plot.begin(), plot.end(),
                [&column](const auto& fixed) { return fixed.first == column.first; });
            if (same != plot.end())
                same->second = column.second;
            else
                plot.append(column);
        }
        insert(db, QStringLiteral("Plots"), plot);
        for (int n = 1; n <= 2; ++n) {
            // The numbers follow n, so the rows can be told apart: marker 1 has point 10 at 100.5
            // and marker 2 has point 20 at 201.
            insert(db, QStringLiteral("Markers"),
                {{QStringLiteral("PlotID"), 1}, {QStringLiteral("MarkerNumber"), n},
                    {QStringLiteral("Status"), 1}, {QStringLiteral("ArrayPoint"), 10 * n},
                    {QStringLiteral("Frequency"), 100.5 * n}, {QStringLiteral("Value"), 0},
                    {QStringLiteral("DeltaStatus"), 0}, {QStringLiteral("Point"), 0}});
        }
        db.close();
    }
    // Reached after db has gone out of scope, and it frees the name for the next fixture file.
    QSqlDatabase::removeDatabase(name);
}

// The header a client sends, as 73 lines with indexes 0 to 72. Their meaning lies in their
// position, so blank entries must stay and a new line may go in only where the format has one.
// Tests overwrite single entries by index, such as 25 for the model and 60 for the trace name.
// Trailing spaces in some texts are part of the data.
QStringList clientHeaderLines()
{
    return {
        QStringLiteral("GRAPH 2.10"),
        QStringLiteral("Return Loss"),
        QStringLiteral("Site 4 sector 2"),
        QString(),
        QString(),
        QStringLiteral("-1"),
        QStringLiteral("1"),
        QStringLiteral("-50.5"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("3"),
        QStringLiteral("-10.25"),
        // Markers shown, their points and their frequencies.
        QStringLiteral("True"),
        QStringLiteral("False"),
        QStringLiteral("1"),
        QStringLiteral("False"),
        QStringLiteral("10"),
        QStringLiteral("20"),
        QStringLiteral("30"),
        QStringLiteral("40"),
        QStringLiteral("1500.5"),
        QStringLiteral("1600"),
        QStringLiteral("1700.25"),
        QStringLiteral("1800"),
        QStringLiteral("S331D     "),
        QStringLiteral("12345678"),
        QString(),
        QString(),
        QStringLiteral("0"),
        QString(),
        QStringLiteral("MHz   "),
        QStringLiteral("dB    "),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("550"),
        // Delta references.
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("1.00"),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("10"),
        QStringLiteral("20"),
        QStringLiteral("30"),
        QStringLiteral("40"),
        QStringLiteral("0"),
        QStringLiteral("100"),
        QStringLiteral("1"),
        QStringLiteral("0.5"),
        QStringLiteral("1500.000"),
        QStringLiteral("2500.000"),
        QStringLiteral("Capture 1"),
        QStringLiteral("1"),
        QStringLiteral("1000000"),
        QStringLiteral("11:22:33"),
        QStringLiteral("Dec 15, 2026   "),
        QStringLiteral("Trace A"),
        QStringLiteral("1"),
        QStringLiteral("1"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("RG-58               "),
        QStringLiteral("WR-90               "),
        QStringLiteral("0"),
        QStringLiteral("0"),
        QStringLiteral("1"),
        QStringLiteral("10"),
    };
}

QString clientHeaderBuffer()
{
    // Newlines stand only between the lines, so 73 lines give 72 newlines and none at the end.
    return clientHeaderLines().join(QLatin1Char('\n'));
}

// Point text with characters that are easily lost on the way into a file and back: a null
// character, two unpaired surrogates, a noncharacter and mixed line ends.
QString awkwardPoints()
{
    QString points = QStringLiteral("GRAPH 4.1 head");
    // Appended as a QChar so that it counts as a character of the string; code that treats the
    // text as null-terminated would stop here.
    points += QChar(u'\0');
    points += QChar(static_cast<char16_t>(0xD800));
    // The x keeps the surrogates apart. Side by side, D800 and DFFF would form the valid character
    // U+103FF, whereas alone neither has a UTF-8 form.
    points += QStringLiteral("x");
    points += QChar(static_cast<char16_t>(0xDFFF));
    points += QChar(static_cast<char16_t>(0xFFFF));
    points += QStringLiteral("\r\n-12.5\n");
    return points;
}

} // namespace harnel::fixtures
