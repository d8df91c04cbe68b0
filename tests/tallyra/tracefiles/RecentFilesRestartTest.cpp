#include "DatFixtures.h"
#include "DatTestSupport.h"
#include "FileOpsFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <OpenDialog.h>
#include <ProgramSettings.h>
#include <SettingKeys.h>
#include <SettingsStore.h>
#include <VirtualDisplay.h>

namespace {

QStringList storedRecentFiles()
{
    QStringList paths;
    for (const auto& [key, value] : settings::GetAllSettings(keys::RecentFilesApp, keys::RecentFiles))
        paths << value;
    return paths;
}

void writeOneTraceDat(const QString& path)
{
    fillStore(1);
    dattest::writeDatFile(path, dattest::builtText());
    datfixtures::clearStore();
}

bool listsNoPathTwice(const QStringList& paths)
{
    return QSet<QString>(paths.begin(), paths.end()).size() == paths.size();
}

enum class OpenBy
{
    CommandLine,
    FileOpen
};

// Files are named by letters; the lists name them newest first, as the File menu shows them.
struct RestartCase
{
    const char* name;
    const char* firstStartOpens;
    OpenBy secondStartBy;
    const char* secondStartOpens;
    const char* listAfter;
    // The files the first start opened are gone before the second start.
    bool filesGone = false;
};

const RestartCase RestartCases[] = {
    {"FirstEntryByCommandLine", "abc", OpenBy::CommandLine, "c", "cba"},
    {"SecondEntryByFileOpen", "abc", OpenBy::FileOpen, "b", "cba"},
    {"FourthEntryByCommandLine", "abcde", OpenBy::CommandLine, "b", "edcba"},
    {"FourthEntryByFileOpen", "abcde", OpenBy::FileOpen, "b", "edcba"},
    {"FifthEntryMovesToTheTop", "abcde", OpenBy::CommandLine, "a", "aedcb"},
    {"NewPathByCommandLineDropsTheOldest", "abcde", OpenBy::CommandLine, "f", "fedcb"},
    {"NewPathByFileOpenGoesToTheTop", "ab", OpenBy::FileOpen, "c", "cba"},
    {"GoneFileStaysListedOnce", "ab", OpenBy::CommandLine, "a", "ba", true},
};

// Two starts of the program on one settings store, as a user quits and starts it again.
class RecentFilesRestart : public ShellTest, public ::testing::WithParamInterface<RestartCase>
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        App_Main::RegisterWindowFactory(
            WindowKind::NewPEGraph, [] { return new ChartFixtureWindow(WindowKind::NewPEGraph, GCT_GRAPH); });
        App_Main::SetCommandLineOpener(File_IO::Open_Command_Line);
        settings::SaveSetting(keys::AppTitle, keys::Settings, keys::SplashScreen, QStringLiteral("0"));
    }

    void TearDown() override
    {
        App_Main::SetCommandLineOpener({});
        datfixtures::clearStore();
        ShellTest::TearDown();
    }

    // The path of the file named by a letter.
    QString pathOf(QChar letter) const { return dir_.filePath(QString(letter) + QStringLiteral(".dat")); }
    QStringList pathsOf(const char* letters) const
    {
        QStringList paths;
        for (QChar letter : QString::fromLatin1(letters))
            paths << pathOf(letter);
        return paths;
    }
    // The path of the file named by a letter, written as a one-trace .dat file when missing.
    QString file(QChar letter) const
    {
        const QString path = pathOf(letter);
        if (!QFile::exists(path))
            writeOneTraceDat(path);
        return path;
    }
    static QStringList newestFirst(QStringList paths)
    {
        std::reverse(paths.begin(), paths.end());
        return paths;
    }

    void startProgram(const QStringList& commandLine = {})
    {
        main_ = App_Main::StartUp(commandLine);
        ASSERT_TRUE(main_);
    }
    void openByFileOpen(const QString& path)
    {
        ui_.queueFiles({path});
        choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileOpen);
    }
    // File > Exit, then the program's state goes as the process ends.
    void quitProgram()
    {
        choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileExit);
        ASSERT_TRUE(main_->hasEnded());
        delete main_.data();
        App_Main::ResetWindowPools();
    }

    QStringList menuEntries() const
    {
        QStringList shown;
        for (int n = 1; n <= keys::RecentFileCount; ++n) {
            const QAction* entry = main_->menus().mnuRecentFile.at(n);
            if (entry->isVisible())
                shown << entry->data().toString();
        }
        return shown;
    }

    QTemporaryDir dir_;
};

TEST_P(RecentFilesRestart, SecondStartShowsTheStoredListAndKeepsItsRules)
{
    const RestartCase& c = GetParam();
    startProgram();
    for (QChar letter : QString::fromLatin1(c.firstStartOpens))
        openByFileOpen(file(letter));
    quitProgram();
    const QStringList written = storedRecentFiles();
    ASSERT_EQ(written, newestFirst(pathsOf(c.firstStartOpens)));
    if (c.filesGone) {
        for (const QString& path : written)
            ASSERT_TRUE(QFile::remove(path));
    }

    const QChar letter = QLatin1Char(c.secondStartOpens[0]);
    const QString again = c.filesGone ? pathOf(letter) : file(letter);
    if (c.secondStartBy == OpenBy::CommandLine) {
        startProgram({again});
    } else {
        startProgram();
        EXPECT_EQ(storedRecentFiles(), written) << "the start-up itself changed the stored order";
        EXPECT_EQ(menuEntries(), written);
        EXPECT_TRUE(main_->menus().mnuRecentFile.at(0)->isVisible());
        openByFileOpen(again);
    }

    const QStringList after = storedRecentFiles();
    EXPECT_EQ(after, pathsOf(c.listAfter));
    EXPECT_TRUE(listsNoPathTwice(after)) << after.join(u' ').toStdString();
    EXPECT_EQ(menuEntries(), after);
    if (c.filesGone) {
        ASSERT_EQ(ui_.messages().size(), 1);
        EXPECT_EQ(ui_.messages().first().text, QStringLiteral("Error open file ") + again);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, RecentFilesRestart, ::testing::ValuesIn(RestartCases),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

using RecentFilesRestartTexts = RecentFilesRestart;

// A path holding an "&" or a line break is a path like any other: stored, shown and matched as
// it is.
TEST_F(RecentFilesRestartTexts, AmpersandAndLineBreakShowAsTheyAre)
{
    const QString ampersand = dir_.filePath(QStringLiteral("cable & antenna.dat"));
    const QString lineBreak = dir_.filePath(QStringLiteral("two\nlines.dat"));
    writeOneTraceDat(ampersand);
    writeOneTraceDat(lineBreak);
    startProgram({ampersand});
    openByFileOpen(lineBreak);
    quitProgram();

    startProgram({ampersand});
    EXPECT_EQ(storedRecentFiles(), (QStringList {lineBreak, ampersand}));
    EXPECT_EQ(menuEntries(), (QStringList {lineBreak, ampersand}));
    EXPECT_EQ(
        main_->menus().mnuRecentFile.at(2)->text(), dir_.filePath(QStringLiteral("cable && antenna.dat")));
    EXPECT_EQ(main_->menus().mnuRecentFile.at(1)->text(), lineBreak);
}

// The built program, started by a user three times on one private settings folder, on a display
// of the test's own: each start opens the file its command line names and is ended there with
// File > Exit.
class RecentFilesRestartProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(files_.isValid());
        ASSERT_TRUE(display_.isRunning());
        // Straight to the main window.
        settings::SaveSetting(keys::AppTitle, keys::Settings, keys::SplashScreen, QStringLiteral("0"));
    }

    QString datFileIn(const QString& folder)
    {
        EXPECT_TRUE(QDir(files_.path()).mkpath(folder));
        const QString path = QDir(files_.filePath(folder)).filePath(QStringLiteral("trace.dat"));
        writeOneTraceDat(path);
        return path;
    }

    // Starts the program on the file, waits for its main window and for the folder it remembers
    // once it has opened the file, and ends it with File > Exit: all the start did with the file is
    // done once the program has ended.
    void runProgramOn(const QString& path)
    {
        testsupport::ProgramOnDisplay program(display_);
        ASSERT_TRUE(program.start(QStringLiteral(TALLYRA_PROGRAM_PATH), {path}));
        const qulonglong main = program.windowTitled(QStringLiteral("Tallyra( - .*)?"));
        ASSERT_NE(main, 0u) << "the program showed no main window";
        const QString folder = QFileInfo(path).path() + u'/';
        if (!testsupport::waitFor([&] { return lastFolder() == folder; }, testsupport::ServerStartMs)) {
            // What the program shows instead is the way to its cause.
            const QString screen
                = QDir(testsupport::artifactsDir()).filePath(QStringLiteral("recent-files-not-opened.png"));
            display_.saveScreen(screen);
            FAIL() << "the program did not open " << path.toStdString() << "; its screen is in "
                   << screen.toStdString();
        }
        ASSERT_TRUE(program.exitFrom(main)) << "File > Exit did not end the program";
    }

    static QString lastFolder()
    {
        return settings::GetSetting(keys::AppTitle, keys::Settings, keys::LastOpenFileDir);
    }

    testsupport::ScopedConfigHome config_;
    QTemporaryDir files_;
    testsupport::VirtualDisplay display_;
};

TEST_F(RecentFilesRestartProgram, ThirdStartOnAListedFileListsItOnce)
{
    const QString first = datFileIn(QStringLiteral("first"));
    const QString second = datFileIn(QStringLiteral("second"));
    runProgramOn(first);
    ASSERT_EQ(storedRecentFiles(), QStringList {first});
    runProgramOn(second);
    ASSERT_EQ(storedRecentFiles(), (QStringList {second, first}));

    // A listed file adds nothing.
    runProgramOn(first);
    EXPECT_EQ(storedRecentFiles(), (QStringList {second, first}));
}

} // namespace
