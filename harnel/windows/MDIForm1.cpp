/*
 * Builds the server's frame, which holds the browsers as MDI children, and routes its menus to
 * them. File > Close and the record moves look up activeBrowser() when they are triggered, so they
 * follow whichever browser is current and do nothing without one. Closing the frame ends in
 * closeEvent, which closes the browsers and then ends the process.
 */
#include "MDIForm1.h"

#include "ServerWindows.h"
#include "frmPlotData.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QMenuBar>

#include <ChildWindowLayout.h>
#include <Twips.h>

namespace harnel::windows {

MDIForm1::MDIForm1()
    : area_(new QMdiArea(this))
    , helpPath_(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kvdb32.hlp")))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setCentralWidget(area_);
    area_->setBackground(QApplication::palette().brush(QPalette::Dark));
    // The viewport gets the mouse events of the empty area, so eventFilter has to watch it and not
    // area_ itself.
    area_->viewport()->installEventFilter(this);
    childlayout::addSwitchKeys(area_);
    buildMenus();
}

MDIForm1::~MDIForm1() = default;

void MDIForm1::buildMenus()
{
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFileClose = mnuFile->addAction(QStringLiteral("&Close"));
    mnuFile->addSeparator();
    mnuFileExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuFileExit->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F4));
    // Whether Close is available is worked out each time the menu opens, so loading or closing a
    // browser need not update it.
    connect(mnuFile, &QMenu::aboutToShow, this,
        [this] { mnuFileClose->setEnabled(!ServerWindows::current().browsers().isEmpty()); });
    connect(mnuFileClose, &QAction::triggered, this, [this] {
        if (frmPlotData* browser = activeBrowser())
            browser->close();
    });
    connect(mnuFileExit, &QAction::triggered, this, &MDIForm1::mnuFileExit_Click);

    mnuRecords = menuBar()->addMenu(QStringLiteral("&Records"));
    // The move is captured by value, because the action is triggered long after addMove has
    // returned.
    const auto addMove = [this](const char* caption, Qt::Key key, frmPlotData::RecordMove move) {
        QAction* action = mnuRecords->addAction(QString::fromLatin1(caption));
        action->setShortcut(QKeySequence(key));
        connect(action, &QAction::triggered, this, [this, move] {
            if (frmPlotData* browser = activeBrowser())
                browser->moveRecord(move);
        });
        return action;
    };
    mnuRecordsFirst = addMove("&First", Qt::Key_F5, frmPlotData::RecordMove::First);
    mnuRecordsLast = addMove("&Last", Qt::Key_F6, frmPlotData::RecordMove::Last);
    mnuRecordsPrevious = addMove("&Previous", Qt::Key_F7, frmPlotData::RecordMove::Previous);
    mnuRecordsNext = addMove("&Next", Qt::Key_F8, frmPlotData::RecordMove::Next);

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelpContents = mnuHelp->addAction(QStringLiteral("&Contents"));
    mnuHelpSearch = mnuHelp->addAction(QStringLiteral("&Search for help on . . ."));
    mnuHelpabout = mnuHelp->addAction(QStringLiteral("&About"));
    // The help viewer has no keyword search of its own: Search opens the same file.
    connect(mnuHelpContents, &QAction::triggered, this, [this] { showHelp(ui::HelpRequest::contents()); });
    connect(
        mnuHelpSearch, &QAction::triggered, this, [this] { showHelp(ui::HelpRequest::search(QString())); });
    connect(mnuHelpabout, &QAction::triggered, this, [] { ServerWindows::current().showAbout(); });
}

frmPlotData* MDIForm1::activeBrowser() const
{
    // currentSubWindow() still names a child while the frame itself is inactive, which
    // activeSubWindow() does not. Without a child the cast gives nullptr.
    return qobject_cast<frmPlotData*>(area_->currentSubWindow());
}

void MDIForm1::showNormalAndRaise()
{
    // The starting place is set on the first showing only; later calls keep where the user has
    // moved the frame.
    if (!placed_) {
        setGeometry(ui::twipsRect(1335, 2775, 10095, 6945));
        placed_ = true;
    }
    showNormal();
    raise();
    activateWindow();
}

void MDIForm1::showHelp(const ui::HelpRequest& request)
{
    ui::ShowHelp(helpPath_, request, windowTitle());
}

// Unloads the windows, the last loaded first; the frame's own unload ends the server.
void MDIForm1::mnuFileExit_Click()
{
    QList<QWidget*> windows = ServerWindows::current().loadedWindows();
    // The list is a copy taken once, so closing a window does not disturb the loop.
    while (!windows.isEmpty())
        windows.takeLast()->close();
}

bool MDIForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        childlayout::cascade(area_);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIForm1::closeEvent(QCloseEvent* event)
{
    // Works on a copy, from the end of the list, since a closing browser may leave the live list.
    // endProcess() comes last, when each browser has been asked to close.
    const QList<frmPlotData*> browsers = ServerWindows::current().browsers();
    for (auto browser = browsers.crbegin(); browser != browsers.crend(); ++browser)
        (*browser)->close();
    event->accept();
    ServerWindows::current().endProcess();
}

} // namespace harnel::windows
