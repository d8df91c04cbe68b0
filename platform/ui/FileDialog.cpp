#include "FileDialog.h"

#include "UiService.h"

#include <QFileInfo>

namespace ui {

namespace {

// The platform adds the default extension to a name typed without one and reports a chosen
// name whose extension differs from it; the scripted and the real dialogs get the same rule.
FileDialogResult completed(const FileDialogRequest& request, FileDialogResult result)
{
    result.flags = request.flags;
    if (result.cancelled || request.defaultExt.isEmpty())
        return result;
    for (QString& file : result.files) {
        const QString suffix = QFileInfo(file).suffix();
        if (suffix.isEmpty() && !file.endsWith(u'.'))
            file += u'.' + request.defaultExt;
        else if (suffix.compare(request.defaultExt, Qt::CaseInsensitive) != 0)
            result.flags |= cdlOFNExtensionDifferent;
    }
    return result;
}

} // namespace

FileDialogResult ShowOpen(const FileDialogRequest& request)
{
    return completed(request, uiService().showOpen(request));
}

FileDialogResult ShowSave(const FileDialogRequest& request)
{
    return completed(request, uiService().showSave(request));
}

QString ShowFolder(const FolderDialogRequest& request)
{
    return uiService().showFolder(request);
}

} // namespace ui
