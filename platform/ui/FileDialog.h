#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// The common file dialog's flag bits that the programs use.
constexpr int cdlOFNOverwritePrompt = 0x2;
constexpr int cdlOFNHideReadOnly = 0x4;
constexpr int cdlOFNAllowMultiselect = 0x200;
// Set in the result when the chosen name's extension is not the default extension.
constexpr int cdlOFNExtensionDifferent = 0x400;
constexpr int cdlOFNPathMustExist = 0x800;
constexpr int cdlOFNFileMustExist = 0x1000;
constexpr int cdlOFNExplorer = 0x80000;
constexpr int cdlOFNLongNames = 0x200000;

// The code by which the platform reports a cancelled dialog.
constexpr int cdlCancel = 32755;
// The code by which the platform rejects the proposed file name as unusable.
constexpr int cdlInvalidFileName = 20477;

struct FileDialogRequest
{
    QString title;
    // Pairs of description and pattern joined by "|", patterns separated by ";", e.g.
    // "Trace Files (*.dat)|*.dat|All Files (*.*)|*.*"; a closing "|" is allowed.
    QString filter;
    // 1-based index of the preselected filter.
    int filterIndex = 1;
    QString initialDir;
    QString fileName;
    // Added to a chosen name that has no extension (without the dot, e.g. "MDB").
    QString defaultExt;
    int flags = 0;
};

struct FileDialogResult
{
    // The platform reports a cancel as code cdlCancel.
    bool cancelled = true;
    // Why no file came back: cdlCancel, or cdlInvalidFileName.
    int error = cdlCancel;
    // Full paths; several only with cdlOFNAllowMultiselect, in the order chosen.
    QStringList files;
    // 1-based index of the filter selected when the dialog closed.
    int filterIndex = 1;
    // The request's flags, plus cdlOFNExtensionDifferent when it applies.
    int flags = 0;
};

FileDialogResult ShowOpen(const FileDialogRequest& request);
FileDialogResult ShowSave(const FileDialogRequest& request);

struct FolderDialogRequest
{
    // The instruction text shown above the folders; empty for none.
    QString title;
    QString initialDir;
};

// The folder browser, limited to file-system folders: the chosen folder's path, "" when the
// user cancelled.
QString ShowFolder(const FolderDialogRequest& request);

} // namespace ui
