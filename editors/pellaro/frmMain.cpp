/*
 * Drives the editor's main window: its menus and toolbar act on document windows kept in numbered
 * slots, on table files and on the unit at the serial port. openSlot creates or reuses a document
 * window and ties its signals to the slot's Modified and Free state, while most commands find
 * their target through activeDocument. A window's title doubles as its file path, so saving,
 * closing and reporting choose their course from the caption. Transfers run through guard_, which
 * refuses overlapping ones and keeps the windows involved from closing. The constructor reads the
 * stored settings, start() then shows the window, and closeEvent writes the settings back once no
 * document is left open.
 */
#include "frmMain.h"

#include "SignalFile.h"
#include "TableMerge.h"
#include "frmDocument.h"
#include "frmUploadOptns.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <ChildWindowLayout.h>
#include <CurrentPrinter.h>
#include <FileDialog.h>
#include <FileSizeLimit.h>
#include <FrameClosing.h>
#include <FrameGlyphs.h>
#include <FramedWindows.h>
#include <Launcher.h>
#include <ListKind.h>
#include <MessageBox.h>
#include <Placement.h>
#include <ProgramIdentity.h>
#include <SerialComm.h>
#include <SettingsRefusal.h>
#include <SettingsStore.h>
#include <ToolWindow.h>
#include <ToolbarImageList.h>
#include <Twips.h>
#include <WaitCursor.h>
#include <WriteOccasion.h>
#include <frmAbout.h>
#include <frmInProgress.h>

namespace pellaro {

namespace mainwindow {

const QString Settings = QStringLiteral("Settings");
// Captions and patterns alternate between the bars, so the *.sig pair is the second one; the
// dialogs preselect it with a filterIndex of 2, which counts from 1. Adding a pair in front would
// shift that choice.
const QString TableFilter = QStringLiteral("All Files (*.*)|*.*|Signal Standard Files(*.sig)|*.sig");
const QString ReportFilter = QStringLiteral("All Files (*.*)|*.*|Report Files(*.htm)|*.htm");
const QString DefaultTable = QStringLiteral("Sorvanic.dgc");
// 200 records with long names make under 100 KB.
constexpr qint64 MostTableBytes = files::BytesPerMegabyte;
const QString HelpFile = QStringLiteral("pellaro.hlp");
// Document sizes are in twips, 1440 to the inch: 9500 by 5600 is about 633 by 373 pixels at 96
// dots per inch.
constexpr int DocumentWidth = 9500;
constexpr int DocumentHeight = 5600;
constexpr int DocumentMinimumWidth = 5200;
constexpr int DocumentMinimumHeight = 2800;
constexpr int LayoutPeriodMs = 200;

// Opening, saving and the File menu all reach the list through this one function, so they share
// the same title and section.
recentfiles::Store recentFiles()
{
    return {frmMain::Title, QStringLiteral("Recent Files")};
}

QString setting(const QString& key, const QString& fallback)
{
    return settings::GetSetting(frmMain::Title, Settings, key, fallback);
}

// The text is read as a real number and rounded, so "7.6" gives 8; empty text or text that is no
// number gives the fallback.
int numberSetting(const QString& key, int fallback)
{
    bool number = false;
    const double value = setting(key, QString::number(fallback)).trimmed().toDouble(&number);
    return number ? qRound(value) : fallback;
}

void saveSetting(const QString& key, int value)
{
    settings::SaveSetting(frmMain::Title, Settings, key, QString::number(value));
}

// Ctrl+W is New Signal Standard: a document window's Close keeps Ctrl+F4 alone, which Qt would
// otherwise give both keys and so leave the command without its shortcut.
void closeWithCtrlF4(QMdiSubWindow& child)
{
    const QKeySequence newStandard(Qt::CTRL | Qt::Key_W);
    for (QAction* action : child.systemMenu()->actions()) {
        // Close is found by its key rather than its caption, which Qt may translate. setShortcut
        // replaces the whole list of keys, so Ctrl+F4 is the one left.
        if (action->shortcuts().contains(newStandard))
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    }
}

// A prefix test, so it holds for "Untitled 2" as well as for the "Untitled(Query)" captions
// Download gives. Such a caption is no path, and saving has to ask for a name.
bool isUntitled(const QString& caption)
{
    return caption.startsWith(QStringLiteral("Untitled"));
}

// The mark sits inside the caption itself, so a caption that carries it cannot serve as the path
// to save to.
bool isReadOnly(const QString& caption)
{
    return caption.contains(QStringLiteral("(Read-Only)"), Qt::CaseInsensitive);
}

} // namespace mainwindow
const QString frmMain::Title = QStringLiteral("Pellaro");

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
    , area_(new QMdiArea)
    , ResizeTimer_(new QTimer(this))
    , link_(Comm_Port_, Baud_Rate_)
    , guard_(Title)
{
    setWindowTitle(Title);
    // The menus come first although the toolbar and the warnings pane do not exist yet; the View
    // entries therefore look their widgets up when used.
    buildMenus();
    buildToolbar();
    buildWarningsPane();
    buildStatusBar();
    restorePlacement();
    Comm_Port_ = qint16(mainwindow::numberSetting(QStringLiteral("CommPort"), 1));
    // The speed stays text because the Baud Rate items are compared with it as text.
    Baud_Rate_ = mainwindow::setting(QStringLiteral("BaudRate"), QStringLiteral("9600"));
    // Starting the timer again while it is pending begins the 200 ms anew, so a burst of starts
    // ends in a single layout of the warnings.
    ResizeTimer_->setSingleShot(true);
    ResizeTimer_->setInterval(mainwindow::LayoutPeriodMs);
    connect(ResizeTimer_, &QTimer::timeout, this, &frmMain::layOutWarnings);
    // Qt also sends this signal with a null window when no child is active; the pane is then left
    // as it is.
    connect(area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* window) {
        if (auto* document = window ? qobject_cast<frmDocument*>(window->widget()) : nullptr)
            document->activated();
    });
}

frmMain::~frmMain() = default;

void frmMain::start()
{
    ui::SetProgramIdentity(Title, QStringLiteral("pellaro"));
    ui::KeepWindowsOnScreen();
    ui::TellWhenSettingsAreRefused(Title, Title);
    ui::TellWhenSettingsAreNotWritten();
    // The window is shown and placed before its first document, which takes its place in it.
    show();
    // From here on relative names resolve against the program's own directory, not the one it was
    // started from.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    openSlot(slots_.Free_Document_Slot(true), QStringLiteral("Untitled 1"));
    Show_Recent_Files();
}

// With no child active, the last one in the area's list stands in, so a command still has a
// target. The result is null when the area is empty, and callers must test for it.
frmDocument* frmMain::activeDocument() const
{
    QMdiSubWindow* active = area_->activeSubWindow();
    if (!active && !area_->subWindowList().isEmpty())
        active = area_->subWindowList().constLast();
    return active ? qobject_cast<frmDocument*>(active->widget()) : nullptr;
}

// Gives the slot's window the caption and a clear Modified flag, building the window when the slot
// is empty. Callers fill the table afterwards.
frmDocument* frmMain::openSlot(int slot, const QString& caption)
{
    // The cast relies on the slots holding frmDocument objects, as stored below.
    auto* document = static_cast<frmDocument*>(slots_.document(slot));
    if (!document) {
        document = new frmDocument(*this);
        // The handlers below ask the document for its slot when they run, so the number must be
        // set before any signal can arrive.
        document->setSlot(slot);
        slots_.setDocument(slot, document);
        connect(document, &frmDocument::edited, this,
            [this, document] { slots_.state(document->slot()).Modified = true; });
        // The answer travels back through the reference: false from allowClose keeps the window
        // open.
        connect(document, &frmDocument::closeRequested, this,
            [this, document](bool& allow) { allow = allowClose(*document); });
        // Emptying the slot's pointer makes the next openSlot on this slot build a new window
        // instead of touching the closed one. The pane is cleared too, since its warnings belonged
        // to this document.
        connect(document, &frmDocument::closing, this, [this, document] {
            slots_.state(document->slot()).Free = true;
            slots_.setDocument(document->slot(), nullptr);
            Warnings(QString(), -1);
        });
        document->setWindowTitle(caption);
        slots_.state(slot).Modified = false;
        // The designed size is the whole window's, frame and title bar included; grids wider than
        // their place scroll.
        QMdiSubWindow* child = childlayout::openFramedChild(area_, document,
            ui::twipsSize(mainwindow::DocumentWidth, mainwindow::DocumentHeight),
            ui::twipsSize(mainwindow::DocumentMinimumWidth, mainwindow::DocumentMinimumHeight));
        mainwindow::closeWithCtrlF4(*child);
        return document;
    }
    // For a reused window just the title and the flag are reset here; the old rows stay until the
    // caller loads or downloads over them.
    document->setWindowTitle(caption);
    slots_.state(slot).Modified = false;
    document->show();
    // The document's parent is its child window in the area. Activating it makes activeDocument
    // return this document, which Merge_Tables depends on.
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(document->parentWidget()));
    return document;
}

void frmMain::New_Document()
{
    // start() has already used "Untitled 1", so a count of 0 goes straight to 2, and the next call
    // gives 3.
    Untitled_Count_ = qint16(Untitled_Count_ == 0 ? 2 : Untitled_Count_ + 1);
    openSlot(slots_.Free_Document_Slot(true), QStringLiteral("Untitled %1").arg(Untitled_Count_));
}

void frmMain::Open_Dialog()
{
    ui::FileDialogRequest request;
    request.filter = mainwindow::TableFilter;
    request.filterIndex = 2;
    request.flags = ui::cdlOFNHideReadOnly | ui::cdlOFNExplorer | ui::cdlOFNLongNames;
    const ui::FileDialogResult chosen = ui::ShowOpen(request);
    if (chosen.cancelled || chosen.files.isEmpty() || chosen.files.first().isEmpty())
        return;
    Open_List_File(chosen.files.first());
    // Also a name that did not open: the list records what was asked for.
    Update_Recent_Files(chosen.files.first());
}

// The checks for readability, size and a running transfer all come before openSlot, because
// openSlot retitles a reused window at once; a file refused here leaves the windows as they were.
void frmMain::Open_List_File(const QString& path)
{
    QFile test(path);
    if (!test.open(QIODevice::ReadOnly)) {
        ui::MsgBox(QStringLiteral("Can't open file: ") + path);
        return;
    }
    test.close();
    if (editorframe::refuseTooLarge(path, mainwindow::MostTableBytes))
        return;
    // The slot found may already hold a window, which would be loaded over, so the guard is asked
    // about that window first.
    const int slot = slots_.Free_Document_Slot(false);
    // The running transfer keeps the window it works on.
    if (guard_.refuseClosing(slots_.document(slot)))
        return;
    const WaitCursor busy;
    frmDocument* document = openSlot(slot, path);
    // A failed load takes its window away, also one that was reused. openSlot has cleared
    // Modified, so the close need not ask about saving.
    if (!document->LoadSigStandards(path))
        document->parentWidget()->close();
}

// Returns an empty string when the user cancels, which callers take as "do nothing". Exactly
// ".sig" selects the table filter; any other kind gets the report filter.
QString frmMain::SaveAs_Dialog(const QString& name, const QString& kind)
{
    ui::FileDialogRequest request;
    request.fileName = name;
    request.filter = kind == QStringLiteral(".sig") ? mainwindow::TableFilter : mainwindow::ReportFilter;
    request.filterIndex = 2;
    request.flags
        = ui::cdlOFNOverwritePrompt | ui::cdlOFNHideReadOnly | ui::cdlOFNExplorer | ui::cdlOFNLongNames;
    const ui::FileDialogResult chosen = ui::ShowSave(request);
    return chosen.cancelled || chosen.files.isEmpty() ? QString() : chosen.files.first();
}

// The entries are looked up by index in recentEntries_, which buildMenus fills, so the menus must
// be built before this is called.
void frmMain::Update_Recent_Files(const QString& path)
{
    recentfiles::update(
        mainwindow::recentFiles(), [this](int entry) { return recentEntries_[entry]; }, path);
}

void frmMain::Show_Recent_Files()
{
    recentfiles::show(mainwindow::recentFiles(), [this](int entry) { return recentEntries_[entry]; });
}

// Takes the active window alone, without activeDocument's fallback, so nothing is closed that the
// user has not selected. allowClose can still refuse.
void frmMain::fileClose()
{
    if (QMdiSubWindow* active = area_->activeSubWindow(); active && slots_.Any_Document_Open())
        active->close();
}

// A failed save sets Modified even on a table that was unchanged, so closing the window will ask
// about it.
bool frmMain::saveDocument(frmDocument& document, const QString& path)
{
    const bool saved = document.SaveSignalStandards(path);
    slots_.state(document.slot()).Modified = !saved;
    return saved;
}

void frmMain::fileSave()
{
    frmDocument* document = activeDocument();
    if (!document || !slots_.Any_Document_Open())
        return;
    const QString caption = document->windowTitle();
    // "Untitled 2" or a read-only caption leads to the dialog with no name proposed; any other
    // caption is taken as the path and written without asking.
    const QString path = mainwindow::isReadOnly(caption) || mainwindow::isUntitled(caption)
        ? SaveAs_Dialog(QString(), QStringLiteral(".sig"))
        : caption;
    if (!path.isEmpty())
        saveDocument(*document, path);
}

void frmMain::fileSaveAs()
{
    frmDocument* document = activeDocument();
    if (!document || !slots_.Any_Document_Open())
        return;
    const QString caption = document->windowTitle();
    // An untitled table is offered "Untitled.sig", a read-only one an empty name so that its own
    // file is not suggested, and any other table its present path.
    const QString proposed = mainwindow::isUntitled(caption) ? QStringLiteral("Untitled.sig")
        : mainwindow::isReadOnly(caption)                    ? QString()
                                                             : caption;
    const QString path = SaveAs_Dialog(proposed, QStringLiteral(".sig"));
    if (path.isEmpty())
        return;
    saveDocument(*document, path);
    // The result of the save is not consulted: as after Open, the list records the name that was
    // asked for.
    Update_Recent_Files(path);
}

void frmMain::loadDefaultTable()
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(mainwindow::DefaultTable);
    // Checked beforehand so that a missing default table is passed over quietly, without the
    // "Can't open file" box.
    if (QFileInfo::exists(path))
        Open_List_File(path);
}

// Answers a document's request to close; true lets it go. The guard comes before the Modified
// test, so a window taking part in a transfer stays open even when it has no changes.
bool frmMain::allowClose(frmDocument& document)
{
    if (guard_.refuseClosing(&document))
        return false;
    if (!slots_.state(document.slot()).Modified)
        return true;
    const QString caption = document.windowTitle();
    const int answer = ui::MsgBox(QStringLiteral("The contents in [") + caption
            + QStringLiteral("] has changed.\r\nDo you want to save the changes?"),
        ui::vbYesNoCancel | ui::vbExclamation, windowTitle());
    if (answer == ui::vbCancel)
        return false;
    // Modified stays set after No; openSlot clears it when the slot is used again.
    if (answer == ui::vbNo)
        return true;
    // A file's own path is saved to directly, while the other two kinds ask for a name. Cancelling
    // that dialog gives an empty path, which counts as refusing the close.
    const QString path = mainwindow::isReadOnly(caption) ? SaveAs_Dialog(QString(), QStringLiteral(".sig"))
        : mainwindow::isUntitled(caption)
        ? SaveAs_Dialog(QStringLiteral("untitled.sig"), QStringLiteral(".sig"))
        : caption;
    // A refused or failed save keeps the window open with its changes.
    return !path.isEmpty() && saveDocument(document, path);
}

// Serves the commands that take no argument; cut and copy share CopyCut and its flag, so they call
// it themselves.
void frmMain::onDocument(void (frmDocument::*command)())
{
    if (frmDocument* document = activeDocument(); document && slots_.Any_Document_Open())
        (document->*command)();
}

void frmMain::editCut()
{
    if (frmDocument* document = activeDocument(); document && slots_.Any_Document_Open())
        document->CopyCut(true);
}

void frmMain::editCopy()
{
    if (frmDocument* document = activeDocument(); document && slots_.Any_Document_Open())
        document->CopyCut(false);
}

void frmMain::editPaste()
{
    onDocument(&frmDocument::Paste);
}

void frmMain::editNewStandard()
{
    onDocument(&frmDocument::InsertBlank);
}

void frmMain::showHelp(const ui::HelpRequest& request)
{
    ui::ShowHelp(QDir(QCoreApplication::applicationDirPath()).filePath(mainwindow::HelpFile), request);
}

void frmMain::fileReport()
{
    frmDocument* document = activeDocument();
    if (!document || !slots_.Any_Document_Open())
        return;
    const QString caption = document->windowTitle();
    // A caption with a dot is taken for a file name and lends its title to the report; "Untitled
    // 1" has none and gives "Untitled.htm".
    const QString name = caption.contains(u'.') ? signalfile::File_Title(caption) + QStringLiteral(".htm")
                                                : QStringLiteral("Untitled.htm");
    const QString path = SaveAs_Dialog(name, QStringLiteral(".htm"));
    // SigReport tells of its own failure, so nothing more is said here.
    if (path.isEmpty() || !document->SigReport(path))
        return;
    // The file URL needs an absolute path, and the same path tells the user where to look.
    const QString written = QFileInfo(path).absoluteFilePath();
    // Without a program to show it the report is still there: the user is told where.
    if (!launcher::current().openUrl(QUrl::fromLocalFile(written).toString()))
        ui::MsgBox(QStringLiteral("The report was written to ") + written
                + QStringLiteral(".\r\nNo program could be started to show it."),
            ui::vbInformation, QStringLiteral("Report"));
}

void frmMain::filePrint()
{
    frmDocument* document = activeDocument();
    if (!document || !slots_.Any_Document_Open())
        return;
    ui::CurrentPrinter& printer = ui::currentPrinter();
    // Without a printer of the system's the file printer stands in, and it needs a file to print to.
    if (printer.isFilePrinter() && printer.outputFile().isEmpty()) {
        ui::MsgBox(QStringLiteral("There is no printer to print on."), ui::vbExclamation,
            QStringLiteral("Printer Error"));
        return;
    }
    // The confirmation names the printer, since there is no dialog here to choose another.
    const int answer = ui::MsgBox(QStringLiteral("Print Signal Standard list to default printer?\r\n[")
            + printer.deviceName() + QStringLiteral("]"),
        ui::vbOKCancel, QStringLiteral("Print"));
    if (answer == ui::vbOK)
        document->PrintSigs();
}

void frmMain::fileProperties()
{
    if (frmDocument* document = activeDocument(); document && slots_.Any_Document_Open())
        ui::MsgBox(document->TableProperties(), ui::vbInformation, QStringLiteral("Table Properties"));
}

void frmMain::helpAbout()
{
    editorframe::frmAbout about(Title, this);
    ui::ExecBesideToolWindows(about);
}

void frmMain::fileExit()
{
    // As the close box: a running transfer is asked to stop through its progress window's hold.
    close();
}

// Needs no open document, unlike the upload, because Download finds or makes the window it fills.
void frmMain::toolsQuery()
{
    if (guard_.refuse())
        return;
    // True from run means the frame is to close now that the transfer has ended; close() then goes
    // through closeEvent as usual.
    if (guard_.run([this] { Download(); }))
        close();
}

void frmMain::toolsUpload()
{
    if (!activeDocument() || !slots_.Any_Document_Open() || guard_.refuse())
        return;
    if (guard_.run([this] { Upload(); }))
        close();
}

// Reads the unit's table into a window and returns that window after a complete transfer alone.
// Null covers an incompatible unit, an abort and a failure, and Upload stops on it.
frmDocument* frmMain::Download()
{
    if (!Check_Unit_Compatible(link_, Title))
        return nullptr;
    // Counted after the compatibility check, so a unit that is turned down uses up no number in
    // the captions.
    ++Query_Count_;
    const WaitCursor busy;
    // This may pick a window already open. During an append, Upload has put its source document
    // under the guard, and a slot holding that document is exchanged for another one below.
    int slot = slots_.Free_Document_Slot(false);
    // An append keeps the document it merges from, untouched or not.
    if (guard_.involves(slots_.document(slot)))
        slot = slots_.Free_Document_Slot(true);
    frmDocument* document
        = openSlot(slot, QStringLiteral("Untitled(Query) ") + QStringLiteral(" %1").arg(Query_Count_));
    // Involved before the transfer starts, so the window cannot be closed while Proc_Query is
    // writing into it.
    guard_.involve(*document);
    const TransferOutcome outcome = document->Proc_Query(true);
    // An aborted download keeps its window with whatever it holds; other outcomes short of
    // complete discard it.
    const bool kept = outcome == TransferOutcome::Complete || outcome == TransferOutcome::Aborted;
    // What came from the unit is in no file yet, so a kept table counts as changed and closing it
    // asks. A discarded one is cleared, so that its close below does not ask.
    slots_.state(slot).Modified = kept;
    if (!kept) {
        // Release must come before the close: allowClose refuses any window the guard still holds,
        // and the failed window would stay open.
        guard_.release(*document);
        document->parentWidget()->close();
        return nullptr;
    }
    // After an abort the window remains but null is returned, so a partly read table is never
    // merged and sent back to the unit.
    return outcome == TransferOutcome::Complete ? document : nullptr;
}

// Sends the active table, or with append first reads the unit's table into another window, merges
// the active table into it and sends the result. In that case the user's own window is left
// unmerged.
void frmMain::Upload()
{
    frmDocument* document = activeDocument();
    if (!document || !Check_Unit_Compatible(link_, Title))
        return;
    {
        // The dialog's answers are read from the three members passed to it, where -1 means yes.
        // The inner block destroys the dialog before the transfer begins.
        frmUploadOptns options(Abort_Flag_, Upload_Append_, Replace_Matching_, this);
        ui::ExecBesideToolWindows(options);
    }
    if (Abort_Flag_ == -1)
        return;
    // Must precede Download, which uses this mark to avoid reusing the document that is about to
    // be merged.
    guard_.involve(*document);
    if (Upload_Append_ == -1) {
        frmDocument* unit = Download();
        if (!unit)
            return;
        // Download's window is the active one at this point, so the merge lands in it and not in
        // the user's document.
        Merge_Tables(*document);
        document = unit;
    }
    document->Proc_Query(false);
}

// Created on first use and then kept, with the frame as its parent. The serial link gets the same
// object, so progress shows there without each transfer having to connect it.
frmInProgress& frmMain::InProgress()
{
    if (!InProgress_) {
        InProgress_ = new frmInProgress(Abort_Flag_, this, AbortStyle::editor(), BarStyle::signalStandards());
        link_.serial().setProgress(InProgress_);
    }
    return *InProgress_;
}

// Merges user_doc into the active document, which must already be the window holding the unit's
// table. Replace_Matching_ of -1 asks for matching records to be replaced.
void frmMain::Merge_Tables(frmDocument& user_doc)
{
    frmDocument* active = activeDocument();
    if (!active)
        return;
    const MergedTable merged = mergeTables(active->GetTable(), user_doc.GetTable(), Replace_Matching_ == -1);
    shared_.SS_Exchange = merged.exchange;
    if (merged.truncated)
        ui::MsgBox(QStringLiteral("There were too many records to merge tables.\r\nThe Merged table has been "
                                  "truncated at %1 records.")
                       .arg(SS_MAX_RECORDS),
            ui::vbInformation, QStringLiteral("Table Merge"));
    // Set after the box, so the user learns of a shortened table before it appears.
    active->SetTable(shared_.SS_Exchange);
}

QString frmMain::statusPanel(int panel) const
{
    // Panels are numbered from 1 for callers and from 0 in the array: panel 2 is panels_[1]. Just
    // 1 and 2 are valid, and nothing checks the number.
    return panels_[panel - 1]->text();
}

void frmMain::setStatusPanel(int panel, const QString& text)
{
    panels_[panel - 1]->setText(text);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    if (!editorframe::mayCloseFrame(guard_, *area_, InProgress(), Abort_Flag_)) {
        event->ignore();
        return;
    }
    // A document still open here has refused to close, so the frame stays as well. The settings
    // are written after this test, so a cancelled exit stores nothing.
    if (slots_.Any_Document_Open()) {
        event->ignore();
        return;
    }
    saveSettings();
    event->accept();
}

// Places are stored in twips. Without stored values the window starts a twentieth of the screen in
// from the left and top and covers 60 percent of each side: on a screen 1920 pixels wide at 96
// dots per inch, 28800 twips, the left is 1440 (96 pixels) and the width 17280 (1152 pixels).
void frmMain::restorePlacement()
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const int screenWidth = qRound(ui::pixelsToTwips(screen.width()));
    const int screenHeight = qRound(ui::pixelsToTwips(screen.height()));
    ui::placeOnScreen(*this,
        QRect(ui::twipsToPixels(mainwindow::numberSetting(QStringLiteral("MainLeft"), screenWidth / 20)),
            ui::twipsToPixels(mainwindow::numberSetting(QStringLiteral("MainTop"), screenHeight / 20)),
            ui::twipsToPixels(
                mainwindow::numberSetting(QStringLiteral("MainWidth"), qRound(screenWidth * 0.6))),
            ui::twipsToPixels(
                mainwindow::numberSetting(QStringLiteral("MainHeight"), qRound(screenHeight * 0.6)))));
    // Maximized after being placed, so that restoring the window has an ordinary size to return
    // to.
    if (mainwindow::numberSetting(QStringLiteral("MainState"), 0) == 2)
        setWindowState(Qt::WindowMaximized);
}

void frmMain::saveSettings()
{
    settings::WriteOccasion exit;
    // A minimized window has no useful place, so the previously stored one is kept; the port and
    // speed below are written regardless.
    if (!isMinimized()) {
        // For a maximized window the ordinary size is stored along with state 2, so the next run
        // can maximize it and still restore it to that size.
        const QRect placed = isMaximized() ? normalGeometry() : geometry();
        mainwindow::saveSetting(QStringLiteral("MainLeft"), qRound(ui::pixelsToTwips(pos().x())));
        mainwindow::saveSetting(QStringLiteral("MainTop"), qRound(ui::pixelsToTwips(pos().y())));
        mainwindow::saveSetting(QStringLiteral("MainWidth"), qRound(ui::pixelsToTwips(placed.width())));
        mainwindow::saveSetting(QStringLiteral("MainHeight"), qRound(ui::pixelsToTwips(placed.height())));
        mainwindow::saveSetting(QStringLiteral("MainState"), isMaximized() ? 2 : 0);
    }
    mainwindow::saveSetting(QStringLiteral("CommPort"), Comm_Port_);
    settings::SaveSetting(Title, mainwindow::Settings, QStringLiteral("BaudRate"), Baud_Rate_);
}

void frmMain::buildMenus()
{
    // The command may be a member function or a lambda, as the Help entries show. Leaving out the
    // shortcut gives an empty key sequence, which means no key.
    const auto add = [this](QMenu* menu, const char* name, const QString& caption, auto command,
                         const char* shortcut = nullptr) {
        return filemenu::addCommand(*menu, this, QLatin1String(name), caption, command,
            shortcut ? QKeySequence(QLatin1String(shortcut)) : QKeySequence());
    };
    const auto anyDocumentOpen = [this] { return slots_.Any_Document_Open(); };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    add(file, "mnuFileNew", QStringLiteral("&New"), &frmMain::New_Document, "Ctrl+N");
    add(file, "mnuFileOpen", QStringLiteral("&Open"), &frmMain::Open_Dialog, "Ctrl+O");
    QAction* close = add(file, "mnuFileClose", QStringLiteral("&Close"), &frmMain::fileClose);
    file->addSeparator();
    QAction* save = add(file, "mnuFileSave", QStringLiteral("&Save"), &frmMain::fileSave, "Ctrl+S");
    QAction* saveAs = add(file, "mnuFileSaveAs", QStringLiteral("Save &As..."), &frmMain::fileSaveAs);
    file->addSeparator();
    add(file, "mnuFileReport", QStringLiteral("&Report "), &frmMain::fileReport);
    add(file, "mnuFilePrint", QStringLiteral("&Print ..."), &frmMain::filePrint);
    file->addSeparator();
    add(file, "menuFileDefault", QStringLiteral("Load &Default Table"), &frmMain::loadDefaultTable);
    add(file, "mnuFileProperties", QStringLiteral("Table Propert&ies"), &frmMain::fileProperties);
    // The kept entries are what Show_Recent_Files later fills in. Choosing one opens its file and
    // then refreshes the entries.
    recentEntries_
        = filemenu::addRecentEntries(*file, *this, mainwindow::recentFiles(), [this](const QString& path) {
              Open_List_File(path);
              Show_Recent_Files();
          });
    file->addSeparator();
    add(file, "mnuFileExit", QStringLiteral("E&xit"), &frmMain::fileExit);
    // Just these three follow the open documents; Report, Print and Table Properties stay enabled
    // and test for a document when they run.
    filemenu::enableWhileDocumentOpen(*file, *this, {close, save, saveAs}, anyDocumentOpen);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* cut = add(edit, "mnuEditCut", QStringLiteral("Cu&t"), &frmMain::editCut, "Ctrl+X");
    QAction* copy = add(edit, "mnuEditCopy", QStringLiteral("&Copy"), &frmMain::editCopy, "Ctrl+C");
    QAction* paste = add(edit, "mnuEditPaste", QStringLiteral("&Paste"), &frmMain::editPaste, "Ctrl+V");
    edit->addSeparator();
    QAction* added = add(edit, "menuEditNewPellaro", QStringLiteral("&New Signal Standard"),
        &frmMain::editNewStandard, "Ctrl+W");
    filemenu::enableWhileDocumentOpen(*edit, *this, {cut, copy, paste, added}, anyDocumentOpen);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    // shown is a function returning the widget, not the widget itself, because the toolbar and the
    // warnings pane are built after this menu. The tick is set from real visibility each time the
    // menu opens, and a click reverses that visibility, so the two agree even if the widget was
    // hidden some other way.
    const auto toggle = [this, view](const char* name, const QString& caption, auto shown) {
        QAction* action = view->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        connect(
            view, &QMenu::aboutToShow, action, [action, shown] { action->setChecked(shown()->isVisible()); });
        connect(action, &QAction::triggered, this, [shown] { shown()->setVisible(!shown()->isVisible()); });
    };
    toggle(
        "mnuOptionToolbar", QStringLiteral("&Toolbar"), [this] { return static_cast<QWidget*>(toolbar_); });
    toggle("mnuOptionStatusBar", QStringLiteral("Status &Bar"),
        [this] { return static_cast<QWidget*>(statusBar()); });
    toggle("mnuViewWarnings", QStringLiteral("&Warnings"), [this] { return WarningHolder_; });

    buildOptionsMenu();
    buildToolsMenu();

    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    window->setObjectName(QStringLiteral("mnuWindow"));
    childlayout::addWindowMenuEntries(*window, area_);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    add(help, "mnuHelpContents", QStringLiteral("&Contents"),
        [this] { showHelp(ui::HelpRequest::contents()); });
    add(help, "mnuHelpSearch", QStringLiteral("&Search For Help On..."),
        [this] { showHelp(ui::HelpRequest::search(QString())); });
    help->addSeparator();
    add(help, "mnuHelpAbout", QStringLiteral("&About..."), &frmMain::helpAbout);
}

void frmMain::buildOptionsMenu()
{
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("menuOptions"));
    QMenu* ports = options->addMenu(QStringLiteral("COM Port"));
    ports->setObjectName(QStringLiteral("menuOptionsComPort"));
    std::array<QAction*, 6> comItems {};
    for (int n = 1; n <= 6; ++n) {
        // The item of COM 4 carries a trailing blank.
        QAction* item
            = ports->addAction(QStringLiteral("COM %1").arg(n) + (n == 4 ? QStringLiteral(" ") : QString()));
        item->setObjectName(QStringLiteral("menuOptionsCom(%1)").arg(n));
        item->setCheckable(true);
        // Tested once, while the menu is built: a port that appears later is not listed until the
        // program starts again.
        item->setVisible(editorframe::SerialComm::Port_Exists(qint16(n)));
        connect(item, &QAction::triggered, this, [this, n] { Comm_Port_ = qint16(n); });
        comItems[size_t(n - 1)] = item;
    }
    options->addSeparator()->setVisible(false);
    QMenu* bauds = options->addMenu(QStringLiteral("Baud Rate"));
    bauds->setObjectName(QStringLiteral("menuOptionsBaudRate"));
    // With this submenu hidden the speed cannot be picked from the menu, so the one read from the
    // settings stays in force.
    bauds->menuAction()->setVisible(false);
    const QStringList speeds {QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400"),
        QStringLiteral("57600"), QStringLiteral("115200")};
    std::array<QAction*, 5> baudItems {};
    for (int i = 0; i < speeds.size(); ++i) {
        QAction* item = bauds->addAction(speeds[i] + QStringLiteral(" bps"));
        item->setObjectName(QStringLiteral("menuOptionsBaud(%1)").arg(i));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, speed = speeds[i]] { Baud_Rate_ = speed; });
        baudItems[size_t(i)] = item;
    }
    // A click flips just the clicked item's own tick, so all ticks are recomputed on opening. A
    // stored port outside 1 to 6, or a speed not in the list, leaves its group without a tick.
    connect(options, &QMenu::aboutToShow, this, [this, comItems, baudItems, speeds] {
        for (int n = 1; n <= 6; ++n)
            comItems[size_t(n - 1)]->setChecked(n == Comm_Port_);
        for (int i = 0; i < speeds.size(); ++i)
            baudItems[size_t(i)]->setChecked(Baud_Rate_ == speeds[i]);
    });
}

void frmMain::buildToolsMenu()
{
    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    QAction* upload = tools->addAction(QStringLiteral("&Upload Signal Standard Definitions"));
    upload->setObjectName(QStringLiteral("mnuToolsUpload"));
    connect(upload, &QAction::triggered, this, &frmMain::toolsUpload);
    QAction* query = tools->addAction(QStringLiteral("&Download Signal Standard Definitions"));
    query->setObjectName(QStringLiteral("mnuToolsQuery"));
    connect(query, &QAction::triggered, this, &frmMain::toolsQuery);
    // Upload alone depends on a document; Download stays enabled, as it provides its own.
    connect(
        tools, &QMenu::aboutToShow, this, [this, upload] { upload->setEnabled(slots_.Any_Document_Open()); });
}

void frmMain::buildToolbar()
{
    toolbar_ = addToolBar(QStringLiteral("ToolBar"));
    toolbar_->setObjectName(QStringLiteral("ToolBar"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(ToolbarImageList::Edge, ToolbarImageList::Edge));
    // The key names both the picture and the action, so "New" gives "btnNew". These buttons are
    // not switched off along with the menu entries, so the commands' own tests are what stop them
    // when no document is open.
    const auto button = [this](const QString& key, const QString& tip, auto command) {
        QAction* action = toolbar_->addAction(frameglyphs::picture(key), tip);
        action->setObjectName(QStringLiteral("btn") + key);
        connect(action, &QAction::triggered, this, command);
    };
    button(QStringLiteral("New"), QStringLiteral("New file"), &frmMain::New_Document);
    button(QStringLiteral("Open"), QStringLiteral("Open"), &frmMain::Open_Dialog);
    button(QStringLiteral("Save"), QStringLiteral("Save"), &frmMain::fileSave);
    button(QStringLiteral("Print"), QStringLiteral("Print Signal Standard List"), &frmMain::filePrint);
    toolbar_->addSeparator();
    button(QStringLiteral("Cut"), QStringLiteral("Cut"), &frmMain::editCut);
    button(QStringLiteral("Copy"), QStringLiteral("Copy"), &frmMain::editCopy);
    button(QStringLiteral("Paste"), QStringLiteral("Paste"), &frmMain::editPaste);
    toolbar_->addSeparator();
    button(QStringLiteral("Add"), QStringLiteral("Add a new Signal Standard"), &frmMain::editNewStandard);
    toolbar_->addSeparator();
    button(QStringLiteral("Upload"), QStringLiteral("Upload current table to unit"), &frmMain::toolsUpload);
    button(QStringLiteral("Query"), QStringLiteral("Down load Signal Standards from unit."),
        &frmMain::toolsQuery);
}

void frmMain::buildStatusBar()
{
    for (int panel = 0; panel < 2; ++panel) {
        panels_[panel] = new QLabel(statusBar());
        panels_[panel]->setObjectName(QStringLiteral("sbStatusBar%1").arg(panel + 1));
    }
    // Room for a long warning count is reserved, so the panel keeps its width as the numbers
    // change.
    panels_[1]->setMinimumWidth(
        panels_[1]->fontMetrics().horizontalAdvance(QStringLiteral(" 200 of 200 warnings.")));
    // The first panel takes the spare width. The second is a permanent widget, which Qt keeps at
    // the right and does not cover with temporary messages.
    statusBar()->addWidget(panels_[0], 1);
    statusBar()->addPermanentWidget(panels_[1]);
}

} // namespace pellaro
