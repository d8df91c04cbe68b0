/*
 * Runs the File menu's save and export commands, and a few direct File_IO calls, against file
 * dialogs answered from a queue. Each test makes a window, queues the dialog's answer before the
 * command that will ask for it, and then checks the recorded requests and messages, the window's
 * title and its Modified flag. A window comes either from the public trace store, as one never
 * saved, or from a .dat file that is written and opened first. The export tests build on the same
 * fixture.
 */
#include "DatFixtures.h"
#include "DatTestSupport.h"
#include "FileOpsFixture.h"

#include <QDialog>
#include <QFile>

#include <OpenTraceFile.h>
#include <SaveDialog.h>
#include <SaveTraceFile.h>

namespace {

// Modified is -1 while a window holds unsaved changes and 0 once they are saved. The tests expect
// Save_Trace_File to return 0 without a window, 1 after a save, 2 after a cancelled dialog and 4
// when writing fails.
class SaveAndSaveAs : public FileOpsTest
{
protected:
    // A window of traces that was never saved, holding unsaved changes.
    ChartFixtureWindow* newWindow(int traces, const QString& designator = {}, qint16 overlayMode = 0)
    {
        // The public store only stages the traces: headers are adjusted there, copied into the
        // window with the data, and the store is cleared afterwards. Clearing it before the copy
        // loop would leave the window without its traces.
        fillStore(traces);
        // Starts at 1, so the first trace keeps the mode fillStore gave it: newWindow(2, {}, 59)
        // sets 59 on the second trace alone.
        for (int trace = 1; trace < traces; ++trace)
            Public_Trace_Header[trace].MeasMode = overlayMode;
        Public_Trace_Header[0].Designator = designator;
        const qint16 slot = App_Main::AllocateWindowSlot_NewPEGraph();
        // The cast holds only while the factory registered for NewPEGraph makes ChartFixtureWindow
        // objects.
        auto* window = static_cast<ChartFixtureWindow*>(App_Main::Pool(WindowKind::NewPEGraph).Forms(slot));
        window->Tag = QString::number(slot);
        window->setWindowTitle(QStringLiteral("Untitled"));
        for (int trace = 0; trace < traces; ++trace) {
            window->Copy_Trace_Header_From_Public(trace, trace);
            window->Copy_Trace_Data_From_Public(trace, trace);
        }
        datfixtures::clearStore();
        window->state().Modified = -1;
        // The save and export commands are not told which window to use, so the new one has to be
        // shown before a test calls them.
        main_->showChild(window);
        return window;
    }
    // The opened window is the last in windows(), and its title is the full path of the file.
    // Modified is set by hand, so that a 0 found later can only come from the save.
    ChartFixtureWindow* openedWindow(const QString& name, int traces)
    {
        const QString file = writeDat(name, traces);
        File_IO::Open_Trace_File(file, name, true);
        ChartFixtureWindow* window = windows().back();
        window->state().Modified = -1;
        return window;
    }
    void chooseSave() { choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileSave); }
    void chooseSaveAs() { choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileSaveAs); }
    void SetUp() override
    {
        FileOpsTest::SetUp();
        // With "0" a modal version warning comes before the file dialog. Only the test of that
        // warning sets it back.
        settings::SaveSetting(keys::AppTitle, keys::Settings, keys::UseLatestver, QStringLiteral("1"));
    }
};

TEST_F(SaveAndSaveAs, SaveOfAnOpenedFileWritesAtOnceAndClearsModified)
{
    ChartFixtureWindow* window = openedWindow(QStringLiteral("run1.dat"), 2);
    const QString file = window->windowTitle();
    // With the file gone, finding it again after the command proves that the save wrote it.
    QFile::remove(file);
    chooseSave();

    EXPECT_TRUE(ui_.fileRequests().isEmpty());
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(dattest::records(dattest::fileText(file)).first(), QStringLiteral("\"GRAPH 4.1\""));
    EXPECT_EQ(window->windowTitle(), file);
    EXPECT_EQ(window->state().Modified, 0);
}

TEST_F(SaveAndSaveAs, NeverSavedWindowProposesItsDesignatorInTheLastFolder)
{
    settings::SaveSetting(keys::AppTitle, keys::Settings, keys::LastOpenFileDir, dir_.path() + u'/');
    struct Case
    {
        QString designator;
        QString proposed;
    };
    // " Ant 3 " is proposed without its outer blanks; an empty designator gives "Untitled".
    for (const Case& c : {Case {QStringLiteral(" Ant 3 "), QStringLiteral("Ant 3")},
             Case {QString(), QStringLiteral("Untitled")}}) {
        ChartFixtureWindow* window = newWindow(1, c.designator);
        // Requests add up over both passes, so each pass counts from where it began.
        const qsizetype asked = ui_.fileRequests().size();
        // No answer is queued here, and the save ends as it does for a cancelled dialog.
        EXPECT_EQ(File_IO::Save_Trace_File(0), 2);
        ASSERT_EQ(ui_.fileRequests().size(), asked + 1);
        const ui::FileDialogRequest& request = ui_.fileRequests().last();
        EXPECT_EQ(request.title, QStringLiteral("Save File"));
        EXPECT_EQ(request.fileName, c.proposed);
        EXPECT_EQ(request.initialDir, dir_.path() + u'/');
        // Filters count from 1, so 2 is the "Data Files(*.dat)" pair behind "All Files".
        EXPECT_EQ(request.filterIndex, 2);
        EXPECT_TRUE(
            request.filter.startsWith(QStringLiteral("All Files (*.*)|*.*|Data Files(*.dat)|*.dat|")));
        EXPECT_EQ(window->state().Modified, -1);
        window->close();
    }
}

TEST_F(SaveAndSaveAs, CancelledSaveAsReturnsTwoAndLeavesTheWindow)
{
    ChartFixtureWindow* window = openedWindow(QStringLiteral("run1.dat"), 1);
    const QString file = window->windowTitle();
    QFile::remove(file);
    // A folder unlike the file's own shows two things below: the dialog starts in the file's
    // folder, and that folder is remembered although the dialog was cancelled.
    settings::SaveSetting(keys::AppTitle, keys::Settings, keys::LastOpenFileDir, QStringLiteral("/before/"));
    ui_.queueCancel();
    // -1 asks for a new name even though the file has one; the title "Save File As..." tells it
    // from the plain save with 0.
    EXPECT_EQ(File_IO::Save_Trace_File(-1), 2);

    ASSERT_EQ(ui_.fileRequests().size(), 1);
    EXPECT_EQ(ui_.fileRequests().first().title, QStringLiteral("Save File As..."));
    EXPECT_EQ(ui_.fileRequests().first().fileName, QStringLiteral("run1.dat"));
    EXPECT_EQ(ui_.fileRequests().first().initialDir, dir_.path() + u'/');
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(window->windowTitle(), file);
    EXPECT_EQ(window->state().Modified, -1);
    EXPECT_EQ(lastFolder(), dir_.path() + u'/');
}

TEST_F(SaveAndSaveAs, SaveAsWritesTheChosenFileAndTakesItsName)
{
    ChartFixtureWindow* window = openedWindow(QStringLiteral("run1.dat"), 1);
    const QString target = path(QStringLiteral("copy.dat"));
    ui_.queueFiles({target});
    chooseSaveAs();

    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(window->windowTitle(), target);
    // The header's name is compared trimmed, so blanks around it do not matter.
    EXPECT_EQ(window->headers[0].FileName.trimmed(), target);
    EXPECT_EQ(window->state().Modified, 0);
}

TEST_F(SaveAndSaveAs, LongSaveMessagesOnlyAboveFiveTraces)
{
    // The two sides of the limit: 5 traces save silently, 6 show one message before the save and
    // one after it.
    for (int traces : {5, 6}) {
        ChartFixtureWindow* window = newWindow(traces);
        const QString target = path(QStringLiteral("t%1.dat").arg(traces));
        ui_.queueFiles({target});
        const qsizetype shown = ui_.messages().size();
        EXPECT_EQ(File_IO::Save_Trace_File(0), 1);
        // Keeps only this pass's messages, since the list also holds those of earlier passes.
        const QList<ui::ShownMessage> messages = ui_.messages().mid(shown);
        if (traces == 5) {
            EXPECT_TRUE(messages.isEmpty());
        } else {
            ASSERT_EQ(messages.size(), 2);
            EXPECT_EQ(messages[0].text,
                QStringLiteral(
                    " Saving process will take around 10 to 15 seconds to complete, press Ok to continue"));
            EXPECT_EQ(messages[0].icon, ui::vbInformation);
            EXPECT_EQ(messages[1].text, QStringLiteral(" Saving Completed!"));
        }
        EXPECT_GT(dattest::records(dattest::fileText(target)).size(), 1);
        window->close();
    }
}

TEST_F(SaveAndSaveAs, RejectedNameIsProposedAgainAsUntitled)
{
    newWindow(1, QStringLiteral("bad:name"));
    const QString target = path(QStringLiteral("Untitled.dat"));
    // The answers are used in the order queued: the first dialog fails on the name, the second
    // returns the target. The save therefore asks twice within one call and still returns 1.
    ui_.queueError(ui::cdlInvalidFileName);
    ui_.queueFiles({target});
    EXPECT_EQ(File_IO::Save_Trace_File(-1), 1);

    ASSERT_EQ(ui_.fileRequests().size(), 2);
    EXPECT_EQ(ui_.fileRequests()[0].fileName, QStringLiteral("bad:name"));
    EXPECT_EQ(ui_.fileRequests()[1].fileName, QStringLiteral("Untitled"));
    EXPECT_TRUE(QFile::exists(target));
}

TEST_F(SaveAndSaveAs, VersionWarningComesFirstWhenUseLatestverIsZero)
{
    settings::SaveSetting(keys::AppTitle, keys::Settings, keys::UseLatestver, QStringLiteral("0"));
    newWindow(1);
    bool warningFirst = false;
    // Has to be set up before chooseSave, which does not return while the modal warning is open.
    // An empty request list at that moment proves that the warning came before the file dialog.
    whenIdle([this, &warningFirst] {
        auto* warning = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        warningFirst = warning && ui_.fileRequests().isEmpty();
        if (warning)
            warning->accept();
    });
    // Ends the file dialog that follows once the warning is accepted.
    ui_.queueCancel();
    chooseSave();

    EXPECT_TRUE(warningFirst);
    EXPECT_EQ(ui_.fileRequests().size(), 1);
}

TEST_F(SaveAndSaveAs, RssiOverlayIsReportedAndTheWindowStaysModified)
{
    // Mode 59 on the overlay makes the save fail with 4: the message names the target, no file is
    // left, and title and Modified stay as they were.
    ChartFixtureWindow* window = newWindow(2, {}, 59);
    const QString target = path(QStringLiteral("rssi.dat"));
    ui_.queueFiles({target});
    EXPECT_EQ(File_IO::Save_Trace_File(0), 4);

    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages().first().text, QStringLiteral("Error saving file: ") + target);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(window->state().Modified, -1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Untitled"));
}

TEST_F(SaveAndSaveAs, PowerMeterTraceTakesTheDialogsNameAsDesignator)
{
    // No window is needed here: Save_Dialog reads and changes the first public header itself.
    Public_Trace_Header[0].MeasMode = 64;
    const QString target = path(QStringLiteral("pm.dat"));
    QString chosen;
    QString title;
    ui_.queueFiles({target});
    // -1 means a file was chosen. The designator becomes the full path, while title gets the bare
    // file name.
    EXPECT_EQ(File_IO::Save_Dialog(QStringLiteral("PM 1"), chosen, title, File_IO::DatSaveFilter, {}), -1);
    EXPECT_EQ(Public_Trace_Header[0].Designator, target);
    EXPECT_EQ(title, QStringLiteral("pm.dat"));

    // A cancel returns 0, yet the proposed name still becomes the designator. chosen and title,
    // filled by the first call, come back empty.
    ui_.queueCancel();
    EXPECT_EQ(File_IO::Save_Dialog(QStringLiteral("PM 2"), chosen, title, File_IO::DatSaveFilter, {}), 0);
    EXPECT_EQ(Public_Trace_Header[0].Designator, QStringLiteral("PM 2"));
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(title.isEmpty());
}

TEST_F(SaveAndSaveAs, NoWindowSavesNothing)
{
    EXPECT_EQ(File_IO::Save_Trace_File(0), 0);
    EXPECT_TRUE(ui_.fileRequests().isEmpty());
}

class ExportCommand : public SaveAndSaveAs
{
protected:
    void chooseExport(QAction* item)
    {
        // The export items sit in a submenu of File, so both menus are passed on the way to the
        // item.
        choose(*main_, {main_->menus().mnuFile, main_->menus().mnuFileExport}, item);
    }
};

TEST_F(ExportCommand, ProposesTheNameFromFileNameOrDesignator)
{
    struct Case
    {
        QString fileName;
        QString designator;
        QString proposed;
        QString folder;
    };
    // The cases depend on their order. The first has a file name, so its folder "/d/" replaces
    // "/last/" as the remembered one, even though the dialog is cancelled. The other two have no
    // file name and start in the "/d/" left by the first.
    settings::SaveSetting(keys::AppTitle, keys::Settings, keys::LastOpenFileDir, QStringLiteral("/last/"));
    const Case cases[] = {
        {QStringLiteral("/d/run1.dat"), QStringLiteral("Ant 3"), QStringLiteral("run1"),
            QStringLiteral("/d/")},
        {QString(), QStringLiteral("Ant 3"), QStringLiteral("Ant 3"), QStringLiteral("/d/")},
        {QString(), QString(), QStringLiteral("Untitled"), QStringLiteral("/d/")},
    };
    for (const Case& c : cases) {
        ChartFixtureWindow* window = newWindow(1, c.designator);
        window->headers[0].FileName = c.fileName;
        ui_.queueCancel();
        chooseExport(main_->menus().mnuFileExportMetafile);
        ASSERT_FALSE(ui_.fileRequests().isEmpty());
        EXPECT_EQ(ui_.fileRequests().last().fileName, c.proposed);
        EXPECT_EQ(
            ui_.fileRequests().last().initialDir, c.fileName.isEmpty() ? QStringLiteral("/d/") : c.folder);
        EXPECT_EQ(lastFolder(), c.folder);
        // A cancelled dialog must not reach the window, whose format stays 0.
        EXPECT_EQ(window->exportFormat, 0);
        window->close();
    }
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(ExportCommand, WindowReceivesTheFormatAndTheChosenPath)
{
    struct Case
    {
        QAction* item;
        qint16 format;
        QString filter;
        QString extension; // added to the name typed without one
    };
    const Case cases[] = {
        {main_->menus().mnuFileExportMetafile, 1,
            QStringLiteral("All Files (*.*)|*.*|SVG Pictures (*.svg)|*.svg"), QStringLiteral(".svg")},
        {main_->menus().mnuFileExportSpreadsheet, 2,
            QStringLiteral("All Files (*.*)|*.*|text files(*.txt)|*.txt"), QString()},
    };
    ChartFixtureWindow* window = newWindow(1);
    window->headers[0].FileName = path(QStringLiteral("run1.dat"));
    for (const Case& c : cases) {
        const QString target = path(QStringLiteral("out%1").arg(c.format));
        ui_.queueFiles({target});
        chooseExport(c.item);
        EXPECT_EQ(ui_.fileRequests().last().filter, c.filter);
        EXPECT_EQ(window->exportFormat, c.format);
        // Both targets are typed without an extension: "out1" reaches the window as "out1.svg",
        // "out2" unchanged.
        EXPECT_EQ(window->exportPath, target + c.extension);
    }
}

} // namespace
