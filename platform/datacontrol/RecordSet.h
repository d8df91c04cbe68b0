#pragma once

#include "DataError.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <functional>

namespace datacontrol {

// A statement with its values, bound in order to its ? marks: no value is ever statement text.
struct Statement
{
    QString sql;
    QList<QVariant> values;
};

// Keeps a row of a statement's result, or drops it: conditions the statement cannot say alike on
// every engine.
using RowFilter = std::function<bool(const QSqlRecord&)>;

// Where the values of one column of a list live: the table and field they come from, and the
// table's key field with the list's column that holds the key.
struct ColumnSource
{
    QString column;
    QString table;
    QString field;
    QString keyField;
    QString keyColumn;
};

enum class RecordSetKind
{
    Snapshot, // read-only
    Dynaset // its columns with a source can be written
};

// The rows a statement gave, with a current record that moves through them. Before the first
// row lies the start, after the last the end; a move past either stops there.
class RecordSet
{
public:
    // Runs the statement and keeps the rows the filter keeps, on the first of them; raises a
    // DataError when the engine refuses it.
    RecordSet(QSqlDatabase database, Statement statement, const RowFilter& filter = {},
        RecordSetKind kind = RecordSetKind::Snapshot, QList<ColumnSource> sources = {});

    bool AtStart() const { return current_ < 0 || rows_.isEmpty(); }
    bool AtEnd() const { return current_ >= rows_.size(); }
    qint32 RecordCount() const { return static_cast<qint32>(rows_.size()); }
    // 0-based; -1 without a current record.
    qint32 AbsolutePosition() const;
    // Raises InvalidArgument for a position outside the rows.
    void setAbsolutePosition(qint32 position);

    void MoveFirst();
    void MoveLast();
    // Raise NoCurrentRecord when already past the end (or before the start).
    void MoveNext();
    void MovePrevious();

    RecordSetKind kind() const { return kind_; }
    // The current record's value, a null QVariant for an empty field; raises NoCurrentRecord.
    QVariant field(const QString& column) const;
    // The value of a row by its 0-based position, without moving; raises InvalidArgument.
    QVariant valueAt(qint32 position, const QString& column) const;
    bool hasColumn(const QString& column) const;
    // Whether the column has a source to be written to (always false for a snapshot).
    bool isUpdatable(const QString& column) const;

    // Writes the changed columns of the current record into their tables by key, all in one
    // transaction; the record then holds them. Raises NotUpdatable for a snapshot or a column
    // without a source, RecordDeleted when a table's row has gone, and the engine's error.
    void Update(const QList<std::pair<QString, QVariant>>& changes);

private:
    const ColumnSource* sourceOf(const QString& column) const;
    void writeTable(const QString& table, const QList<std::pair<QString, QVariant>>& changes);

    QSqlDatabase database_;
    RecordSetKind kind_;
    QList<ColumnSource> sources_;
    QList<QSqlRecord> rows_;
    qsizetype current_ = 0;
};

} // namespace datacontrol
