/*
 * Checks what a list editor does when its settings cannot be written, on File > Exit and on File >
 * Save As. SetUp puts the settings folder either on a read-only folder or on a disk that it then
 * fills; the test body starts the editor, triggers one menu action and compares the texts the
 * scripted user was shown. One message naming the unwritten file is expected, and the settings
 * files must come out as they went in. The frame is created in the test body, once the folder is
 * in place, and released in TearDown.
 */
#include "StartedEditor.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>

#include <CableGlobals.h>
#include <FullDisk.h>
#include <MessageBox.h>
#include <ReadOnlyFolder.h>
#include <SettingsFolder.h>
#include <SettingsStore.h>
#include <TestSupport.h>
#include <UiService.h>
#include <UnwrittenSettingsMessage.h>
#include <gtest/gtest.h>

namespace {

using editortest::Editor;

enum class Unwritable
{
    ReadOnlyFolder,
    FullDisk
};

enum class Occasion
{
    // File > Exit writes the frame's placement (and the signal-standard editor's port and speed).
    Exit,
    // File > Save As of "Untitled 1" puts the file at the top of the recent-file list.
    SaveAs
};

struct SettingsCase
{
    const char* name;
    Editor editor;
    // The application under which the editor keeps its settings, and its recent-file list.
    const char* app;
    const char* recentApp;
    const char* fileName;
    Occasion occasion;
    Unwritable folder;
};

// GoogleTest finds this overload by argument-dependent lookup and prints a failing case by its
// name instead of dumping the struct's bytes.
void PrintTo(const SettingsCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each list editor in its own frame, on a settings folder that cannot be written: a read-only
// folder, or a full disk that holds the files of an earlier run.
class SettingsNotWrittenSaysSo : public testing::TestWithParam<SettingsCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(files_.isValid());
        const SettingsCase& c = GetParam();
        if (c.folder == Unwritable::ReadOnlyFolder) {
            ASSERT_EQ(readOnly_.refusal(), QString());
            ASSERT_TRUE(testsupport::putSettingsFolderOn(readOnly_.filePath(QString())));
            return;
        }
        ASSERT_EQ(disk_.refusal(), QString());
        ASSERT_TRUE(testsupport::putSettingsFolderOn(disk_.path()));
        // Both saves come before the disk is filled, so that a failed write later has earlier
        // contents it could damage.
        settings::SaveSetting(
            app(), QStringLiteral("Settings"), QStringLiteral("CommPort"), QStringLiteral("2"));
        settings::SaveSetting(recentApp(), QStringLiteral("Recent Files"), QStringLiteral("RecentFile1"),
            files_.filePath(QStringLiteral("earlier.lst")));
        // Read after both saves: Ostrane and Pellaro use one name for both kinds of settings, so
        // an earlier read would miss the recent-file entry. first() belongs to app() and last() to
        // recentApp(); for those two editors they are equal.
        earlier_ = {testsupport::fileBytes(fileOf(app())), testsupport::fileBytes(fileOf(recentApp()))};
        ASSERT_TRUE(disk_.fill());
    }

    void TearDown() override
    {
        if (frame_ && frame_->isVisible()) {
            // Save As leaves the frame open, and closing it may ask questions; the queued No
            // answers are there for them.
            for (int n = 0; n < 10; ++n)
                user_.queueAnswer(ui::vbNo);
            frame_->close();
        }
        // Destroyed while the scripted user and the folders still exist, and before the flag that
        // started() sets for Brevik goes back to 0 for later tests.
        frame_.reset();
        brevik::Skip_Platform_Prompt = 0;
    }

    static QString app() { return QString::fromLatin1(GetParam().app); }
    static QString recentApp() { return QString::fromLatin1(GetParam().recentApp); }
    static QString fileOf(const QString& app) { return settings::settingsFilePath(app); }

    void run(const char* command)
    {
        auto* action = frame_->findChild<QAction*>(QString::fromLatin1(command));
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }

    void expectFilesWhole()
    {
        // SetUp saves nothing in the read-only folder, so here whole means that no file has
        // appeared.
        if (GetParam().folder == Unwritable::ReadOnlyFolder) {
            EXPECT_FALSE(QFileInfo::exists(fileOf(app())));
            EXPECT_FALSE(QFileInfo::exists(fileOf(recentApp())));
            return;
        }
        EXPECT_EQ(testsupport::fileBytes(fileOf(app())), earlier_.first());
        EXPECT_EQ(testsupport::fileBytes(fileOf(recentApp())), earlier_.last());
    }

    testsupport::ScopedConfigHome config_;
    testsupport::ReadOnlyFolder readOnly_;
    testsupport::FullDisk disk_;
    QTemporaryDir files_;
    QList<QByteArray> earlier_;
    ui::ScriptedUi user_;
    std::unique_ptr<QMainWindow> frame_;
};

TEST_P(SettingsNotWrittenSaysSo, TheOccasionSaysSoOnceNamingTheFileAndChangesNothingElse)
{
    const SettingsCase& c = GetParam();
    frame_ = editortest::started(c.editor);
    ASSERT_TRUE(testsupport::waitFor([this] { return frame_->isVisible(); }));
    // Starting must be silent, or the single message expected later could not be put down to the
    // occasion.
    ASSERT_EQ(testsupport::shownTexts(user_), QStringList());

    if (c.occasion == Occasion::Exit) {
        run("mnuFileExit");
        EXPECT_FALSE(frame_->isVisible()) << "the editor did not end";
    } else {
        const QString list = files_.filePath(QString::fromLatin1(c.fileName));
        // The list goes to files_, apart from the settings folder, so saving it must succeed
        // although the recent-file list cannot be updated.
        user_.queueFiles({list});
        run("mnuFileSaveAs");
        EXPECT_TRUE(QFileInfo::exists(list)) << "the list was not saved as it is with room";
    }
    // Exit fails on the editor's own file and Save As on the one with the recent list: for
    // Waveguide these are the files of Waveguide and Brevik16.
    const QString file = fileOf(c.occasion == Occasion::Exit ? app() : recentApp());
    EXPECT_EQ(testsupport::shownTexts(user_), QStringList {testsupport::settingsNotWritten({file})});
    // The comparison above does not stop the test when it fails, so an empty list must be kept
    // from first().
    if (!user_.messages().isEmpty()) {
        EXPECT_EQ(user_.messages().first().title, app());
        EXPECT_EQ(user_.messages().first().icon, ui::vbExclamation);
    }
    expectFilesWhole();
    if (c.occasion == Occasion::Exit && c.folder == Unwritable::FullDisk && !user_.messages().isEmpty()) {
        testsupport::saveMessagePicture(user_.messages().first(),
            QStringLiteral("settings-not-written-%1.png").arg(QLatin1String(c.name)));
    }
}

// The case name becomes the suffix of the test's name, so it has to be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(ListEditors, SettingsNotWrittenSaysSo,
    testing::Values(SettingsCase {"BrevikExitReadOnly", Editor::Brevik, "Brevik", "Brevik16", "",
                        Occasion::Exit, Unwritable::ReadOnlyFolder},
        SettingsCase {"BrevikExitFullDisk", Editor::Brevik, "Brevik", "Brevik16", "", Occasion::Exit,
            Unwritable::FullDisk},
        SettingsCase {"BrevikSaveAsFullDisk", Editor::Brevik, "Brevik", "Brevik16", "cable.lst",
            Occasion::SaveAs, Unwritable::FullDisk},
        SettingsCase {"OstraneExitReadOnly", Editor::Ostrane, "Ostrane", "Ostrane", "", Occasion::Exit,
            Unwritable::ReadOnlyFolder},
        SettingsCase {"OstraneExitFullDisk", Editor::Ostrane, "Ostrane", "Ostrane", "", Occasion::Exit,
            Unwritable::FullDisk},
        SettingsCase {"OstraneSaveAsReadOnly", Editor::Ostrane, "Ostrane", "Ostrane", "antenna.ant",
            Occasion::SaveAs, Unwritable::ReadOnlyFolder},
        SettingsCase {"WaveguideExitReadOnly", Editor::Waveguide, "Waveguide", "Brevik16", "", Occasion::Exit,
            Unwritable::ReadOnlyFolder},
        SettingsCase {"WaveguideExitFullDisk", Editor::Waveguide, "Waveguide", "Brevik16", "", Occasion::Exit,
            Unwritable::FullDisk},
        SettingsCase {"WaveguideSaveAsFullDisk", Editor::Waveguide, "Waveguide", "Brevik16", "waveguide.lst",
            Occasion::SaveAs, Unwritable::FullDisk},
        SettingsCase {"PellaroExitReadOnly", Editor::Pellaro, "Pellaro", "Pellaro", "", Occasion::Exit,
            Unwritable::ReadOnlyFolder},
        SettingsCase {"PellaroExitFullDisk", Editor::Pellaro, "Pellaro", "Pellaro", "", Occasion::Exit,
            Unwritable::FullDisk},
        SettingsCase {"PellaroSaveAsReadOnly", Editor::Pellaro, "Pellaro", "Pellaro", "signal.sig",
            Occasion::SaveAs, Unwritable::ReadOnlyFolder}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

} // namespace
