#include "NameFilters.h"
#include "QtUiService.h"
#include "ToolWindow.h"

#include <QApplication>
#include <QFileDialog>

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

// The read-only box, explorer style and long names describe the platform dialog's look and
// have no counterpart here.
FileDialogResult runDialog(const FileDialogRequest& request, QFileDialog::AcceptMode acceptMode)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialDir);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(acceptMode);
    if (acceptMode == QFileDialog::AcceptSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & cdlOFNOverwritePrompt));
    } else {
        dialog.setFileMode(openMode(request.flags));
    }
    const QList<NameFilter> filters = nameFilters(request.filter);
    if (!filters.isEmpty()) {
        QStringList qtFilters;
        for (const NameFilter& filter : filters)
            qtFilters.append(filter.qtFilter);
        dialog.setNameFilters(qtFilters);
        dialog.selectNameFilter(qtFilters.value(request.filterIndex - 1, qtFilters.first()));
    }
    dialog.setDefaultSuffix(request.defaultExt);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);

    FileDialogResult result;
    result.filterIndex = request.filterIndex;
    if (ExecBesideToolWindows(dialog) != QDialog::Accepted)
        return result;
    result.cancelled = false;
    result.files = dialog.selectedFiles();
    const qsizetype selected = indexOfSelected(filters, dialog.selectedNameFilter());
    if (selected >= 0)
        result.filterIndex = static_cast<int>(selected) + 1;
    return result;
}

} // namespace

QString QtUiService::showFolder(const FolderDialogRequest& request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialDir);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (ExecBesideToolWindows(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

FileDialogResult QtUiService::showOpen(const FileDialogRequest& request)
{
    return runDialog(request, QFileDialog::AcceptOpen);
}

FileDialogResult QtUiService::showSave(const FileDialogRequest& request)
{
    return runDialog(request, QFileDialog::AcceptSave);
}

} // namespace ui
