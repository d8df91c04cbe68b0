#pragma once

#include "FieldBinder.h"
#include "RecordSet.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace datacontrol {

// The record navigator: arrow buttons to the first, previous, next and last record around a
// caption, over the record set of its record source. Each move signals Validate, writes what was
// typed into a dynaset's record, moves, reloads the bound widgets and signals Reposition.
class RecordNavigator : public QWidget
{
    Q_OBJECT

public:
    explicit RecordNavigator(QWidget* parent = nullptr);
    ~RecordNavigator() override;

    void setDatabase(QSqlDatabase database) { database_ = std::move(database); }
    void setRecordSource(Statement statement, RowFilter filter = {});
    void setRecordSetKind(RecordSetKind kind) { kind_ = kind; }
    // Where the updatable columns of a dynaset live.
    void setColumnSources(QList<ColumnSource> sources) { sources_ = std::move(sources); }
    FieldBinder& binder() { return binder_; }

    QString caption() const;
    void setCaption(const QString& text);

    // Runs the record source again and shows its first record; raises the engine's error, and
    // then holds no record set. Without an open database there is no record set (NoRecordSet).
    void Refresh();
    // nullptr before the first Refresh.
    RecordSet* Recordset() const { return records_.get(); }

    // Moves of the record set; each reloads the widgets and signals Reposition. They raise the
    // record set's errors, NoRecordSet without one.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void setAbsolutePosition(qint32 position);

    // Reloads the bound widgets from the current record, dropping what was typed.
    void UpdateControls();
    // Writes what was typed into the current record; nothing for a snapshot.
    void UpdateRecord();

signals:
    void Validate();
    void Reposition();

private:
    RecordSet& records() const;
    template<typename Move> void move(Move step);
    void buttonMove(void (RecordNavigator::*move)());

    QSqlDatabase database_;
    Statement statement_;
    RowFilter filter_;
    RecordSetKind kind_ = RecordSetKind::Snapshot;
    QList<ColumnSource> sources_;
    std::unique_ptr<RecordSet> records_;
    FieldBinder binder_;
    QLabel* caption_;
};

} // namespace datacontrol
