#pragma once

#include "UiService.h"

namespace ui {

// The real dialogs: QMessageBox and the non-native QFileDialog (which also works offscreen).
class QtUiService : public UiService
{
public:
    int messageBox(const ShownMessage& message) override;
    FileDialogResult showOpen(const FileDialogRequest& request) override;
    FileDialogResult showSave(const FileDialogRequest& request) override;
    QString showFolder(const FolderDialogRequest& request) override;
};

} // namespace ui
