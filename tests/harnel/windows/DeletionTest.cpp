/*
 * Deletes plots through the browser form and checks what is left on the form, in the message boxes
 * and in the tables. Sessions are stored before the form is opened, and an answer is queued before
 * the click or key that raises the question. The tests go from a deletion in the middle of a list
 * to one that empties the list, the session and at last the database. With the last browser gone
 * the server is asked to end, which the tests read from the Message of each database and from the
 * count of end requests.
 */
#include "KVDBMain.h"
#include "WindowsTestBase.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

using harnel::windows::frmPlotData;

class HarnelDeletion : public HarnelWindowsTest
{
protected:
    // The table name is joined into the statement because SQL cannot bind a name as a parameter,
    // so pass only fixed names.
    qint32 countOf(const char* table) const
    {
        return value(QStringLiteral("SELECT Count(*) FROM ") + QString::fromLatin1(table)).toInt();
    }
    // Target counts from zero and must exist in the list, because the loop ends only when the
    // position reaches it.
    void goTo(qint32 target)
    {
        // Starting at the first record lets a target before the current one be reached by steps
        // forward.
        browser().moveRecord(frmPlotData::RecordMove::First);
        while (position() < target)
            browser().moveRecord(frmPlotData::RecordMove::Next);
    }
    void deleteCurrent(int answer = ui::vbYes)
    {
        // The question comes up during the click, so its answer has to be waiting beforehand.
        ui_.queueAnswer(answer);
        click(browser().cmdCancel);
    }
};

TEST_F(HarnelDeletion, TheRecordAfterTheDeletedOneShowsNext)
{
    addSession({{QStringLiteral("a")}, {QStringLiteral("b")}, {QStringLiteral("c")}, {QStringLiteral("d")},
        {QStringLiteral("e")}});
    showForm();
    // Position 1 is "b". Once it is gone the list is a, c, d, e, and "c" has moved up into
    // position 1.
    goTo(1);
    deleteCurrent();
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages().first().text, QStringLiteral("Delete plot?"));
    EXPECT_EQ(ui_.messages().first().title, QStringLiteral("Delete Record"));
    EXPECT_EQ(ui_.messages().first().buttons, ui::vbYesNo);
    EXPECT_EQ(recordCount(), 4);
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(browser().cboSite->currentText(), QStringLiteral("c"));
    // The caption counts from one, so position 1 reads as record 2.
    EXPECT_EQ(navigatorCaption(), QStringLiteral(" Record 2"));
    EXPECT_TRUE(browser().dtaPlots->isEnabled());

    // Position 3 of a, c, d, e is the end of the list. Nothing follows "e", so the form falls back
    // to "d" at position 2.
    goTo(3);
    deleteCurrent();
    EXPECT_EQ(recordCount(), 3);
    EXPECT_EQ(position(), 2);
    EXPECT_EQ(browser().cboSite->currentText(), QStringLiteral("d"));
    EXPECT_EQ(countOf("Plots"), 3);
}

TEST_F(HarnelDeletion, NoDeletesNothing)
{
    addSession({{QStringLiteral("a")}, {QStringLiteral("b")}});
    showForm();
    ui_.queueAnswer(ui::vbNo);
    // Escape outside edit mode raises the same question as the button that deletes.
    QTest::keyClick(browser().txtPlotCaption, Qt::Key_Escape);
    ASSERT_EQ(messageTexts(), QStringList {QStringLiteral("Delete plot?")});
    EXPECT_EQ(countOf("Plots"), 2);
    EXPECT_TRUE(browser().dtaPlots->isEnabled());
    // The form opens on the last record, so reaching position 0 proves that the records can still
    // be moved after the refusal.
    browser().moveRecord(frmPlotData::RecordMove::First);
    EXPECT_EQ(position(), 0);
}

TEST_F(HarnelDeletion, TheLastPlotOfASessionTakesTheSessionAlong)
{
    const qint32 kept = addSession({{QStringLiteral("a")}});
    const qint32 emptied = addSession({{QStringLiteral("b")}, {QStringLiteral("c")}});
    showForm();
    // The first click on Find opens the query form and the second runs the search. The list then
    // holds only "c", while its session still owns "b".
    click(browser().cmdFind);
    browser().cboSite->setEditText(QStringLiteral("c"));
    click(browser().cmdFind);
    ASSERT_EQ(recordCount(), 1);
    deleteCurrent();
    // Deleting "c" empties the list but not the session, so the session row must survive and the
    // form loads that session again.
    EXPECT_EQ(
        value(QStringLiteral("SELECT Count(*) FROM Captures WHERE CaptureID = ?"), {emptied}).toInt(), 1);
    EXPECT_EQ(messageTexts().last(), QStringLiteral("Last record deleted, loading latest session "));
    EXPECT_EQ(ui_.messages().last().title, harnel::windows::window_texts::ProgramTitle);
    EXPECT_EQ(browser().cboSite->currentText(), QStringLiteral("b")) << "the latest session with plots";
    // Now "b" is the session's last plot, so the row in Captures goes with it and the form turns
    // to the older session.
    deleteCurrent();
    EXPECT_EQ(
        value(QStringLiteral("SELECT Count(*) FROM Captures WHERE CaptureID = ?"), {emptied}).toInt(), 0);
    EXPECT_EQ(browser().txtCaptureID->text(), QString::number(kept));
    EXPECT_EQ(countOf("Plots"), 1);
}

TEST_F(HarnelDeletion, ASessionThatCannotGoKeepsItsPlot)
{
    addSession({{QStringLiteral("a")}});
    addSession({{QStringLiteral("b")}});
    // The trigger refuses the session row only. The plot row alone could be deleted, which is what
    // makes a half-finished deletion visible.
    execute(QStringLiteral("CREATE TRIGGER keep_sessions BEFORE DELETE ON Captures BEGIN SELECT RAISE(ABORT, "
                           "'sessions are kept'); END"));
    showForm();
    deleteCurrent();
    // The two messages are the question and the error.
    ASSERT_EQ(ui_.messages().size(), 2);
    EXPECT_EQ(ui_.messages().last().title, QStringLiteral("Delete Record Error"));
    EXPECT_TRUE(ui_.messages().last().text.contains(QStringLiteral("sessions are kept")));
    // Both counts are unchanged, so a refused session deletion must leave the plot stored as well.
    EXPECT_EQ(countOf("Plots"), 2);
    EXPECT_EQ(countOf("Captures"), 2);
}

TEST_F(HarnelDeletion, TheDatabasesOnlyPlotClosesTheLastBrowserAndEndsTheServer)
{
    addSession({{QStringLiteral("a")}});
    showForm();
    deleteCurrent();
    // The messages come in this order: the question, the attempt to load another session, then the
    // notice that there is none.
    EXPECT_EQ(messageTexts(),
        (QStringList {QStringLiteral("Delete plot?"),
            QStringLiteral("Last record deleted, loading latest session "),
            QStringLiteral("No more sessions, closing form")}));
    EXPECT_EQ(ui_.messages().last().title, QStringLiteral("Database"));
    EXPECT_TRUE(windows_.browsers().isEmpty());
    EXPECT_EQ(db_->Message, QStringLiteral("End"));
    EXPECT_EQ(endRequests_, 1);
    EXPECT_EQ(countOf("Captures"), 0);
}

TEST_F(HarnelDeletion, ClosingOneOfTwoBrowsersWritesClose)
{
    addSession({{QStringLiteral("a")}});
    showForm();
    // Holding the shared pointer here keeps the second database readable after its browser has
    // closed.
    const std::shared_ptr<harnel::KVDatabase> other = otherDatabase(QStringLiteral("other.MDB"));
    harnel::windows::KVDBMain::ShowForm(other, true, {});
    ASSERT_EQ(windows_.browsers().size(), 2);
    windows_.browsers().first()->close();
    // Another browser is still open, so this one leaves "Close" and no end request.
    EXPECT_EQ(db_->Message, QStringLiteral("Close"));
    EXPECT_EQ(endRequests_, 0);
    // The closed browser has left the list, so first() is now the one of the other database. As
    // the last browser it writes "End".
    windows_.browsers().first()->close();
    EXPECT_EQ(other->Message, QStringLiteral("End"));
    EXPECT_EQ(endRequests_, 1);
}

} // namespace
