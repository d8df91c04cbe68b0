/*
 * Checks what the program does when its settings cannot be written: the command still takes
 * effect, one message names the files concerned, and files already there keep their bytes. A test
 * first puts the settings folder on a read-only folder or a full disk, then starts the program and
 * works it through its menus. One more test frees the disk during the run and expects the same
 * program to write again without a message.
 */
#include "ShellFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <FullDisk.h>
#include <GraphWindowFactory.h>
#include <MessageBox.h>
#include <ReadOnlyFolder.h>
#include <SettingKeys.h>
#include <SettingsFolder.h>
#include <SettingsStore.h>
#include <UnwrittenSettingsMessage.h>
#include <frmSettings.h>
#include <memory>

namespace {

// The read-only folder starts without settings files, so none may appear; the full disk holds
// earlier files, which must stay as they are.
enum class Unwritable
{
    ReadOnlyFolder,
    FullDisk
};

// Each application name has a settings file of its own, so the program's settings and its
// recent-file list can fail separately.
QString storeFile(const QString& app)
{
    return settings::settingsFilePath(app);
}

// The main program as its user starts it, with the graph window of its own, on a settings folder
// that cannot be written: a read-only folder, or a full disk that holds the files of an earlier run.
class UnwritableSettingsRun : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(files_.isValid());
        App_Main::RegisterGraphWindow();
    }

    // The shell is taken down while its settings folder still exists; only then do the folder and
    // the disk go.
    void TearDown() override
    {
        ShellTest::TearDown();
        readOnly_.reset();
        disk_.reset();
    }

    // Call it before StartUp, so that the whole run works on the unwritable folder.
    void putSettingsOn(Unwritable folder)
    {
        if (folder == Unwritable::ReadOnlyFolder) {
            readOnly_ = std::make_unique<testsupport::ReadOnlyFolder>();
            // Comparing with an empty string, rather than testing a flag, prints the reason when
            // the folder could not be set up.
            ASSERT_EQ(readOnly_->refusal(), QString());
            ASSERT_TRUE(testsupport::putSettingsFolderOn(readOnly_->filePath(QString())));
            return;
        }
        disk_ = std::make_unique<testsupport::FullDisk>();
        ASSERT_EQ(disk_->refusal(), QString());
        ASSERT_TRUE(testsupport::putSettingsFolderOn(disk_->path()));
        // An earlier run's settings: straight to the main window, one file listed.
        settings::SaveSetting(keys::AppTitle, keys::Settings, keys::SplashScreen, QStringLiteral("0"));
        settings::SaveSetting(keys::RecentFilesApp, keys::RecentFiles, QStringLiteral("RecentFile1"),
            files_.filePath(QStringLiteral("earlier.dat")));
        // Read after the last save and before the disk is filled: this is the state that
        // expectFilesWhole compares with, the program's file first and the recent-file list last.
        earlier_ = {testsupport::fileBytes(storeFile(keys::AppTitle)),
            testsupport::fileBytes(storeFile(keys::RecentFilesApp))};
        // Filling has to come last, because the settings above still need room.
        ASSERT_TRUE(disk_->fill());
    }

    // The sample cable trace, copied into a folder of the test's own.
    QString sampleTrace(const QString& name)
    {
        const QString path = files_.filePath(name);
        EXPECT_TRUE(QFile::copy(QStringLiteral(TALLYRA_SAMPLES_DIR "/cable-loss.dat"), path));
        return path;
    }

    void openByFileOpen(const QString& path)
    {
        ui_.queueFiles({path});
        choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileOpen);
    }

    // The files stay as the earlier run left them.
    void expectFilesWhole()
    {
        // Without a disk the run is on the read-only folder, where earlier_ is empty and must not
        // be read.
        if (!disk_) {
            EXPECT_FALSE(QFileInfo::exists(storeFile(keys::AppTitle)));
            EXPECT_FALSE(QFileInfo::exists(storeFile(keys::RecentFilesApp)));
            return;
        }
        EXPECT_EQ(testsupport::fileBytes(storeFile(keys::AppTitle)), earlier_.first());
        EXPECT_EQ(testsupport::fileBytes(storeFile(keys::RecentFilesApp)), earlier_.last());
    }

    // Lies apart from the settings folder, so traces can still be copied while that folder takes
    // no writes.
    QTemporaryDir files_;
    std::unique_ptr<testsupport::ReadOnlyFolder> readOnly_;
    std::unique_ptr<testsupport::FullDisk> disk_;
    QList<QByteArray> earlier_;
};

class SettingsNotWrittenSaysSo : public UnwritableSettingsRun, public testing::WithParamInterface<Unwritable>
{
protected:
    void SetUp() override
    {
        UnwritableSettingsRun::SetUp();
        putSettingsOn(GetParam());
    }
};

TEST_P(SettingsNotWrittenSaysSo, FileOpenThenExitTellEachOnceNamingTheFiles)
{
    main_ = App_Main::StartUp({});
    ASSERT_TRUE(main_);
    // The start alone reports nothing, so the message below belongs to File > Open.
    ASSERT_EQ(testsupport::shownTexts(ui_), QStringList());

    const QString trace = sampleTrace(QStringLiteral("cable.dat"));
    openByFileOpen(trace);
    // The folder, remembered twice, and the recent-file list, moved key by key: one message.
    EXPECT_EQ(testsupport::shownTexts(ui_),
        QStringList {
            testsupport::settingsNotWritten({storeFile(keys::AppTitle), storeFile(keys::RecentFilesApp)})});
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages().first().title, QStringLiteral("Tallyra"));
    EXPECT_EQ(ui_.messages().first().icon, ui::vbExclamation);
    // Failing to store the settings must not stop the trace from opening.
    EXPECT_EQ(main_->mdiArea()->subWindowList().size(), 1) << "the trace did not open as it does with room";
    expectFilesWhole();

    // Empties the list, so the message at exit is counted by itself. The files are named again
    // there: a message is given once for each command, not once for the whole run.
    ui_.forgetShown();
    choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileExit);
    ASSERT_TRUE(main_->hasEnded());
    // Placement, mouse function and toolbars: seven keys, one message.
    EXPECT_EQ(testsupport::shownTexts(ui_),
        QStringList {testsupport::settingsNotWritten({storeFile(keys::AppTitle)})});
    expectFilesWhole();
    testsupport::saveMessagePicture(
        ui_.messages().constLast(), QStringLiteral("settings-not-written-tallyra.png"));
}

// The dialog's OK writes some twenty keys: one message, and the run takes the choices as with room.
TEST_P(SettingsNotWrittenSaysSo, PreferencesOkTellsOnceAndTheRunTakesTheChoices)
{
    main_ = App_Main::StartUp({});
    ASSERT_TRUE(main_);
    bool shown = false;
    // Set up before the menu choice, which opens a modal dialog. A failed ASSERT leaves only this
    // lambda; shown then stays false and the wait below fails the test.
    whenIdle([&shown] {
        auto* dialog = qobject_cast<frmSettings*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        QTabBar* tabs = dialog->TabStrip1;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QTest::mouseClick(dialog->OptLineWidth[1], Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(
            dialog->findChild<QPushButton*>(QStringLiteral("CmdOK")), Qt::LeftButton, {}, QPoint(5, 5));
    });
    choose(*main_, {main_->menus().mnuSettings}, main_->menus().mnuSettingsPref);
    // Waits for the dialog to close too, since the settings are written on its OK.
    ASSERT_TRUE(testsupport::waitFor([&shown] { return shown && !QApplication::activeModalWidget(); }));

    EXPECT_EQ(testsupport::shownTexts(ui_),
        QStringList {testsupport::settingsNotWritten({storeFile(keys::AppTitle)})});
    // The choice of option 1 holds in the running program although no file could keep it.
    EXPECT_EQ(Line_Width, 1);
    expectFilesWhole();
}

// Has no parameter, because its test needs a folder that becomes writable again during the run,
// which the disk's release() provides.
class SettingsNotWrittenSaysSoOnAFullDisk : public UnwritableSettingsRun
{
protected:
    void SetUp() override
    {
        UnwritableSettingsRun::SetUp();
        putSettingsOn(Unwritable::FullDisk);
    }
};

TEST_F(SettingsNotWrittenSaysSoOnAFullDisk, WithRoomAgainTheSameRunWritesAndSaysNothing)
{
    main_ = App_Main::StartUp({});
    ASSERT_TRUE(main_);
    openByFileOpen(sampleTrace(QStringLiteral("first.dat")));
    // Proves that writing did fail first; otherwise the silence after the release would show
    // nothing.
    ASSERT_EQ(ui_.messages().size(), 1);

    // The program is not started again: the same run has to notice that there is room.
    ASSERT_TRUE(disk_->release());
    ui_.forgetShown();
    const QString second = sampleTrace(QStringLiteral("second.dat"));
    openByFileOpen(second);
    choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileExit);
    ASSERT_TRUE(main_->hasEnded());
    EXPECT_EQ(testsupport::shownTexts(ui_), QStringList());
    // The newest file is stored under RecentFile1, so the second trace has taken the place of
    // earlier.dat.
    EXPECT_EQ(
        settings::GetSetting(keys::RecentFilesApp, keys::RecentFiles, QStringLiteral("RecentFile1")), second);
    EXPECT_EQ(
        settings::GetSetting(keys::AppTitle, keys::Settings, keys::LastOpenFileDir), files_.path() + u'/');
    // The earlier settings held no such key, so a value here was written by this run.
    EXPECT_NE(settings::GetSetting(keys::AppTitle, keys::Settings, keys::RightMouseFunc), QString());
}

// The function at the end names the tests after the folder kind instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Folders, SettingsNotWrittenSaysSo,
    testing::Values(Unwritable::ReadOnlyFolder, Unwritable::FullDisk),
    [](const testing::TestParamInfo<Unwritable>& info) {
        return info.param == Unwritable::ReadOnlyFolder ? std::string("ReadOnlyFolder")
                                                        : std::string("FullDisk");
    });

} // namespace
