/*
 * Drives a list editor's main window: a profile supplies the texts, hooks and document factory,
 * and the frame builds menus, toolbar and status bar around an area of document windows. Commands
 * work on the active document, or take a slot from slots_ and fill it through openSlot. A slot's
 * Modified flag is set by edits, cuts, pastes and queries, cleared by a save or an opened file,
 * and read when the window asks to close. Transfers run through guard_, which can refuse a second
 * transfer, a close or the port options meanwhile.
 */
#include "EditorFrame.h"

#include "BlockClipboard.h"
#include "EditorDocument.h"
#include "FrameClosing.h"
#include "FrameGlyphs.h"
#include "ListKind.h"
#include "frmAbout.h"
#include "frmOptions.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <QToolBar>

#include <ChildWindowLayout.h>
#include <DisabledKeepingFocus.h>
#include <FileDialog.h>
#include <FramedWindows.h>
#include <GridView.h>
#include <MessageBox.h>
#include <Placement.h>
#include <ProgramIdentity.h>
#include <SettingsRefusal.h>
#include <SettingsStore.h>
#include <ToolWindow.h>
#include <ToolbarImageList.h>
#include <Twips.h>
#include <WaitCursor.h>
#include <WriteOccasion.h>
#include <frmInProgress.h>
#include <utility>

namespace editorframe {

namespace framesettings {

const QString Settings = QStringLiteral("Settings");

// A placement value in twips, read as a number; the default when it is none.
int twipsSetting(const QString& app, const QString& key, int defaultTwips)
{
    bool number = false;
    const double value
        = settings::GetSetting(app, Settings, key, QString::number(defaultTwips)).trimmed().toDouble(&number);
    // The default is in twips too, so both ways end in pixels; a stored text such as "abc" takes
    // the default.
    return number ? ui::twipsToPixels(value) : ui::twipsToPixels(defaultTwips);
}

void saveTwips(const QString& app, const QString& key, int pixels)
{
    settings::SaveSetting(app, Settings, key, QString::number(qRound(ui::pixelsToTwips(pixels))));
}

} // namespace framesettings

EditorFrame::EditorFrame(EditorProfile profile, QWidget* parent)
    : QMainWindow(parent)
    , profile_(std::move(profile))
    , area_(new QMdiArea(this))
    , serial_(comm_, profile_.portStyle)
    , guard_(profile_.programTitle)
{
    setWindowTitle(profile_.frameCaption);
    setCentralWidget(area_);
    buildMenus();
    buildToolbar();
    buildStatusBar();
    restorePlacement();
    const int port = settings::GetSetting(
        settingsApp(), framesettings::Settings, QStringLiteral("CommPort"), QStringLiteral("1"))
                         .toInt();
    // Text that is no number reads as 0, which falls outside 1 to 6 just as 7 does, and gives port
    // 1.
    commPort_ = qint16(port >= 1 && port <= 6 ? port : 1);
}

EditorFrame::~EditorFrame() = default;

EditorDocument* EditorFrame::activeDocument() const
{
    QMdiSubWindow* active = area_->activeSubWindow();
    // With no active subwindow the newest one stands in, since the list comes in creation order by
    // default. A subwindow that holds something other than an EditorDocument gives null, which
    // callers must check for.
    if (!active && !area_->subWindowList().isEmpty())
        active = area_->subWindowList().constLast();
    return active ? qobject_cast<EditorDocument*>(active->widget()) : nullptr;
}

void EditorFrame::start()
{
    ui::SetProgramIdentity(profile_.programTitle, profile_.desktopName);
    ui::KeepWindowsOnScreen();
    ui::TellWhenSettingsAreRefused(settingsApp(), profile_.programTitle);
    ui::TellWhenSettingsAreNotWritten();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // Shown before its first document, so that the document opens at its size in a laid-out area.
    show();
    const int slot = slots_.Free_Document_Slot(true);
    openSlot(slot, QStringLiteral("Untitled 1"));
    Show_Recent_Files();
    if (profile_.onStart)
        profile_.onStart();
}

EditorDocument* EditorFrame::openSlot(int slot, const QString& caption)
{
    // A filled slot means Free_Document_Slot handed over the lone untitled document; its window is
    // then renamed and brought forward instead of a new one being made.
    EditorDocument* document = slots_.document(slot);
    if (!document) {
        document = profile_.makeDocument(*this);
        // The number has to be set before a signal can arrive, because the handlers look up the
        // document's state by it and the initial 0 would index before the list's start.
        document->setSlot(slot);
        slots_.setDocument(slot, document);
        connect(document, &EditorDocument::edited, this, [this, document] { markModified(*document); });
        connect(document, &EditorDocument::closeRequested, this,
            [this, document](bool& allow) { allow = allowClose(*document); });
        connect(document, &EditorDocument::closing, this, [this, document] { documentClosed(*document); });
        connectHelpKey(document, EditorDocument::HelpTopic);
        document->setWindowTitle(caption);
        if (const std::optional<EditorDocument::FrameSize> framed = document->frameSize())
            childlayout::openFramedChild(area_, document, framed->opening, framed->least);
        else
            childlayout::openChild(area_, document);
        return document;
    }
    document->setWindowTitle(caption);
    document->show();
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(document->parentWidget()));
    return document;
}

void EditorFrame::documentClosed(EditorDocument& document)
{
    // The slot is free at once; its window goes with the close.
    slots_.state(document.slot()).Free = true;
    // With the pointer cleared, openSlot builds a new window when the slot is handed out again;
    // left set, it would try to show the one that is closing.
    slots_.setDocument(document.slot(), nullptr);
}

void EditorFrame::markModified(EditorDocument& document)
{
    slots_.state(document.slot()).Modified = true;
}

frmInProgress& EditorFrame::progress()
{
    // Built on first use and kept, so the serial port is given its progress window once, before a
    // transfer can show it.
    if (!progress_) {
        progress_ = new frmInProgress(abortFlag_, this, AbortStyle::editor());
        serial_.setProgress(progress_);
    }
    return *progress_;
}

void EditorFrame::fileNew()
{
    if (profile_.beforeFileNew)
        profile_.beforeFileNew();
    ++untitledCount_;
    // start() has already captioned a window Untitled 1 without counting it, so a count of 1 moves
    // on to 2 and the next New gives Untitled 3.
    if (untitledCount_ == 1)
        untitledCount_ = 2;
    // With true, an unchanged untitled window stays as it is and the new document gets a slot of
    // its own; opening a file and querying pass false and may take that window over.
    const int slot = slots_.Free_Document_Slot(true);
    EditorDocument* document = openSlot(slot, QStringLiteral("Untitled %1").arg(untitledCount_));
    document->layOutNewDocument();
}

void EditorFrame::fileOpen()
{
    ui::FileDialogRequest request;
    request.filter = profile_.fileFilter;
    request.filterIndex = 2;
    request.flags = ui::cdlOFNHideReadOnly | ui::cdlOFNExplorer | ui::cdlOFNLongNames;
    const ui::FileDialogResult chosen = ui::ShowOpen(request);
    if (chosen.cancelled || chosen.files.isEmpty() || chosen.files.first().isEmpty())
        return;
    if (profile_.setQuietDocuments)
        profile_.setQuietDocuments(true);
    Open_List_File(chosen.files.first());
    // Open_List_File returns here after a refused file as well, so the hook gets its false for the
    // true above.
    if (profile_.setQuietDocuments)
        profile_.setQuietDocuments(false);
    // Also a name that did not open: the list records what was asked for.
    Update_Recent_Files(chosen.files.first());
}

void EditorFrame::Open_List_File(const QString& path)
{
    QFile test(path);
    // Trying the file first gives the user a message before a slot or window is taken.
    if (!test.open(QIODevice::ReadOnly)) {
        ui::MsgBox(QStringLiteral("Can't open file: ") + path, ui::vbOKOnly, settingsApp());
        return;
    }
    // The size is checked before readAll takes the whole file into memory.
    if (refuseTooLarge(path, profile_.listKind.mostBytes))
        return;
    // Another editor's list, or no list at all, opens no window.
    if (!holdsListOf(test.readAll(), profile_.listKind)) {
        refuseOtherKind(path, profile_.listKind);
        return;
    }
    test.close();
    const WaitCursor busy;
    // Taken after the last refusal, so that a file that is turned away neither uses up a slot nor
    // replaces the lone untitled document.
    const int slot = slots_.Free_Document_Slot(false);
    EditorDocument* document = openSlot(slot, path);
    slots_.state(slot).Modified = false;
    document->load(path);
}

QString EditorFrame::SaveAs_Dialog(const QString& name)
{
    ui::FileDialogRequest request;
    request.fileName = name;
    request.filter = profile_.fileFilter;
    request.filterIndex = 2;
    request.flags = ui::cdlOFNHideReadOnly | ui::cdlOFNExplorer | ui::cdlOFNLongNames
        | (profile_.askBeforeReplace ? ui::cdlOFNOverwritePrompt : 0);
    const ui::FileDialogResult chosen = ui::ShowSave(request);
    // An empty name stands for a cancelled dialog, and the callers take it as a sign to save
    // nothing.
    return chosen.cancelled || chosen.files.isEmpty() ? QString() : chosen.files.first();
}

void EditorFrame::Update_Recent_Files(const QString& path)
{
    // The lookup reads recentEntries_ when it is called, so buildMenus must have filled that list
    // first.
    recentfiles::update(
        profile_.recentFiles, [this](int entry) { return recentEntries_[entry]; }, path);
}

void EditorFrame::Show_Recent_Files()
{
    recentfiles::show(profile_.recentFiles, [this](int entry) { return recentEntries_[entry]; });
}

void EditorFrame::fileClose()
{
    // The close reaches the document's closeEvent, which asks allowClose through closeRequested; a
    // refusal there leaves the window open. Unlike in activeDocument, no other window stands in
    // when none is active.
    if (QMdiSubWindow* active = area_->activeSubWindow(); active && slots_.Any_Document_Open())
        active->close();
}

bool EditorFrame::saveDocument(EditorDocument& document, const QString& path)
{
    // The flag and the caption change after a successful write; a failure leaves both as they
    // were, so closing the window still asks about the changes.
    if (!document.save(path))
        return false;
    slots_.state(document.slot()).Modified = false;
    document.setWindowTitle(path);
    return true;
}

void EditorFrame::fileSave()
{
    EditorDocument* document = activeDocument();
    if (!document || !slots_.Any_Document_Open())
        return;
    const QString path = document->isUntitled() ? SaveAs_Dialog(QString()) : document->path();
    if (!path.isEmpty())
        saveDocument(*document, path);
}

void EditorFrame::fileSaveAs()
{
    EditorDocument* document = activeDocument();
    if (!document)
        return;
    const QString path = SaveAs_Dialog(document->isUntitled() ? profile_.saveAsName : document->path());
    if (path.isEmpty())
        return;
    saveDocument(*document, path);
    Update_Recent_Files(path);
}

void EditorFrame::runTransfer(EditorDocument& document, void (EditorDocument::*transfer)())
{
    // The guard has to know the document before the transfer starts, since allowClose asks it
    // whether this window may go in the meantime.
    guard_.involve(document);
    // A true result means the frame is to close, which waits until the transfer has returned and
    // no longer works on the document.
    if (guard_.run([&document, transfer] { (document.*transfer)(); }))
        close();
}

void EditorFrame::toolsQuery()
{
    // Refused before the hook, the count or a new window is touched, so a query during a transfer
    // leaves no trace.
    if (guard_.refuse())
        return;
    if (profile_.setQuietDocuments)
        profile_.setQuietDocuments(true);
    ++queryCount_;
    {
        const WaitCursor busy;
        const int slot = slots_.Free_Document_Slot(false);
        EditorDocument* document = openSlot(slot, profile_.queryCaption(queryCount_));
        // Marked before the transfer, so that closing the window asks about saving even when no
        // cell was typed into.
        slots_.state(slot).Modified = true;
        runTransfer(*document, &EditorDocument::query);
    }
    if (profile_.setQuietDocuments)
        profile_.setQuietDocuments(false);
}

void EditorFrame::toolsUpload()
{
    EditorDocument* document = activeDocument();
    if (!document || !slots_.Any_Document_Open() || guard_.refuse())
        return;
    runTransfer(*document, &EditorDocument::upload);
}

bool EditorFrame::allowClose(EditorDocument& document)
{
    // The transfer works on the document until it returns.
    if (guard_.refuseClosing(&document))
        return false;
    if (!slots_.state(document.slot()).Modified)
        return true;
    const int answer = ui::MsgBox(QStringLiteral("The contents in [") + document.windowTitle()
            + QStringLiteral("] has changed.\r\nDo you want to save the changes?"),
        ui::vbYesNoCancel | ui::vbExclamation, profile_.frameCaption);
    // Cancel keeps the window, No lets it go and drops the changes, and Yes lets it go after a
    // save that succeeded.
    if (answer == ui::vbCancel)
        return false;
    if (answer == ui::vbNo)
        return true;
    const QString path = document.isUntitled() ? SaveAs_Dialog(profile_.closeSaveName) : document.path();
    // A refused or failed save keeps the window open with its changes.
    return !path.isEmpty() && saveDocument(document, path);
}

void EditorFrame::onActiveGrid(const std::function<void(EditorDocument&, grid::GridModel&)>& command)
{
    EditorDocument* document = activeDocument();
    // The toolbar buttons also come here, and buildToolbar does not tie them to an open document
    // as the Edit menu does.
    if (!document || !slots_.Any_Document_Open())
        return;
    // The grid takes no keys while the block moves.
    grid::GridView& view = document->grid();
    // Held in a variable so that the pause lasts until the command has returned, also when the
    // command leaves early, as a cut does on a grid that is a view.
    const ui::DisabledKeepingFocus paused(view);
    command(*document, view.cells());
}

void EditorFrame::editCopy()
{
    onActiveGrid([](EditorDocument&, grid::GridModel& cells) {
        const QString text = blockclipboard::copyBlock(cells);
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(text);
    });
}

void EditorFrame::editCut()
{
    onActiveGrid([this](EditorDocument& document, grid::GridModel& cells) {
        if (document.gridIsView())
            return;
        const QString text = blockclipboard::cutBlock(cells);
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(text);
        markModified(document);
    });
}

void EditorFrame::editPaste()
{
    onActiveGrid([this](EditorDocument& document, grid::GridModel& cells) {
        // gridIsView is asked first, because pasteBlock would already have written to the cells.
        // The document counts as changed when pasteBlock returns true.
        if (!document.gridIsView() && blockclipboard::pasteBlock(cells, QApplication::clipboard()->text()))
            markModified(document);
    });
}

void EditorFrame::showOptions()
{
    // The port stays as it is while a transfer uses it.
    if (guard_.refuse())
        return;
    frmOptions options(commPort_, settingsApp(), this);
    connectHelpKey(&options, frmOptions::HelpTopic);
    ui::ExecBesideToolWindows(options);
}

void EditorFrame::showAbout()
{
    if (!about_)
        about_ = new frmAbout(profile_.aboutProduct, this, profile_.aboutVersion);
    ui::ExecBesideToolWindows(*about_);
}

void EditorFrame::showHelp(const ui::HelpRequest& request)
{
    // The help file is looked for beside the program, whatever the current directory is by then.
    ui::ShowHelp(QDir(QCoreApplication::applicationDirPath()).filePath(profile_.helpFileName), request);
}

void EditorFrame::connectHelpKey(QWidget* window, qint32 topic)
{
    ui::ConnectHelpKey(window, [this, topic] { showHelp(ui::HelpRequest::topicPage(topic)); });
}

void EditorFrame::closeEvent(QCloseEvent* event)
{
    // progress() builds the progress window here if no transfer has needed it yet. A refusal
    // returns before the placement is stored.
    if (!mayCloseFrame(guard_, *area_, progress(), abortFlag_)) {
        event->ignore();
        return;
    }
    // A minimized window's geometry is no use for the next start, so the values stored earlier
    // stand.
    if (!isMinimized())
        savePlacement();
    event->accept();
}

void EditorFrame::restorePlacement()
{
    const QString app = settingsApp();
    // The rectangle is in twips like the stored values, and each of the four falls back to it on
    // its own: an unreadable MainLeft does not lose MainTop.
    const QRect placed = profile_.defaultPlacement;
    ui::placeOnScreen(*this,
        QRect(framesettings::twipsSetting(app, QStringLiteral("MainLeft"), placed.x()),
            framesettings::twipsSetting(app, QStringLiteral("MainTop"), placed.y()),
            framesettings::twipsSetting(app, QStringLiteral("MainWidth"), placed.width()),
            framesettings::twipsSetting(app, QStringLiteral("MainHeight"), placed.height())));
}

void EditorFrame::savePlacement()
{
    // Kept in a variable so that it spans the four writes; an unnamed temporary would end at once.
    settings::WriteOccasion exit;
    const QString app = settingsApp();
    const QRect placed = geometry();
    // pos() includes the window's frame and title bar, while the width and height of geometry()
    // leave them out.
    framesettings::saveTwips(app, QStringLiteral("MainLeft"), pos().x());
    framesettings::saveTwips(app, QStringLiteral("MainTop"), pos().y());
    framesettings::saveTwips(app, QStringLiteral("MainWidth"), placed.width());
    framesettings::saveTwips(app, QStringLiteral("MainHeight"), placed.height());
}

void EditorFrame::buildMenus()
{
    const auto add = [this](QMenu* menu, const QString& name, const QString& caption, auto command,
                         QKeySequence shortcut = {}) {
        return filemenu::addCommand(*menu, this, name, caption, command, shortcut);
    };
    const auto anyDocumentOpen = [this] { return slots_.Any_Document_Open(); };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    add(file, QStringLiteral("mnuFileNew"), QStringLiteral("&New"), &EditorFrame::fileNew,
        QKeySequence(QStringLiteral("Ctrl+N")));
    add(file, QStringLiteral("mnuFileOpen"), QStringLiteral("&Open"), &EditorFrame::fileOpen,
        QKeySequence(QStringLiteral("Ctrl+O")));
    QAction* close
        = add(file, QStringLiteral("mnuFileClose"), QStringLiteral("&Close"), &EditorFrame::fileClose);
    file->addSeparator();
    QAction* save = add(file, QStringLiteral("mnuFileSave"), QStringLiteral("&Save"), &EditorFrame::fileSave,
        QKeySequence(QStringLiteral("Ctrl+S")));
    QAction* saveAs
        = add(file, QStringLiteral("mnuFileSaveAs"), QStringLiteral("Save &As..."), &EditorFrame::fileSaveAs);
    file->addSeparator();
    if (profile_.addFileEntries)
        profile_.addFileEntries(*this, *file);
    recentEntries_
        = filemenu::addRecentEntries(*file, *this, profile_.recentFiles, [this](const QString& path) {
              Open_List_File(path);
              Show_Recent_Files();
          });
    file->addSeparator();
    // Exit goes through closeEvent like the window's own close button, so mayCloseFrame can hold
    // it back too.
    add(file, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"), &QWidget::close);
    filemenu::enableWhileDocumentOpen(*file, *this, {close, save, saveAs}, anyDocumentOpen);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* cut = add(edit, QStringLiteral("mnuEditCut"), QStringLiteral("Cu&t"), &EditorFrame::editCut,
        QKeySequence(QStringLiteral("Ctrl+X")));
    QAction* copy = add(edit, QStringLiteral("mnuEditCopy"), QStringLiteral("&Copy"), &EditorFrame::editCopy,
        QKeySequence(QStringLiteral("Ctrl+C")));
    QAction* paste = add(edit, QStringLiteral("mnuEditPaste"), QStringLiteral("&Paste"),
        &EditorFrame::editPaste, QKeySequence(QStringLiteral("Ctrl+V")));
    filemenu::enableWhileDocumentOpen(*edit, *this, {cut, copy, paste}, anyDocumentOpen);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    QAction* toolbar = view->addAction(QStringLiteral("&Toolbar"));
    toolbar->setObjectName(QStringLiteral("mnuOptionToolbar"));
    toolbar->setCheckable(true);
    // Checked before the signal is connected: toolbar_ is not built until buildToolbar runs after
    // this method, and a toggle arriving now would use it too early.
    toolbar->setChecked(true);
    connect(toolbar, &QAction::toggled, this, [this](bool shown) { toolbar_->setVisible(shown); });
    QAction* status = view->addAction(QStringLiteral("Status &Bar"));
    status->setObjectName(QStringLiteral("mnuOptionStatusBar"));
    status->setCheckable(true);
    status->setChecked(true);
    connect(status, &QAction::toggled, this, [this](bool shown) { statusBar()->setVisible(shown); });

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    QAction* upload
        = add(tools, QStringLiteral("mnuToolsUpload"), profile_.uploadEntry, &EditorFrame::toolsUpload);
    add(tools, QStringLiteral("mnuToolsQuery"), profile_.queryEntry, &EditorFrame::toolsQuery);
    if (profile_.addToolsEntries)
        profile_.addToolsEntries(*this, *tools);
    // Upload needs a document, so its entry is set each time the menu opens. Query makes or takes
    // over a window itself and stays enabled.
    connect(
        tools, &QMenu::aboutToShow, this, [this, upload] { upload->setEnabled(slots_.Any_Document_Open()); });

    QMenu* settingsMenu = menuBar()->addMenu(QStringLiteral("&Settings"));
    settingsMenu->setObjectName(QStringLiteral("mnuSettings"));
    add(settingsMenu, QStringLiteral("mnuViewOptions"), QStringLiteral("COM Settings"),
        &EditorFrame::showOptions);

    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    window->setObjectName(QStringLiteral("mnuWindow"));
    childlayout::addWindowMenuEntries(*window, area_);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    add(help, QStringLiteral("mnuHelpContents"), QStringLiteral("&Contents"),
        [this] { showHelp(ui::HelpRequest::contents()); });
    add(help, QStringLiteral("mnuHelpSearch"), QStringLiteral("&Search For Help On..."),
        [this] { showHelp(ui::HelpRequest::search(QString())); });
    help->addSeparator();
    add(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("&About..."), &EditorFrame::showAbout);
}

void EditorFrame::buildToolbar()
{
    toolbar_ = addToolBar(QStringLiteral("ToolBar"));
    toolbar_->setObjectName(QStringLiteral("ToolBar"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(ToolbarImageList::Edge, ToolbarImageList::Edge));
    // Binds the member function to this frame, as addToolbarButton wants a callable without
    // arguments.
    const auto button = [this](const QString& key, const QString& tip, void (EditorFrame::*command)()) {
        addToolbarButton(key, tip, [this, command] { (this->*command)(); });
    };
    // The entry comes by value so that the profile's text keeps its ampersand for the menu;
    // "&Query" would give the tip "Query".
    const auto tip = [](QString entry) { return entry.remove(u'&'); };
    button(QStringLiteral("New"), QStringLiteral("New"), &EditorFrame::fileNew);
    button(QStringLiteral("Open"), QStringLiteral("Open"), &EditorFrame::fileOpen);
    button(QStringLiteral("Save"), QStringLiteral("Save"), &EditorFrame::fileSave);
    toolbar_->addSeparator();
    button(QStringLiteral("Cut"), QStringLiteral("Cut"), &EditorFrame::editCut);
    button(QStringLiteral("Copy"), QStringLiteral("Copy"), &EditorFrame::editCopy);
    button(QStringLiteral("Paste"), QStringLiteral("Paste"), &EditorFrame::editPaste);
    toolbar_->addSeparator();
    button(QStringLiteral("Upload"), tip(profile_.uploadEntry), &EditorFrame::toolsUpload);
    button(QStringLiteral("Query"), tip(profile_.queryEntry), &EditorFrame::toolsQuery);
    if (profile_.addToolbarButtons)
        profile_.addToolbarButtons(*this);
}

void EditorFrame::addToolbarButton(
    const QString& key, const QString& tip, const std::function<void()>& command)
{
    QAction* action = toolbar_->addAction(frameglyphs::picture(key), tip);
    action->setObjectName(QStringLiteral("btn") + key);
    connect(action, &QAction::triggered, this, command);
}

void EditorFrame::buildStatusBar()
{
    auto* blank = new QLabel(statusBar());
    auto* date = new QLabel(statusBar());
    auto* time = new QLabel(statusBar());
    date->setObjectName(QStringLiteral("sbDate"));
    time->setObjectName(QStringLiteral("sbTime"));
    // The stretch of 1 gives the blank label the spare width, leaving date and time at the right
    // end.
    statusBar()->addWidget(blank, 1);
    statusBar()->addPermanentWidget(date);
    statusBar()->addPermanentWidget(time);
    // Copies the label pointers instead of referring to them, because the timer calls this after
    // the locals are gone.
    const auto tick = [date, time] {
        date->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        time->setText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat));
    };
    // Fills the labels at once; the timer's first shot comes a second later.
    tick();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, tick);
    clock->start(1000);
}

} // namespace editorframe
