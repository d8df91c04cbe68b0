/*
 * Drives the database selection dialog by mouse and keyboard, both when it is to save a plot and
 * when it is to open a database. Databases are made beforehand or through the dialog itself; the
 * tests then pick a list entry, fill in or skip the session fields and press OK. What counts is
 * which message appears, whether the dialog stays open and what the server reports. Choosing an
 * entry already talks to the server, so the state of the session fields depends on whether that
 * database has plots.
 */
#include "DatabaseFixture.h"

#include <QTest>

#include <DatabaseOpen.h>
#include <DatabaseServer.h>
#include <GraphWindowFactory.h>
#include <MessageBox.h>
#include <MessagePoll.h>
#include <StorageFixtures.h>
#include <TestSupport.h>

namespace {

class DbSelectDialog : public DatabaseTest
{
protected:
    // Save Plot to Database wants a graph window to store.
    frmDbSelect* chooseSaveToDatabase()
    {
        fillReturnLoss(1);
        App_Main::ShowNewGraphWindow(1, 1);
        return choose(main_->menus().mnuFile, main_->menus().mnuSaveToDB);
    }
    static void typeOperator(frmDbSelect* dialog, const QString& name)
    {
        // The old text is removed with a key press of its own, because keyClicks with an empty
        // name sends nothing and would leave the box as it was.
        dialog->cboOperator->lineEdit()->selectAll();
        QTest::keyClick(dialog->cboOperator->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(dialog->cboOperator->lineEdit(), name);
    }
};

TEST_F(DbSelectDialog, OkWithNothingSelectedDoesNothing)
{
    frmDbSelect* dialog = chooseSaveToDatabase();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select A Database"));
    EXPECT_FALSE(dialog->fraSession->isVisible());
    dialog->grab().save(testsupport::artifactsDir() + QStringLiteral("/db-select.png"));
    // With no entry chosen, OK must neither complain nor ask for a file, and the dialog stays up
    // for another try.
    clickOk(dialog);
    EXPECT_TRUE(ui_.messages().isEmpty());
    EXPECT_TRUE(ui_.fileRequests().isEmpty());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(DbSelectDialog, ADatabaseWithoutPlotsStartsANewSessionAtOnce)
{
    const QString path = pathOf(QStringLiteral("empty.MDB"));
    ASSERT_EQ(Database::Open_Or_Create(path, QStringLiteral("Create")), -1);
    frmDbSelect* dialog = chooseSaveToDatabase();
    ASSERT_NE(dialog, nullptr);
    // One open database makes three rows, so its row is 2 counted from 0. The other tests that
    // click entry 2 rely on this.
    ASSERT_EQ(dialog->lstDatabases->count(), 3);
    clickEntry(dialog, 2);
    EXPECT_TRUE(dialog->fraSession->isVisible());
    // Without plots there is no session to add to, so the choice is made for the user: append is
    // disabled and new is already checked.
    EXPECT_FALSE(dialog->optAppend->isEnabled());
    EXPECT_TRUE(dialog->optNew->isChecked());
    // The number is shown with a space in front; a plain "1" would not match.
    EXPECT_EQ(dialog->txtCaptureNumber->text(), QStringLiteral(" 1"));
    EXPECT_FALSE(dialog->txtDate->text().isEmpty());
    // The session exists on the server as soon as the entry is clicked, before OK is pressed.
    EXPECT_EQ(databaseOf(path).call(QStringLiteral("LastCapture")).value.toInt(), 1) << "the server made it";
    dialog->grab().save(testsupport::artifactsDir() + QStringLiteral("/db-select-session.png"));

    // One character more than fits is typed in both fields: 33 leave 32 in the operator box, and
    // 256 leave 255 in the description.
    typeOperator(dialog, QString(33, QLatin1Char('o')));
    EXPECT_EQ(dialog->cboOperator->currentText().size(), 32);
    QTest::keyClicks(dialog->txtDescription, QString(256, QLatin1Char('d')));
    EXPECT_EQ(dialog->txtDescription->text().size(), 255);
}

TEST_F(DbSelectDialog, RefusesAMissingOperatorName)
{
    ASSERT_EQ(Database::Open_Or_Create(pathOf(QStringLiteral("ops.MDB")), QStringLiteral("Create")), -1);
    frmDbSelect* dialog = chooseSaveToDatabase();
    ASSERT_NE(dialog, nullptr);
    clickEntry(dialog, 2);
    // The literal text "Operator Name" is refused in the same way as an empty box.
    for (const QString& name : {QStringLiteral("Operator Name"), QString()}) {
        // Counted afresh in each round, so that the second name needs a message of its own and
        // can't pass on the first one's.
        const qsizetype before = ui_.messages().size();
        typeOperator(dialog, name);
        clickOk(dialog);
        ASSERT_EQ(ui_.messages().size(), before + 1) << name.toStdString();
        EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Please Enter an Operator Name"));
        EXPECT_TRUE(dialog->isVisible());
    }
}

TEST_F(DbSelectDialog, TheOperatorListComesFromTheServer)
{
    const QString path = pathOf(QStringLiteral("older.MDB"));
    harnel::fixtures::writeOlderFile(path, 2.0F);
    ASSERT_EQ(Database::Open_Or_Create(path, QStringLiteral("Open")), -1);
    frmDbSelect* dialog = chooseSaveToDatabase();
    ASSERT_NE(dialog, nullptr);
    clickEntry(dialog, 2);
    EXPECT_TRUE(dialog->optAppend->isEnabled()) << "the database has plots";
    // A database with plots leaves both buttons unchecked, so pressing OK straight away brings the
    // request to choose one.
    EXPECT_FALSE(dialog->optAppend->isChecked());
    EXPECT_FALSE(dialog->optNew->isChecked());

    clickOk(dialog);
    ASSERT_FALSE(ui_.messages().isEmpty());
    EXPECT_EQ(ui_.messages().last().text,
        QStringLiteral(" Please select either the New session ") + QLatin1Char('\r')
            + QStringLiteral("or the Add session button "));

    // Choosing append fills the operator box from the database: the older file holds one operator,
    // who is also made the current one.
    QTest::mouseClick(dialog->optAppend, Qt::LeftButton);
    ASSERT_EQ(dialog->cboOperator->count(), 1);
    EXPECT_EQ(dialog->cboOperator->itemText(0), QStringLiteral("Old hand"));
    EXPECT_EQ(dialog->cboOperator->currentText(), QStringLiteral("Old hand"));
    EXPECT_EQ(dialog->txtCaptureNumber->text(), QStringLiteral(" 1"));
}

TEST_F(DbSelectDialog, OpenModeWantsPlotsAndEscLeavesThePollRunning)
{
    const QString empty = pathOf(QStringLiteral("empty.MDB"));
    const QString older = pathOf(QStringLiteral("older.MDB"));
    harnel::fixtures::writeOlderFile(older, 2.0F);
    frmDbSelect* dialog = chooseFileDatabase();
    ASSERT_NE(dialog, nullptr);
    createThroughDialog(dialog, empty);
    EXPECT_EQ(dialog->lstDatabases->currentRow(), -1) << "the refreshed list has no selection";
    // The new database has to be clicked because the refresh dropped the selection; a current row
    // of -1 means none.
    clickEntry(dialog, 2);
    // Opening needs something to show, so a database without plots is refused here, whereas saving
    // accepts one and starts its first session.
    clickOk(dialog);
    EXPECT_EQ(ui_.messages().last().text,
        QStringLiteral("There are currently no plot records ") + QLatin1Char('\r')
            + QStringLiteral("  in  this database "));
    EXPECT_EQ(ui_.messages().last().icon, ui::vbInformation);
    EXPECT_TRUE(ui_.messages().last().foreground);
    EXPECT_TRUE(dialog->isVisible());

    openThroughDialog(dialog, older);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(Database::Poll_Running());
    EXPECT_TRUE(main_->menus().mnuGoDatabase->isEnabled());

    dialog = chooseFileDatabase();
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Esc unloads the dialog, while Cancel only hides it. The wait allows for the unloading to
    // finish after the key press has returned.
    EXPECT_TRUE(testsupport::waitFor([] { return Database::Database_Select() == nullptr; }));
    EXPECT_TRUE(Database::Poll_Running());
}

} // namespace
