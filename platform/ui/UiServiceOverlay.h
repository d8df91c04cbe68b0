#pragma once

#include "UiService.h"

namespace ui {

// A service laid over the current one for its lifetime: each call goes on to the service that
// was current before, unless a subclass takes it; that one is current again when it goes.
class UiServiceOverlay : public UiService
{
public:
    UiServiceOverlay();
    ~UiServiceOverlay() override;
    UiServiceOverlay(const UiServiceOverlay&) = delete;
    UiServiceOverlay& operator=(const UiServiceOverlay&) = delete;

    int messageBox(const ShownMessage& message) override;
    FileDialogResult showOpen(const FileDialogRequest& request) override;
    FileDialogResult showSave(const FileDialogRequest& request) override;
    QString showFolder(const FolderDialogRequest& request) override;
    void beep() override;
    PrinterSetupResult showPrinterSetup(const PrinterSetupRequest& request) override;
    std::optional<QString> inputBox(const InputBoxRequest& request) override;

protected:
    UiService& previous() const { return previous_; }

private:
    UiService& previous_;
};

} // namespace ui
