#include "NameFilters.h"
#include "QtUiService.h"
#include "ToolWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLineEdit>

namespace ui {

namespace {

QFileDialog::FileMode openMode(int flags)
{
    if (flags & cdlOFNAllowMultiselect)
        return QFileDialog::ExistingFiles;
    if (flags & cdlOFNFileMustExist)
        return QFileDialog::ExistingFile;
    return QFileDialog::AnyFile;
}

// The file list's header asks for a picture on every paint, and the file system model makes a
// new one each time, which Qt's picture cache then keeps under a key of its own: a dialog shown
// all day would fill the cache with tens of thousands of them.
class ListWithoutHeaderPicture : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DecorationRole)
            return {};
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

// The dialog kept from the last time, or made now, beside the window that is active now. Each
// new dialog would make its buttons' and files' icons anew, and Qt's picture cache keeps a
// picture of every icon drawn, up to 10 MB.
QFileDialog& keptDialog(QPointer<QFileDialog>& kept)
{
    QWidget* owner = QApplication::activeWindow();
    // With no other window left, the dialog itself may still count as the active one.
    if (kept && owner == kept)
        owner = kept->parentWidget();
    if (!kept) {
        kept = new QFileDialog(owner);
        kept->setOption(QFileDialog::DontUseNativeDialog);
        kept->setProxyModel(new ListWithoutHeaderPicture(kept));
    } else if (kept->parentWidget() != owner) {
        kept->setParent(owner, kept->windowFlags());
    }
    // As a new dialog: the last use may have made it modal to a window it no longer belongs to.
    kept->setWindowModality(Qt::NonModal);
    return *kept;
}

// The folder the kept dialog showed when it was last closed, where a use that names none opens.
constexpr const char* LastFolderProperty = "lastFolder";

// While nobody sees it, the kept dialog's file list watches no folder and reads none: its watcher
// goes, and the list and its views leave the folder for one that stays the same, the file
// system's root (or the home folder when the root was the folder): a view still in the folder
// would read it again at once, and the folder is listed afresh only when the dialog goes back to
// it. Neither the dialog's record of the folders it went to, behind its Back button, nor the
// folder where the program's next new dialog opens hears of that step.
void putAway(QFileDialog& dialog)
{
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (!files)
        return;
    const QString folder = files->rootPath();
    dialog.setProperty(LastFolderProperty, folder);
    files->setOption(QFileSystemModel::DontWatchForChanges, true);
    const QString resting = folder == QDir::rootPath() ? QDir::homePath() : QDir::rootPath();
    const bool unheard = QObject::disconnect(
        files, SIGNAL(rootPathChanged(QString)), &dialog, SLOT(_q_pathChanged(QString)));
    const QModelIndex rest = files->setRootPath(resting);
    if (unheard)
        QObject::connect(files, SIGNAL(rootPathChanged(QString)), &dialog, SLOT(_q_pathChanged(QString)));
    const QModelIndex shown = dialog.proxyModel() ? dialog.proxyModel()->mapFromSource(rest) : rest;
    for (const char* name : {"listView", "treeView"}) {
        if (auto* view = dialog.findChild<QAbstractItemView*>(QLatin1String(name)))
            view->setRootIndex(shown);
    }
    // The names that complete a typed one come from the same list.
    auto* typedName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (typedName && typedName->completer())
        typedName->completer()->setCompletionPrefix(QDir(resting).filePath(QString()));
}

// Before the dialog shows again: it watches again and lists, afresh, the folder the caller names,
// or else the one it showed last.
void takeOut(QFileDialog& dialog, const QString& initialDir)
{
    if (auto* files = dialog.findChild<QFileSystemModel*>())
        files->setOption(QFileSystemModel::DontWatchForChanges, false);
    for (const QString& folder : {initialDir, dialog.property(LastFolderProperty).toString()}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            dialog.setDirectory(folder);
            return;
        }
    }
}

// Clears the name and the files the last use chose. Setting the name, unlike clearing it, also
// drops the box's undo history of every name typed in it. An empty name selects the dialog's own
// folder (it names it), and a name typed beside that selection before the box has the focus
// would open the folder instead of the file; so the selection is cleared after the name.
void forgetLastChoice(QFileDialog& dialog)
{
    if (auto* typedName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        typedName->setText(QString());
    if (auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView")))
        list->selectionModel()->clear();
}

// The caller's title, or the caption the platform gives its own dialog of the kind: the kept
// dialog would otherwise show the last use's title, or none, which the window system fills in
// with the program's name, as on a message box. Asked for once the modes are set.
QString captionFor(const QString& title, const QFileDialog& dialog)
{
    if (!title.isEmpty())
        return title;
    if (dialog.fileMode() == QFileDialog::Directory)
        return QFileDialog::tr("Find Directory");
    return dialog.acceptMode() == QFileDialog::AcceptSave ? QFileDialog::tr("Save As")
                                                          : QFileDialog::tr("Open");
}

// The read-only box, explorer style and long names describe the platform dialog's look and
// have no counterpart here. Whatever the last use left (folder, selection, typed name, filters)
// is set anew.
FileDialogResult runDialog(
    QPointer<QFileDialog>& kept, const FileDialogRequest& request, QFileDialog::AcceptMode acceptMode)
{
    QFileDialog& dialog = keptDialog(kept);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    takeOut(dialog, request.initialDir);
    // Setting the mode makes the dialog's buttons anew, with new icons for the picture cache.
    if (dialog.acceptMode() != acceptMode)
        dialog.setAcceptMode(acceptMode);
    const bool save = acceptMode == QFileDialog::AcceptSave;
    dialog.setFileMode(save ? QFileDialog::AnyFile : openMode(request.flags));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, save && !(request.flags & cdlOFNOverwritePrompt));
    dialog.setWindowTitle(captionFor(request.title, dialog));
    const QList<NameFilter> filters = nameFilters(request.filter);
    QStringList qtFilters;
    for (const NameFilter& filter : filters)
        qtFilters.append(filter.qtFilter);
    dialog.setNameFilters(qtFilters);
    if (!qtFilters.isEmpty()) {
        dialog.selectNameFilter(qtFilters.value(request.filterIndex - 1, qtFilters.first()));
    } else if (auto* files = dialog.findChild<QFileSystemModel*>()) {
        // An empty list of filters leaves the last one applied.
        files->setNameFilters({});
    }
    dialog.setDefaultSuffix(request.defaultExt);
    // Last, as setting the filters can choose files of their own.
    forgetLastChoice(dialog);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);

    FileDialogResult result;
    result.filterIndex = request.filterIndex;
    const int answer = ExecBesideToolWindows(dialog);
    // The list of names that complete the typed one may still stand open over the closed dialog.
    auto* typedName = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (typedName && typedName->completer())
        typedName->completer()->popup()->hide();
    if (answer == QDialog::Accepted) {
        result.cancelled = false;
        result.files = dialog.selectedFiles();
        const qsizetype selected = indexOfSelected(filters, dialog.selectedNameFilter());
        if (selected >= 0)
            result.filterIndex = static_cast<int>(selected) + 1;
    }
    // Last: the files chosen are named in the folder shown.
    putAway(dialog);
    return result;
}

} // namespace

QString QtUiService::showFolder(const FolderDialogRequest& request)
{
    QFileDialog& dialog = keptDialog(folderDialog_);
    takeOut(dialog, request.initialDir);
    forgetLastChoice(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setWindowTitle(captionFor(request.title, dialog));
    const bool chosen
        = ExecBesideToolWindows(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    const QString folder = chosen ? dialog.selectedFiles().constFirst() : QString();
    putAway(dialog);
    return folder;
}

FileDialogResult QtUiService::showOpen(const FileDialogRequest& request)
{
    return runDialog(fileDialog_, request, QFileDialog::AcceptOpen);
}

FileDialogResult QtUiService::showSave(const FileDialogRequest& request)
{
    return runDialog(fileDialog_, request, QFileDialog::AcceptSave);
}

} // namespace ui
