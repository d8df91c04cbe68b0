/*
 * Lets the user walk drives and folders to a list file and hands it to the frame to be opened in
 * convert mode. Every change of folder goes through setFolder, which moves folder_, the one record
 * of where the browser stands, and refills the drive box, the folder list and the file list from
 * it. A change of the pattern refills the file list alone. Convert passes its wish on through the
 * globals Skip_Platform_Prompt and Convert_Mode, which are set only while the frame's open call
 * runs.
 */
#include "WinSeek.h"

#include "CableGlobals.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <EditorFrame.h>
#include <MessageBox.h>
#include <Twips.h>

namespace brevik {

namespace {

// The name of the list that is already in the current layout, told by its exact case.
const QString CurrentList = QStringLiteral("AllFreqCable.lst");
// Blanks put before a folder's name for each level below the drive.
constexpr int Indent = 2;

// The first drive whose path begins the given one, so "C:/Lists/Old" gives "C:/". A path under
// none of the drives, such as a network share, falls back to the root path.
QString driveOf(const QString& path)
{
    for (const QFileInfo& drive : QDir::drives()) {
        if (path.startsWith(drive.absoluteFilePath()))
            return drive.absoluteFilePath();
    }
    return QDir::rootPath();
}

QPushButton* greyButton(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    return button;
}

} // namespace

// The signals are connected before the closing setFolder, which fills the lists for the program's
// current directory. The frame is the parent, so it owns the dialog.
WinSeek::WinSeek(editorframe::EditorFrame& frame)
    : QDialog(&frame,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , frame_(frame)
    , folder_(QDir::current())
    , txtSearchSpec_(new QLineEdit(QStringLiteral("*.lst"), this))
    , filList_(new QListWidget(this))
    , drvList_(new QComboBox(this))
    , dirList_(new QListWidget(this))
{
    setObjectName(QStringLiteral("WinSeek"));
    setWindowTitle(QStringLiteral("WinSeek"));
    setFixedSize(ui::twipsSize(4515, 3570));

    auto* criteria = new QLabel(QStringLiteral("Search &Criteria:"), this);
    criteria->setGeometry(ui::twipsRect(120, 150, 1500, 285));
    criteria->setBuddy(txtSearchSpec_);
    txtSearchSpec_->setObjectName(QStringLiteral("txtSearchSpec"));
    txtSearchSpec_->setGeometry(ui::twipsRect(1680, 120, 2715, 345));
    txtSearchSpec_->installEventFilter(this);
    filList_->setObjectName(QStringLiteral("filList"));
    filList_->setGeometry(ui::twipsRect(120, 600, 1815, 2040));
    drvList_->setObjectName(QStringLiteral("drvList"));
    drvList_->setGeometry(ui::twipsRect(2040, 600, 2355, 345));
    // The drives are read once, here: one attached later is missing from the box for as long as
    // this browser lives.
    for (const QFileInfo& drive : QDir::drives())
        drvList_->addItem(drive.absoluteFilePath());
    dirList_->setObjectName(QStringLiteral("dirList"));
    dirList_->setGeometry(ui::twipsRect(2040, 1005, 2355, 1635));
    dirList_->installEventFilter(this);

    QPushButton* convert = greyButton(QStringLiteral("&Convert"), QStringLiteral("cmdSearch"), this);
    convert->setGeometry(ui::twipsRect(840, 2760, 1200, 720));
    // As the default button, Convert also answers Enter typed in the pattern field.
    convert->setDefault(true);
    QPushButton* exit = greyButton(QStringLiteral("E&xit"), QStringLiteral("cmdExit"), this);
    exit->setGeometry(ui::twipsRect(2520, 2760, 1200, 720));

    connect(txtSearchSpec_, &QLineEdit::textChanged, this, &WinSeek::listFiles);
    // activated comes only from the user's own choice, so the setCurrentText calls in setFolder
    // and driveChosen do not run driveChosen again.
    connect(drvList_, &QComboBox::activated, this, &WinSeek::driveChosen);
    connect(dirList_, &QListWidget::itemActivated, this, &WinSeek::openHighlightedFolder);
    connect(convert, &QPushButton::clicked, this, &WinSeek::cmdSearch_Click);
    connect(exit, &QPushButton::clicked, this, &WinSeek::hide);
    setFolder(folder_.path());
}

void WinSeek::showFor(editorframe::EditorFrame& frame)
{
    // Found again by the object name the constructor gives it; with another name there, each call
    // would make a new browser. It is centred only when made, so later calls leave it where the
    // user moved it.
    auto* browser = frame.findChild<WinSeek*>(QStringLiteral("WinSeek"));
    if (!browser) {
        browser = new WinSeek(frame);
        if (const QScreen* screen = frame.screen()) {
            QRect placed = browser->frameGeometry();
            placed.moveCenter(screen->availableGeometry().center());
            browser->move(placed.topLeft());
        }
    }
    browser->show();
    browser->raise();
}

void WinSeek::setFolder(const QString& path)
{
    folder_.setPath(path);
    drvList_->setCurrentText(driveOf(folder_.absolutePath()));
    listFolders();
    listFiles();
}

void WinSeek::listFolders()
{
    // The folder's ancestors from the drive down, the folder itself highlighted, then its
    // subfolders one step further in.
    dirList_->clear();
    // From "C:/Lists/Old" the loop climbs until cdUp fails and leaves "C:/", "C:/Lists",
    // "C:/Lists/Old". They are indented by 0, 2 and 4 blanks, and the subfolders, at depth 3, by
    // 6.
    QStringList chain;
    for (QDir up = folder_;;) {
        chain.prepend(up.absolutePath());
        if (!up.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& path : chain) {
        const QString name = QDir(path).isRoot() ? path : QDir(path).dirName();
        auto* item = new QListWidgetItem(QString(depth * Indent, u' ') + name, dirList_);
        // The shown text is indented and holds only the last name, so the full path travels with
        // the item for openHighlightedFolder.
        item->setData(Qt::UserRole, path);
        ++depth;
    }
    // The chain's last entry is the open folder itself. With it highlighted, openHighlightedFolder
    // finds nothing to change when the list merely loses the focus.
    dirList_->setCurrentRow(int(chain.size()) - 1);
    for (const QString& sub : folder_.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto* item = new QListWidgetItem(QString(depth * Indent, u' ') + sub, dirList_);
        item->setData(Qt::UserRole, folder_.absoluteFilePath(sub));
    }
}

void WinSeek::listFiles()
{
    filList_->clear();
    filList_->addItems(folder_.entryList({txtSearchSpec_->text()}, QDir::Files, QDir::Name));
}

void WinSeek::driveChosen(int index)
{
    const QDir drive(drvList_->itemText(index));
    // A drive that cannot be read, such as one without a disc, is not entered; the box goes back
    // to the drive of the folder still open.
    if (!drive.isReadable()) {
        drvList_->setCurrentText(driveOf(folder_.absolutePath()));
        return;
    }
    setFolder(drive.absolutePath());
}

// Runs on activation and when the folder list loses the focus. The path is copied out of the item
// before setFolder is entered, because listFolders clears the list and deletes that item.
void WinSeek::openHighlightedFolder()
{
    const QListWidgetItem* item = dirList_->currentItem();
    if (item && item->data(Qt::UserRole).toString() != folder_.absolutePath())
        setFolder(item->data(Qt::UserRole).toString());
}

void WinSeek::cmdSearch_Click()
{
    const QListWidgetItem* chosen = filList_->currentItem();
    if (chosen && chosen->text() == CurrentList) {
        ui::MsgBox(QStringLiteral(" This cable list is in current format"), ui::vbOKOnly | ui::vbInformation,
            QCoreApplication::applicationName());
        return;
    }
    // With no file chosen the path is empty, and the frame is still asked to open it.
    const QString path = chosen ? folder_.absolutePath() + u'/' + chosen->text() : QString();
    // Both flags must stand before the open call, since a document built during it asks for the
    // platform in its constructor. They go back to 0 afterwards, or later documents would skip the
    // question too.
    Skip_Platform_Prompt = 1;
    Convert_Mode = 1;
    hide();
    frame_.Open_List_File(path);
    Skip_Platform_Prompt = 0;
    Convert_Mode = 0;
}

void WinSeek::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

bool WinSeek::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the folder list counts as opening the highlighted folder, so a single click followed
    // by a move to another control is enough.
    if (watched == dirList_ && event->type() == QEvent::FocusOut)
        openHighlightedFolder();
    // Queued, so that the selection is made after the mouse press that brought the focus, which
    // would otherwise place the cursor and undo it.
    if (watched == txtSearchSpec_ && event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(txtSearchSpec_, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}

} // namespace brevik
