/*
 * Tests a record set over a joined query, and a navigator that shows its rows in widgets, on a
 * small SQLite database built anew for each test. Rows are read by moving a current position.
 * Update sends changed columns back to their own tables, guided by the ColumnSource list. What was
 * written is checked with separate queries and not through the set. Refused statements, moves and
 * updates are expected as DataError.
 */
#include "RecordSet.h"

#include "RecordNavigator.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using datacontrol::ColumnSource;
using datacontrol::DataError;
using datacontrol::RecordSet;
using datacontrol::RecordSetKind;
using datacontrol::Statement;

// Two sessions of plots in a private in-memory database.
class RecordSetTest : public testing::Test
{
protected:
    RecordSetTest()
        : name_(QUuid::createUuid().toString())
    {
        // The random name keeps this connection apart from any other in Qt's process-wide list.
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        // Such a database lives only as long as its connection, so no test sees another's rows.
        db_.setDatabaseName(QStringLiteral(":memory:"));
        EXPECT_TRUE(db_.open());
        // Plots 10 and 11 share capture 1, and plot 11 has no site; the tests for updates and
        // nulls rely on both.
        for (const char* sql : {"CREATE TABLE Captures (CaptureID INTEGER PRIMARY KEY, Operator TEXT)",
                 "CREATE TABLE Plots (PlotID INTEGER PRIMARY KEY, CaptureID INTEGER, Site TEXT, TX BOOLEAN)",
                 "INSERT INTO Captures VALUES (1, 'Ann'), (2, 'Bob')",
                 "INSERT INTO Plots VALUES (10, 1, 'North', 1), (11, 1, NULL, 0), (12, 2, 'South', 0)"})
            EXPECT_TRUE(QSqlQuery(db_).exec(QString::fromLatin1(sql))) << sql;
    }
    ~RecordSetTest() override
    {
        db_.close();
        // The member must let go of the connection before it is removed by name, or Qt warns that
        // it is still in use.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }

    // The condition goes between the join and the ORDER BY, and its values are bound to the
    // question marks in it. The order by PlotID fixes the positions: plots 10, 11 and 12 are at 0,
    // 1 and 2.
    static Statement joined(const QString& where = {}, QList<QVariant> values = {})
    {
        return {QStringLiteral("SELECT Captures.CaptureID AS ID, Operator, PlotID, Site, TX FROM Captures "
                               "INNER JOIN Plots ON Plots.CaptureID = Captures.CaptureID ")
                + where + QStringLiteral(" ORDER BY PlotID"),
            std::move(values)};
    }
    // Ties each column of the set to its table and to the key that finds the row there. Rows of
    // Captures are found by CaptureID, which the query returns under the name ID.
    static QList<ColumnSource> sources()
    {
        return {{QStringLiteral("Operator"), QStringLiteral("Captures"), QStringLiteral("Operator"),
                    QStringLiteral("CaptureID"), QStringLiteral("ID")},
            {QStringLiteral("Site"), QStringLiteral("Plots"), QStringLiteral("Site"),
                QStringLiteral("PlotID"), QStringLiteral("PlotID")},
            {QStringLiteral("TX"), QStringLiteral("Plots"), QStringLiteral("TX"), QStringLiteral("PlotID"),
                QStringLiteral("PlotID")}};
    }
    // Asks the database directly, past any record set. Gives an invalid QVariant when there is no
    // row.
    QVariant valueOf(const QString& sql) const
    {
        QSqlQuery query(db_);
        EXPECT_TRUE(query.exec(sql));
        return query.next() ? query.value(0) : QVariant();
    }

    QString name_;
    QSqlDatabase db_;
};

TEST_F(RecordSetTest, MovesStopAtTheEndsAndPositionsCountFromZero)
{
    RecordSet set(db_, joined());
    EXPECT_EQ(set.RecordCount(), 3);
    EXPECT_EQ(set.AbsolutePosition(), 0);
    // AtStart means before the first row, not on it, so it is false at position 0 and true at -1.
    EXPECT_FALSE(set.AtStart());
    set.MovePrevious();
    EXPECT_TRUE(set.AtStart());
    EXPECT_EQ(set.AbsolutePosition(), -1);
    EXPECT_THROW(set.MovePrevious(), DataError);
    set.MoveLast();
    EXPECT_EQ(set.field(QStringLiteral("PlotID")).toInt(), 12);
    set.MoveNext();
    EXPECT_TRUE(set.AtEnd());
    // Past the last row there is no current record, so reading a field throws.
    EXPECT_THROW(set.field(QStringLiteral("PlotID")), DataError);
    // A position can be set from beyond the end; 1 is plot 11, whose site is null.
    set.setAbsolutePosition(1);
    EXPECT_TRUE(set.field(QStringLiteral("Site")).isNull());
    // With three rows the last valid position is 2.
    EXPECT_THROW(set.setAbsolutePosition(3), DataError);
}

TEST_F(RecordSetTest, AnEmptyListIsAtBothEnds)
{
    RecordSet set(db_, joined(QStringLiteral("WHERE PlotID = ?"), {99}));
    EXPECT_TRUE(set.AtStart());
    EXPECT_TRUE(set.AtEnd());
    EXPECT_EQ(set.AbsolutePosition(), -1);
    EXPECT_EQ(set.RecordCount(), 0);
}

TEST_F(RecordSetTest, ValuesAreBoundAndTheFilterKeepsRows)
{
    // As a bound value the whole text is compared with Site and fits no row. Pasted into the
    // statement, its quote would end the string and OR 1=1 would let in all rows.
    RecordSet quoted(db_, joined(QStringLiteral("WHERE Site = ?"), {QStringLiteral("North' OR 1=1 --")}));
    EXPECT_EQ(quoted.RecordCount(), 0);
    // The filter sees each row of the result and keeps those of capture 1, plots 10 and 11.
    RecordSet filtered(
        db_, joined(), [](const QSqlRecord& row) { return row.value(QStringLiteral("ID")).toInt() == 1; });
    EXPECT_EQ(filtered.RecordCount(), 2);
}

TEST_F(RecordSetTest, ARefusedStatementRaisesTheEngineError)
{
    // Caught by hand, because the number and the text of the error are both checked; FAIL covers
    // the case that nothing is thrown.
    try {
        RecordSet set(db_, {QStringLiteral("SELECT * FROM Nowhere"), {}});
        FAIL();
    } catch (const DataError& error) {
        EXPECT_EQ(error.number, datacontrol::DataErrorNumber::DatabaseRefused);
        EXPECT_TRUE(error.description.contains(QStringLiteral("Nowhere")));
    }
}

TEST_F(RecordSetTest, UpdateWritesEachJoinedTableByItsKey)
{
    RecordSet set(db_, joined(), {}, RecordSetKind::Dynaset, sources());
    set.setAbsolutePosition(1);
    // One call changes two tables: Operator goes to capture 1, Site and TX go to plot 11.
    set.Update({{QStringLiteral("Operator"), QStringLiteral("Cy")},
        {QStringLiteral("Site"), QStringLiteral("East")}, {QStringLiteral("TX"), true}});
    EXPECT_EQ(
        valueOf(QStringLiteral("SELECT Operator FROM Captures WHERE CaptureID = 1")), QStringLiteral("Cy"));
    // Capture 2, and plot 10 below, show that only the rows with the current keys were written.
    EXPECT_EQ(
        valueOf(QStringLiteral("SELECT Operator FROM Captures WHERE CaptureID = 2")), QStringLiteral("Bob"));
    EXPECT_EQ(valueOf(QStringLiteral("SELECT Site FROM Plots WHERE PlotID = 11")), QStringLiteral("East"));
    EXPECT_EQ(valueOf(QStringLiteral("SELECT TX FROM Plots WHERE PlotID = 11")).toInt(), 1);
    EXPECT_EQ(valueOf(QStringLiteral("SELECT Site FROM Plots WHERE PlotID = 10")), QStringLiteral("North"));
    // The set's own row shows the new value without being loaded again.
    EXPECT_EQ(set.field(QStringLiteral("Site")), QStringLiteral("East"));
}

TEST_F(RecordSetTest, UpdateOfAVanishedRowChangesNothing)
{
    RecordSet set(db_, joined(), {}, RecordSetKind::Dynaset, sources());
    // The row vanishes after the set was loaded, so the set still holds plot 10 as its current
    // row.
    ASSERT_TRUE(QSqlQuery(db_).exec(QStringLiteral("DELETE FROM Plots WHERE PlotID = 10")));
    try {
        set.Update({{QStringLiteral("Operator"), QStringLiteral("Cy")},
            {QStringLiteral("Site"), QStringLiteral("East")}});
        FAIL();
    } catch (const DataError& error) {
        EXPECT_EQ(error.number, datacontrol::DataErrorNumber::RecordDeleted);
    }
    // Capture 1 still exists, so the change of Operator could have succeeded by itself. It must
    // not stay when the change to Plots fails.
    EXPECT_EQ(
        valueOf(QStringLiteral("SELECT Operator FROM Captures WHERE CaptureID = 1")), QStringLiteral("Ann"));
    // The set also keeps its old values after the failure.
    EXPECT_EQ(set.field(QStringLiteral("Site")), QStringLiteral("North"));
}

TEST_F(RecordSetTest, ASnapshotIsReadOnly)
{
    // The same sources as for a dynaset are given, so it is the kind alone that forbids the
    // update.
    RecordSet set(db_, joined(), {}, RecordSetKind::Snapshot, sources());
    EXPECT_FALSE(set.isUpdatable(QStringLiteral("Site")));
    EXPECT_THROW(set.Update({{QStringLiteral("Site"), QStringLiteral("East")}}), DataError);
}

TEST_F(RecordSetTest, TheNavigatorShowsAndWritesBackItsBoundWidgets)
{
    datacontrol::RecordNavigator navigator;
    QLineEdit site;
    QCheckBox tx;
    navigator.binder().bind(QStringLiteral("Site"), &site);
    navigator.binder().bind(QStringLiteral("TX"), &tx);
    navigator.setDatabase(db_);
    navigator.setRecordSource(joined());
    navigator.setRecordSetKind(RecordSetKind::Dynaset);
    navigator.setColumnSources(sources());
    int repositions = 0;
    QObject::connect(&navigator, &datacontrol::RecordNavigator::Reposition, [&] { ++repositions; });
    // Loads the rows and lands on the first, which raises Reposition once and fills the bound
    // widgets.
    navigator.Refresh();
    EXPECT_EQ(repositions, 1);
    EXPECT_EQ(site.text(), QStringLiteral("North"));
    EXPECT_TRUE(tx.isChecked());
    navigator.MoveNext();
    // A null site is shown as empty text.
    EXPECT_EQ(site.text(), QString());
    site.setText(QStringLiteral("West"));
    navigator.UpdateRecord();
    EXPECT_EQ(valueOf(QStringLiteral("SELECT Site FROM Plots WHERE PlotID = 11")), QStringLiteral("West"));
    // The box showed 0 for plot 11 and was not touched, so the stored value stays 0.
    EXPECT_EQ(valueOf(QStringLiteral("SELECT TX FROM Plots WHERE PlotID = 11")).toInt(), 0);
    site.setText(QStringLiteral("typed"));
    // Fills the widgets from the current record again, which drops the typed text.
    navigator.UpdateControls();
    EXPECT_EQ(site.text(), QStringLiteral("West"));
    // Refresh and MoveNext count; writing back and refilling the widgets do not.
    EXPECT_EQ(repositions, 2);
}

} // namespace
