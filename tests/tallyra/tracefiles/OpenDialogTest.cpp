/*
 * Drives the File Open command, the command line opener and the recent files menu, and checks the
 * windows, messages and settings that result. A test first queues the user's answer in the
 * scripted UI service and then triggers the menu command, which takes its answer from that queue;
 * one test removes the service to run the real Qt dialog. The recent list is kept in the settings
 * and shown through menu actions, so it is checked from both sides.
 */
#include "FileOpsFixture.h"

#include <QDir>
#include <QFileDialog>
#include <QListView>

#include <NameFilters.h>
#include <OpenDialog.h>
#include <ProgramSettings.h>
#include <RecentFiles.h>

namespace {

// Gives pairs of setting name and path, such as "RecentFile1" with the file opened last.
QList<QPair<QString, QString>> recentList()
{
    return settings::GetAllSettings(keys::RecentFilesApp, keys::RecentFiles);
}

using OpenDialogAndCommandLine = FileOpsTest;

TEST_F(OpenDialogAndCommandLine, ThreeFilesOpenThreeWindowsInTheDialogsOrder)
{
    // The names are not in alphabetical order and the files hold 1, 2 and 3 traces, so window i
    // must have i + 1 traces only if the order of selection is kept.
    const QStringList files {writeDat(QStringLiteral("c.dat"), 1), writeDat(QStringLiteral("a.dat"), 2),
        writeDat(QStringLiteral("b.dat"), 3)};
    ui_.queueFiles(files);
    chooseOpen();

    const auto open = windows();
    ASSERT_EQ(open.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(open[i]->windowTitle(), files[i]);
        EXPECT_EQ(open[i]->get_num_traces(), i + 1);
    }
    EXPECT_EQ(lastFolder(), dir_.path() + u'/');
    // A selection of several files leaves the recent list empty, whereas a single opened file is
    // entered.
    EXPECT_TRUE(recentList().isEmpty());
}

TEST_F(OpenDialogAndCommandLine, OneFailingFileOfSeveralDoesNotStopTheOthers)
{
    // The missing file comes first, so the second one opens only if the loop goes on after a
    // failure.
    const QStringList files {path(QStringLiteral("gone.dat")), writeDat(QStringLiteral("a.dat"), 1)};
    ui_.queueFiles(files);
    chooseOpen();

    ASSERT_EQ(windows().size(), 1u);
    EXPECT_EQ(windows().front()->windowTitle(), files[1]);
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages().first().text, QStringLiteral("Error open file ") + files[0]);
}

TEST_F(OpenDialogAndCommandLine, CancelOpensNothingWritesNoSettingButCopiesTheSubtitleChoice)
{
    // The two flags start out different, so a 0 in the header afterwards can only come from the
    // copy.
    Footer_Subtitle_Status = 0;
    Public_Trace_Header[0].ShowSubtitle = 1;
    // Takes the settings file byte by byte, so even a rewritten value would show. A file that does
    // not exist reads as an empty array, both here and after the command.
    const QByteArray before = [] {
        QFile file(settings::settingsFilePath(keys::AppTitle));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ui_.queueCancel();
    chooseOpen();

    EXPECT_TRUE(windows().empty());
    EXPECT_EQ(Public_Trace_Header[0].ShowSubtitle, 0);
    QFile after(settings::settingsFilePath(keys::AppTitle));
    EXPECT_EQ(after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray(), before);
    EXPECT_TRUE(recentList().isEmpty());
    // Sets the global to 1 for later tests. The checks above are EXPECTs, which do not leave the
    // function, so this line is reached even if one fails.
    Footer_Subtitle_Status = 1;
}

TEST_F(OpenDialogAndCommandLine, DialogShowsTheFiltersInOrderWithEntryTwoChosen)
{
    settings::SaveSetting(keys::AppTitle, keys::Settings, keys::LastOpenFileDir, dir_.path() + u'/');
    ui_.queueCancel();
    chooseOpen();

    ASSERT_EQ(ui_.fileRequests().size(), 1);
    const ui::FileDialogRequest& request = ui_.fileRequests().first();
    EXPECT_EQ(request.title, QStringLiteral("Open File"));
    // The filter index counts from 1, so 2 means filters[1], the entry for all trace files.
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_TRUE(request.fileName.isEmpty());
    EXPECT_EQ(request.initialDir, dir_.path() + u'/');
    EXPECT_EQ(request.flags, 0x281204);
    const QList<ui::NameFilter> filters = ui::nameFilters(request.filter);
    ASSERT_EQ(filters.size(), 17);
    EXPECT_EQ(filters[0].description, QStringLiteral("All Files (*.*)"));
    EXPECT_EQ(filters[1].description,
        QStringLiteral(
            "All TLRA Files(*.dat,*.pm,*.pmet,*.pmon,*.hipm,*.cdma,*.gsm,*.cs,*.et1,*.spg,*.rssi,*.ss, "
            "*.evdo)"));
    EXPECT_EQ(filters[2].description, QStringLiteral("Data Files(*.dat)"));
    EXPECT_EQ(filters[16].description, QStringLiteral("iDEN Files (*.iDEN)"));
    // The description already shows its pattern, and the Qt form adds the patterns once more in
    // closing parentheses, which is where Qt looks for them.
    EXPECT_EQ(filters[2].qtFilter, QStringLiteral("Data Files(*.dat) (*.dat)"));
    // QDir::match ignores case, so lower-case patterns also cover names such as RUN.DAT.
    EXPECT_TRUE(QDir::match(QStringLiteral("*.dat"), QStringLiteral("RUN.DAT")));
    EXPECT_TRUE(filters[1].qtFilter.endsWith(QStringLiteral("*.gpst *.evdo *.iden)")));
}

TEST_F(OpenDialogAndCommandLine, RealDialogOpensInTheLastFolderOnTheTraceFilesFilter)
{
    writeText(QStringLiteral("RUN.DAT"), "");
    writeText(QStringLiteral("notes.txt"), "");
    settings::SaveSetting(keys::AppTitle, keys::Settings, keys::LastOpenFileDir, dir_.path() + u'/');
    QString title;
    QString folder;
    QString filter;
    QStringList listed;
    // Has to be scheduled before the dialog opens: the dialog is modal and the call that shows it
    // returns only after the callback has rejected it.
    whenIdle([&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        filter = dialog->selectedNameFilter();
        auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
        // The dialog's file model fills in the background, so the rows are polled until some
        // appear. The list is cleared on each try, otherwise rows would be collected twice;
        // without a list view the loop body never runs.
        testsupport::waitFor([&] {
            listed.clear();
            for (int row = 0; list && row < list->model()->rowCount(list->rootIndex()); ++row)
                listed << list->model()->index(row, 0, list->rootIndex()).data().toString();
            return !listed.isEmpty();
        });
        dialog->grab().save(testsupport::artifactsDir() + QStringLiteral("/open-dialog.png"));
        dialog->reject();
    });
    // Without the scripted service the real dialog is shown. The service must be set again right
    // after the call, as the rest of the fixture works through ui_.
    ui::setUiService(nullptr);
    File_IO::Open_Trace_Dialog();
    ui::setUiService(&ui_);

    EXPECT_EQ(title, QStringLiteral("Open File"));
    EXPECT_EQ(folder, QDir(dir_.path()).absolutePath());
    EXPECT_TRUE(filter.startsWith(QStringLiteral("All TLRA Files(*.dat,"))) << filter.toStdString();
    // RUN.DAT passes the lower-case pattern and notes.txt is filtered out.
    EXPECT_EQ(listed, QStringList {QStringLiteral("RUN.DAT")});
    EXPECT_TRUE(windows().empty());
}

TEST_F(OpenDialogAndCommandLine, FirstUseStartsInTheProgramFolder)
{
    ui_.queueCancel();
    chooseOpen();
    ASSERT_EQ(ui_.fileRequests().size(), 1);
    EXPECT_EQ(ui_.fileRequests().first().initialDir, App_Main::ProgramFolder() + u'/');
}

TEST_F(OpenDialogAndCommandLine, CommandLinePaths)
{
    const QString file = writeDat(QStringLiteral("run 1.dat"), 1);
    struct Case
    {
        QString commandLine;
        QString startFolder;
        QString opened; // empty: nothing opens, with "Error open file"
    };
    const QString nul(QChar(u'\0'));
    // A quoted relative name is resolved against the start folder, and a full path opens from any
    // folder. Text after a NUL is cut off, and that case also shows that a path with a blank needs
    // no quotes. Two paths with a blank between them count as one name, which does not exist.
    const Case cases[] = {
        {QStringLiteral("\"run 1.dat\""), dir_.path(), file},
        {u'"' + file + u'"', QDir::rootPath(), file},
        {file + nul + QStringLiteral("garbage"), QDir::rootPath(), file},
        {file + u' ' + file, dir_.path(), {}},
    };
    for (const Case& c : cases) {
        // Messages pile up over the loop, so each case compares with the count from before its own
        // call.
        const qsizetype shown = ui_.messages().size();
        File_IO::Open_Command_Line(c.commandLine, c.startFolder);
        if (c.opened.isEmpty()) {
            ASSERT_EQ(ui_.messages().size(), shown + 1);
            EXPECT_TRUE(ui_.messages().last().text.startsWith(QStringLiteral("Error open file ")));
            continue;
        }
        EXPECT_EQ(ui_.messages().size(), shown);
        ASSERT_FALSE(windows().empty());
        EXPECT_EQ(windows().back()->windowTitle(), c.opened);
    }
    EXPECT_EQ(windows().size(), 3u);
    // The path that failed to open is still put at the head of the recent list, as one string.
    EXPECT_EQ(recentList().first().second, file + u' ' + file);
}

class RecentFiles : public FileOpsTest
{
protected:
    // Index 0 carries no path in these tests and only appears together with the list; indexes 1 to
    // 5 stand for the stored files.
    QAction* entry(int n) const { return main_->menus().mnuRecentFile.at(n); }
    QStringList visibleEntries() const
    {
        QStringList shown;
        for (int n = 1; n <= 5; ++n) {
            if (entry(n)->isVisible())
                shown << entry(n)->data().toString();
        }
        return shown;
    }
    void openOne(const QString& file)
    {
        ui_.queueFiles({file});
        chooseOpen();
    }
};

TEST_F(RecentFiles, FirstStartHidesTheListAndTheFirstOpenCreatesEntryOne)
{
    EXPECT_FALSE(entry(0)->isVisible());
    EXPECT_TRUE(visibleEntries().isEmpty());

    const QString file = writeDat(QStringLiteral("one.dat"), 1);
    openOne(file);

    const auto stored = recentList();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().first, QStringLiteral("RecentFile1"));
    EXPECT_EQ(stored.first().second, file);
    EXPECT_TRUE(entry(0)->isVisible());
    EXPECT_EQ(visibleEntries(), QStringList {file});
    EXPECT_EQ(entry(1)->text(), file);
}

// The list grows to a, then A.dat before a, then r.gsm before both. Paths that differ only in case
// count as two entries, and a file that is refused for its content is entered too. Opening a again
// leaves it in third place.
TEST_F(RecentFiles, PushesNewPathsAndKeepsListedOnes)
{
    const QString a = writeDat(QStringLiteral("a.dat"), 1);
    const QString upper = path(QStringLiteral("A.dat"));
    const QString refused = path(QStringLiteral("r.gsm"));
    writeText(QStringLiteral("r.gsm"), "Mode:\tCDMA\r\n");
    openOne(a);
    openOne(upper);
    openOne(refused);
    openOne(a);
    EXPECT_EQ(visibleEntries(), (QStringList {refused, upper, a}));

    ui_.queueFiles({a, upper});
    chooseOpen();
    EXPECT_EQ(recentList().size(), 3);
}

TEST_F(RecentFiles, SixFilesKeepTheLastFiveAndTheFifthMovesUp)
{
    QStringList files;
    for (int i = 1; i <= 6; ++i)
        files << path(QStringLiteral("f%1.dat").arg(i));
    // The files are never written, since updating the list works on the names alone.
    for (const QString& file : files)
        File_IO::Update_Recent_Files(file);
    EXPECT_EQ(visibleEntries(), (QStringList {files[5], files[4], files[3], files[2], files[1]}));

    // f2.dat is in fifth place after f1.dat has dropped out. Unlike a listed file in third place,
    // it moves to the front: f2, f6, f5, f4, f3.
    File_IO::Update_Recent_Files(files[1]);
    EXPECT_EQ(visibleEntries(), (QStringList {files[1], files[5], files[4], files[3], files[2]}));
}

TEST_F(RecentFiles, ChoosingAnEntryOpensItAndLeavesTheOrder)
{
    const QString a = writeDat(QStringLiteral("a.dat"), 2);
    const QString b = writeDat(QStringLiteral("b.dat"), 1);
    App_Main::Push_Recent_File(a);
    App_Main::Push_Recent_File(b);
    // Pushing changes the stored list; this call brings the menu entries up to date, so that entry
    // 2 holds a when it is chosen.
    App_Main::Show_Recent_Files();
    settings::SaveSetting(keys::AppTitle, keys::Settings, keys::LastOpenFileDir, QStringLiteral("/before/"));

    choose(*main_, {main_->menus().mnuFile}, entry(2));

    ASSERT_EQ(windows().size(), 1u);
    EXPECT_EQ(windows().front()->windowTitle(), a);
    EXPECT_EQ(visibleEntries(), (QStringList {b, a}));
    // Opening from the recent list keeps the remembered folder, while opening through the dialog
    // replaces it.
    EXPECT_EQ(lastFolder(), QStringLiteral("/before/"));
}

// A failed open shows its error but does not remove the entry.
TEST_F(RecentFiles, EntryWhoseFileHasGoneStaysListed)
{
    const QString gone = path(QStringLiteral("gone.dat"));
    File_IO::Update_Recent_Files(gone);
    choose(*main_, {main_->menus().mnuFile}, entry(1));

    EXPECT_TRUE(windows().empty());
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages().first().text, QStringLiteral("Error open file ") + gone);
    EXPECT_EQ(visibleEntries(), QStringList {gone});
}

} // namespace
