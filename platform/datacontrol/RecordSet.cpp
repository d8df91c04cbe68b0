/*
 * Runs a statement once, keeps its rows in memory and moves an index through them. The moves and
 * reads work on the kept rows and do not ask the database again. current_ runs from -1 (the start)
 * to the row count (the end), and AbsolutePosition turns both into -1, which field and Update
 * refuse. Update goes back to the database, one writeTable call for each table concerned.
 */
#include "RecordSet.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace datacontrol {
namespace record_set {

QString quotedName(const QSqlDatabase& database, const QString& name)
{
    return database.driver()->escapeIdentifier(name, QSqlDriver::FieldName);
}

} // namespace record_set

RecordSet::RecordSet(QSqlDatabase database, Statement statement, const RowFilter& filter, RecordSetKind kind,
    QList<ColumnSource> sources)
    : database_(std::move(database))
    , kind_(kind)
    , sources_(std::move(sources))
{
    QSqlQuery query(database_);
    // Has to be set before prepare. One pass is enough, as the rows are copied into rows_.
    query.setForwardOnly(true);
    if (!query.prepare(statement.sql))
        throw engineError(query.lastError());
    for (const QVariant& value : std::as_const(statement.values))
        query.addBindValue(value);
    if (!query.exec())
        throw engineError(query.lastError());
    while (query.next()) {
        const QSqlRecord row = query.record();
        if (!filter || filter(row))
            rows_.append(row);
    }
}

qint32 RecordSet::AbsolutePosition() const
{
    return AtStart() || AtEnd() ? -1 : static_cast<qint32>(current_);
}

void RecordSet::setAbsolutePosition(qint32 position)
{
    if (position < 0 || position >= rows_.size())
        throw dataError(DataErrorNumber::InvalidArgument);
    current_ = position;
}

void RecordSet::MoveFirst()
{
    current_ = 0;
}

void RecordSet::MoveLast()
{
    current_ = rows_.isEmpty() ? 0 : rows_.size() - 1;
}

void RecordSet::MoveNext()
{
    if (AtEnd())
        throw dataError(DataErrorNumber::NoCurrentRecord);
    // With 3 rows the index goes 0, 1, 2, 3: the step onto the end succeeds, and only the next one
    // raises.
    ++current_;
}

void RecordSet::MovePrevious()
{
    if (AtStart())
        throw dataError(DataErrorNumber::NoCurrentRecord);
    --current_;
}

QVariant RecordSet::field(const QString& column) const
{
    if (AbsolutePosition() < 0)
        throw dataError(DataErrorNumber::NoCurrentRecord);
    const QVariant value = rows_.at(current_).value(column);
    // Turns a typed null into a plain invalid QVariant. An unknown column gives the same result,
    // so hasColumn is what tells them apart.
    return value.isNull() ? QVariant() : value;
}

QVariant RecordSet::valueAt(qint32 position, const QString& column) const
{
    if (position < 0 || position >= rows_.size())
        throw dataError(DataErrorNumber::InvalidArgument);
    const QVariant value = rows_.at(position).value(column);
    return value.isNull() ? QVariant() : value;
}

bool RecordSet::hasColumn(const QString& column) const
{
    // The names come from the first row, so without rows no column is found.
    return !rows_.isEmpty() && rows_.first().indexOf(column) >= 0;
}

bool RecordSet::isUpdatable(const QString& column) const
{
    return kind_ == RecordSetKind::Dynaset && sourceOf(column);
}

const ColumnSource* RecordSet::sourceOf(const QString& column) const
{
    for (const ColumnSource& source : sources_) {
        if (source.column.compare(column, Qt::CaseInsensitive) == 0)
            return &source;
    }
    return nullptr;
}

void RecordSet::Update(const QList<std::pair<QString, QVariant>>& changes)
{
    if (AbsolutePosition() < 0)
        throw dataError(DataErrorNumber::NoCurrentRecord);
    QStringList tables;
    // Checks every column before the transaction opens, and lists each table once.
    for (const auto& [column, value] : changes) {
        if (!isUpdatable(column))
            throw dataError(DataErrorNumber::NotUpdatable);
        if (!tables.contains(sourceOf(column)->table))
            tables.append(sourceOf(column)->table);
    }
    if (tables.isEmpty())
        return;
    if (!database_.transaction())
        throw engineError(database_.lastError());
    try {
        for (const QString& table : std::as_const(tables))
            writeTable(table, changes);
    } catch (const DataError&) {
        database_.rollback();
        throw;
    }
    if (!database_.commit()) {
        // Built before the rollback, which may replace the connection's last error.
        const DataError error = engineError(database_.lastError());
        database_.rollback();
        throw error;
    }
    // The kept row changes only after the commit, so a failed write leaves it alone.
    QSqlRecord& row = rows_[current_];
    for (const auto& [column, value] : changes)
        row.setValue(column, value);
}

void RecordSet::writeTable(const QString& table, const QList<std::pair<QString, QVariant>>& changes)
{
    using record_set::quotedName;
    QStringList assignments;
    QList<QVariant> values;
    // Set by the loop, since Update passes only tables that some change leads to. The last
    // matching column's key serves the whole statement, so the sources of one table have to share
    // one key.
    const ColumnSource* keySource = nullptr;
    for (const auto& [column, value] : changes) {
        const ColumnSource* source = sourceOf(column);
        if (source->table != table)
            continue;
        assignments.append(quotedName(database_, source->field) + QStringLiteral(" = ?"));
        values.append(value);
        keySource = source;
    }
    QSqlQuery query(database_);
    // Two changed columns give UPDATE t SET a = ?, b = ? WHERE k = ?, with the names quoted; the
    // values are bound in that order, the key last.
    const QString sql = QStringLiteral("UPDATE ") + quotedName(database_, table) + QStringLiteral(" SET ")
        + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ")
        + quotedName(database_, keySource->keyField) + QStringLiteral(" = ?");
    if (!query.prepare(sql))
        throw engineError(query.lastError());
    for (const QVariant& value : std::as_const(values))
        query.addBindValue(value);
    // The key as it was before this change, so writing to the key column itself still finds the
    // row.
    query.addBindValue(rows_.at(current_).value(keySource->keyColumn));
    if (!query.exec())
        throw engineError(query.lastError());
    // More than one row raises too, and Update then rolls them all back.
    if (query.numRowsAffected() != 1)
        throw dataError(DataErrorNumber::RecordDeleted);
}

} // namespace datacontrol
