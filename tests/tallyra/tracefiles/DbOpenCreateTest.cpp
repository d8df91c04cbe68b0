/*
 * Opens and creates databases from the main program, through the selection dialog and by direct
 * calls, and checks the messages shown, the number of databases held and the entries listed. File
 * names are queued before a step that asks for one. Refusals are checked as closely as successes:
 * a foreign file stays as it was, and a failed create adds nothing to the collection.
 */
#include "DatabaseFixture.h"

#include <QDir>
#include <QFile>

#include <DatabaseOpen.h>
#include <DatabaseServer.h>
#include <MainToolbars.h>
#include <MessageBox.h>
#include <SettingKeys.h>
#include <SettingValues.h>
#include <StorageFixtures.h>
#include <ToolbarImages.h>

namespace {

class DbOpenCreate : public DatabaseTest
{
protected:
    // -1 stands for a count that could not be had, so it cannot pass for an empty collection.
    int count() const { return Database::Count_Of(Database::Database_Collection()).value_or(-1); }
};

TEST_F(DbOpenCreate, OpensADatabaseOnceUnderTheChosenPath)
{
    const QString path = pathOf(QStringLiteral("site.MDB"));
    harnel::fixtures::writeOlderFile(path, 2.0F);
    frmDbSelect* dialog = chooseFileDatabase();
    ASSERT_NE(dialog, nullptr);
    openThroughDialog(dialog, path);
    ASSERT_EQ(count(), 1);
    EXPECT_EQ(databaseOf(path).get(QStringLiteral("Key")).value.toString(), path);
    EXPECT_TRUE(ui_.messages().isEmpty()) << testsupport::joined(shownTexts());

    dialog = chooseFileDatabase();
    // Entries 0 and 1 are the fixed open and create choices, so the first open database is entry
    // 2.
    ASSERT_EQ(dialog->lstDatabases->count(), 3);
    EXPECT_EQ(dialog->lstDatabases->item(2)->text(), path);
    openThroughDialog(dialog, path);
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(ui_.messages().isEmpty()) << testsupport::joined(shownTexts());
}

class HarnelRefusesForeignFiles : public DbOpenCreate,
                                  public testing::WithParamInterface<harnel::fixtures::ForeignFile>
{
};

TEST_P(HarnelRefusesForeignFiles, MainProgramSaysItCannotOpenTheFile)
{
    const QString path = pathOf(QStringLiteral("x.MDB"));
    GetParam().write(path);
    // Taken before both attempts, to show that neither of them changes the file.
    const QByteArray before = testsupport::fileBytes(path);

    bool cancelled = false;
    EXPECT_EQ(Database::Open_Or_Create(path, QStringLiteral("Open"), &cancelled), 0);
    EXPECT_TRUE(cancelled);
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text, QStringLiteral("Unable to open database ") + path);
    EXPECT_EQ(ui_.messages()[0].icon, ui::vbExclamation);

    ui_.queueFiles({path});
    // The second attempt goes through the file dialog, where 1 asks for opening and 2 for
    // creating.
    EXPECT_EQ(Database::Database_File_Dialog(1), Database::DialogOutcome::Cancelled);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(testsupport::fileBytes(path), before);
    // Hidden files are listed too, so a lock or temporary file left beside the database would
    // show.
    EXPECT_EQ(
        QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("x.MDB")});
}

INSTANTIATE_TEST_SUITE_P(Files, HarnelRefusesForeignFiles,
    testing::ValuesIn(harnel::fixtures::foreignFiles()), harnel::fixtures::ForeignFileName());
// Runs the same test over a second list of files; each instantiation of a suite needs a prefix of
// its own.
INSTANTIATE_TEST_SUITE_P(HarnelRefusesLookalikes, HarnelRefusesForeignFiles,
    testing::ValuesIn(harnel::fixtures::lookalikeFiles()), harnel::fixtures::ForeignFileName());

// Three creates in turn: over an existing file, into a missing folder, and one that succeeds. The
// refused ones leave the count at 0, and the dialog of the first is used again for the last, so it
// has to survive the refusal.
TEST_F(DbOpenCreate, SaysWhyACreateIsRefused)
{
    const QString existing = pathOf(QStringLiteral("old.MDB"));
    harnel::fixtures::writeOlderFile(existing, 2.0F);
    frmDbSelect* dialog = chooseFileDatabase();
    createThroughDialog(dialog, existing);
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text, QStringLiteral("Database already exists "));
    EXPECT_EQ(ui_.messages()[0].title, QStringLiteral(" Can't Create Database"));
    EXPECT_EQ(ui_.messages()[0].icon, ui::vbInformation);
    EXPECT_TRUE(dialog->lstDatabases->item(1)->isSelected()) << "entry 1 is selected again";

    const QString missing = pathOf(QStringLiteral("no-such-folder/new.MDB"));
    ui_.queueFiles({missing});
    EXPECT_EQ(Database::Database_File_Dialog(2), Database::DialogOutcome::Cancelled);
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Unable to create database ") + missing);
    EXPECT_EQ(count(), 0);

    const QString fresh = pathOf(QStringLiteral("fresh.MDB"));
    createThroughDialog(dialog, fresh);
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Database Created"));
    EXPECT_EQ(ui_.messages().last().icon, ui::vbExclamation);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(dialog->lstDatabases->count(), 3) << "the list shows the new database";
}

// The folder is stored even though the file is refused, so a wrong choice still moves the place
// where the next dialog starts. The stored path ends in a slash.
TEST_F(DbOpenCreate, RefusesAnotherExtensionAfterRememberingTheFolder)
{
    const QString path = pathOf(QStringLiteral("a.txt"));
    ui_.queueFiles({path});
    EXPECT_EQ(Database::Database_File_Dialog(1), Database::DialogOutcome::Cancelled);
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text, QStringLiteral("File must have .MDB Extension"));
    EXPECT_EQ(ui_.messages()[0].title, QStringLiteral("Incorrect File Extension"));
    EXPECT_EQ(programsettings::getSettingText(keys::LastOpenDbDir, QString()), folder_.path() + u'/');
    EXPECT_EQ(ui_.fileRequests().last().title, QStringLiteral("Open Database"));

    ui_.queueFiles({pathOf(QStringLiteral("b.txt"))});
    Database::Database_File_Dialog(1);
    EXPECT_EQ(ui_.fileRequests().last().initialDir, folder_.path() + u'/') << "the next open starts there";
}

TEST_F(DbOpenCreate, GoDatabaseWithoutADatabaseFindsNoServer)
{
    // A disabled action ignores trigger(), so the command is switched on first.
    Database::Set_Go_Database(true);
    QAction* button = main_->toolbars().Toolbar1Button(QStringLiteral("GoDatabase"));
    button->trigger();
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text, QStringLiteral("Sorry, unable to find Database Application"));
    // The failed search switches the command off again, in the menu and on the toolbar, and the
    // button takes the image after its normal one.
    EXPECT_FALSE(main_->menus().mnuGoDatabase->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(MainToolbars::image(button), GoDatabase_Button_Image + 1);
}

} // namespace
