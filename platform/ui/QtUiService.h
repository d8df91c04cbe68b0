#pragma once

#include "UiService.h"

#include <QPointer>

class QFileDialog;

namespace ui {

// The real dialogs: QMessageBox, the non-native QFileDialog (which also works
// offscreen), QPrintDialog and QInputDialog.
class QtUiService : public UiService
{
public:
    int messageBox(const ShownMessage& message) override;
    FileDialogResult showOpen(const FileDialogRequest& request) override;
    FileDialogResult showSave(const FileDialogRequest& request) override;
    QString showFolder(const FolderDialogRequest& request) override;
    PrinterSetupResult showPrinterSetup(const PrinterSetupRequest& request) override;
    std::optional<QString> inputBox(const InputBoxRequest& request) override;

private:
    // One dialog for files and one for folders, kept for the next time.
    QPointer<QFileDialog> fileDialog_;
    QPointer<QFileDialog> folderDialog_;
};

} // namespace ui
