/*
 * Runs each menu command that brings up a file dialog and checks what the dialog was given. A row
 * of the table names the window to have active, the command, and the expected caption, folder,
 * filter and filter index. The test opens that window, runs the command inside dialogsOf, which
 * hands back the dialogs shown, and compares the one it got with the row. The folder can't be
 * written into the row as text, so the row holds a DialogStart that folderOf resolves after the
 * command has run.
 */
#include "../shell/ShellFixture.h"
#include "ProgramDialogsFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

#include <App_Main.h>
#include <CurrentPrinter.h>
#include <frmDbSelect.h>
#include <frmPowerMeter.h>
#include <frmPrintDial.h>

namespace {

// Filters are pairs of description and pattern joined by bars, and the rows' filterIndex counts
// pairs from 1. Index 2 on this text is the "All TLRA Files" pair, with its long pattern list.
const QString AllTraceFiles = QStringLiteral(
    "All Files (*.*)|*.*|"
    "All TLRA Files(*.dat,*.pm,*.pmet,*.pmon,*.hipm,*.cdma,*.gsm,*.cs,*.et1,*.spg,*.rssi,*.ss, *.evdo)|"
    "*.dat;*.pm;*.pmet;*.pmon;*.hipm;*.cdma;*.gsm;*.cs;*.et1;*.spg;*.rssi;*.ss;*.gpst;*.evdo;*.iden|"
    "Data Files(*.dat)|*.dat|Power Meter Files Old EXT (*.pm)|*.pm|Power Meter Files New EXT (*.pmet)|*.pmet|"
    "Power Monitor Files (*.pmon)|*.pmon|High Accuracy Power Meter Files (*.hipm)|*.hipm|GSM Files "
    "(*.gsm)|*.gsm|"
    "CDMA files (*.cdma)|*.cdma|EvDO files (*.evdo)|*.evdo|E1/T1 Files (*.ET1)|*.et1|"
    "ChannelScanner Files (*.CS)|*.cs|Spectro Files (*.SPG)|*.spg|RSSI Files (*.RSSI)|*.rssi|"
    "SignalScanner Files (*.SS)|*.ss|GPS Tester Files (*.GPST)|*.gpst|iDEN Files (*.iDEN)|*.iDEN");
// With index 2 this preselects "Data Files(*.dat)", as "All Files" takes place 1.
const QString DatFiles = QStringLiteral(
    "All Files (*.*)|*.*|Data Files(*.dat)|*.dat|Power Meter Files Old EXT (*.pm)|*.pm|"
    "Power Meter Files New EXT (*.pmet)|*.pmet|Power Monitor Files (*.pmon)|*.pmon|"
    "High Accuracy Power Meter Files (*.hipm)|*.hipm|GSM Files (*.gsm)|*.gsm|CDMA files (*.cdma)|*.cdma|"
    "E1/T1 Files (*.ET1)|*.et1|ChannelScanner Files (*.CS)|*.cs|Spectro Files (*.SPG)|*.spg|"
    "RSSI Files (*.RSSI)|*.rssi|SignalScanner Files (*.SS)|*.ss|GPS Tester Files (*.GPST)|*.gpst|");
const QString SvgPictures = QStringLiteral("All Files (*.*)|*.*|SVG Pictures (*.svg)|*.svg");
const QString TextFiles = QStringLiteral("All Files (*.*)|*.*|text files(*.txt)|*.txt");
const QString GsmTraceFiles = QStringLiteral("All Files (*.*)|*.*|GSM Trace Files (*.gsm)|*.gsm");
// The specific pair stands first here, unlike in the filters above, so the database rows expect
// index 1 where the others expect 2.
const QString DatabaseFiles = QStringLiteral("Data Base Files (*.MDB)|*.MDB|All Files (*.*)|*.*");
// The only pair has index 1, which shows that the count doesn't start at 0.
const QString PdfFiles = QStringLiteral("PDF Files (*.pdf)|*.pdf");

// The window active when the command runs.
enum class ActiveWindow
{
    MainOnly,
    Graph,
    Control,
    PowerMeter,
    InstrumentReady,
    DatabaseServer
};

// Where the dialog opens: the program's folder (the default of its remembered folders), the
// folder its last use left it in (it is given none), or the folder of the printer's output file.
enum class DialogStart
{
    ProgramFolder,
    WhereItWasLeft,
    PrinterOutputFolder
};

// The database selection's entry chosen, then OK: entry 0 opens a database, entry 1 creates one.
void chooseDatabaseEntry(int entry)
{
    frmDbSelect* select = Database::Database_Select();
    ASSERT_NE(select, nullptr);
    // Both entries must be there before one is picked: with fewer than two items, item(1) would be
    // null. A failed wait leaves this helper only, and the row then fails on the number of dialogs
    // shown if none came.
    ASSERT_TRUE(
        testsupport::waitFor([select] { return select->isVisible() && select->lstDatabases->count() > 1; }));
    QListWidgetItem* item = select->lstDatabases->item(entry);
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the list itself.
    storedui::mouseClickAt(
        select->lstDatabases->viewport(), select->lstDatabases->visualItemRect(item).center());
    select->cmdOK->click();
    select->cmdCancel->click();
}

// One row of the table. The command runs with the window already active, and the last four fields
// say what its dialog must look like.
struct DialogCase
{
    // Also the test's name suffix and part of the picture's file name, so it has to be unique and
    // made of letters, digits or underscores, as GoogleTest demands.
    const char* name;
    ActiveWindow window;
    std::function<void(frmMain&)> command;
    QString caption;
    DialogStart start;
    QString filter;
    // Counted from 1; the directory dialog, which has an empty filter, expects 0.
    int filterIndex;
};

// GoogleTest finds this overload by the argument's type and prints the row's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const DialogCase& c, std::ostream* os)
{
    *os << c.name;
}

class ProgramDialogs : public ProgramDialogsTest, public testing::WithParamInterface<DialogCase>
{
protected:
    // The openers may fail with a fatal assertion, which leaves just the function it is in. The
    // test therefore wraps this call in ASSERT_NO_FATAL_FAILURE, so that no command runs without
    // its window.
    void open(ActiveWindow window)
    {
        switch (window) {
        case ActiveWindow::MainOnly:
            return;
        case ActiveWindow::Graph:
            return openGraphWindow();
        case ActiveWindow::Control:
            return openControlWindow();
        case ActiveWindow::PowerMeter:
            return openPowerMeterWindow();
        case ActiveWindow::InstrumentReady:
            return readyToCapture();
        case ActiveWindow::DatabaseServer:
            return startDatabaseServer();
        }
    }

    static QString folderOf(DialogStart start, const testsupport::ShownFileDialog& shown)
    {
        switch (start) {
        case DialogStart::ProgramFolder:
            return App_Main::ProgramFolder();
        case DialogStart::WhereItWasLeft:
            return shown.leftIn;
        // A printer output file of /tmp/out/plot.pdf gives /tmp/out. With no output file set, the
        // expectation falls back to the folder recorded with the dialog.
        case DialogStart::PrinterOutputFolder: {
            const QString file = ui::currentPrinter().outputFile();
            return file.isEmpty() ? shown.leftIn : QFileInfo(file).absolutePath();
        }
        }
        // No enumerator gets here; it gives the function a value on the path after the switch.
        return {};
    }
};

using DialogCaptionTable = ProgramDialogs;

TEST_P(DialogCaptionTable, TheCommandShowsItsDialogAsTheProgramSetsIt)
{
    const DialogCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(c.window));
    // The command has to run inside dialogsOf for its dialog to be recorded. Exactly one is
    // demanded, since first() below needs an entry and a second dialog would be a fault of the
    // command.
    const QList<testsupport::ShownFileDialog> shown = dialogsOf([this, &c] { c.command(*main); });
    ASSERT_EQ(shown.size(), 1) << c.name;
    // Saved before the comparison, so a row that fails still leaves its picture, such as
    // program-dialog-FileOpen.png.
    shown.first().picture.save(
        QDir(testsupport::artifactsDir())
            .filePath(
                QStringLiteral("%1-dialog-%2.png").arg(QStringLiteral("program"), QLatin1String(c.name))));
    const QString folder = folderOf(c.start, shown.first());
    // An empty list means that nothing differs; otherwise the failure message lists the
    // differences.
    EXPECT_EQ(
        testsupport::differences(shown.first(), {c.caption, folder, c.filter, c.filterIndex}), QStringList());
}

void chooseFileItem(frmMain& main, QAction* item)
{
    choose(main, {main.menus().mnuFile}, item);
}

void chooseExportItem(frmMain& main, QAction* item)
{
    // The menus are given from the outside in: Export is opened from within File.
    choose(main, {main.menus().mnuFile, main.menus().mnuFileExport}, item);
}

INSTANTIATE_TEST_SUITE_P(MainProgram, DialogCaptionTable,
    testing::Values(DialogCase {"FileOpen", ActiveWindow::MainOnly,
                        [](frmMain& main) { chooseFileItem(main, main.menus().mnuFileOpen); },
                        QStringLiteral("Open File"), DialogStart::ProgramFolder, AllTraceFiles, 2},
        DialogCase {"GraphSave", ActiveWindow::Graph,
            [](frmMain& main) { chooseFileItem(main, main.menus().mnuFileSave); },
            QStringLiteral("Save File"), DialogStart::ProgramFolder, DatFiles, 2},
        DialogCase {"GraphSaveAs", ActiveWindow::Graph,
            [](frmMain& main) { chooseFileItem(main, main.menus().mnuFileSaveAs); },
            QStringLiteral("Save File As..."), DialogStart::ProgramFolder, DatFiles, 2},
        DialogCase {"GraphExportPicture", ActiveWindow::Graph,
            [](frmMain& main) { chooseExportItem(main, main.menus().mnuFileExportMetafile); },
            QStringLiteral("Save As"), DialogStart::ProgramFolder, SvgPictures, 2},
        DialogCase {"GraphExportText", ActiveWindow::Graph,
            [](frmMain& main) { chooseExportItem(main, main.menus().mnuFileExportSpreadsheet); },
            QStringLiteral("Save As"), DialogStart::ProgramFolder, TextFiles, 2},
        DialogCase {"TraceViewSaveAs", ActiveWindow::Control,
            [](frmMain& main) { chooseFileItem(main, main.menus().mnuFileSaveAs); },
            QStringLiteral("Save Current Trace"), DialogStart::WhereItWasLeft, GsmTraceFiles, 2},
        DialogCase {"PowerMeterSave", ActiveWindow::PowerMeter,
            [](frmMain&) { ::PowerMeterWindow().mnuSavu->trigger(); }, QStringLiteral("Save As"),
            DialogStart::ProgramFolder, DatFiles, 2},
        DialogCase {"CaptureToDatFilesFolder", ActiveWindow::InstrumentReady,
            [](frmMain& main) { choose(main, {main.menus().mnuCapture}, main.menus().mnuCapturedatfiles); },
            QStringLiteral("Find Directory"), DialogStart::WhereItWasLeft, QString(), 0},
        DialogCase {"DatabaseOpen", ActiveWindow::DatabaseServer,
            [](frmMain& main) {
                // The menu item brings up the selection window and returns, so the entry can be
                // chosen in a second step.
                chooseFileItem(main, main.menus().mnuDatabase);
                chooseDatabaseEntry(0);
            },
            QStringLiteral("Open Database"), DialogStart::ProgramFolder, DatabaseFiles, 1},
        DialogCase {"DatabaseCreate", ActiveWindow::DatabaseServer,
            [](frmMain& main) {
                chooseFileItem(main, main.menus().mnuDatabase);
                chooseDatabaseEntry(1);
            },
            QStringLiteral("Create Database"), DialogStart::WhereItWasLeft, DatabaseFiles, 1},
        DialogCase {"PrintToFile", ActiveWindow::Graph,
            [](frmMain& main) {
                // The first function stays inside the print dialog until that closes, so the
                // second one presses its OK meanwhile; the file dialog follows from that OK.
                whileModalShown<frmPrintDial>([&main] { chooseFileItem(main, main.menus().mnuFilePrint); },
                    [](frmPrintDial& dialog) { dialog.PnCmOK->click(); });
            },
            QStringLiteral("Save As"), DialogStart::PrinterOutputFolder, PdfFiles, 1}),
    [](const testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

} // namespace
