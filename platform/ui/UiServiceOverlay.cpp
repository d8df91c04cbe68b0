/*
 * Forwards each call to the service that was current at construction, so a subclass overrides only
 * what it wants to take.
 */
#include "UiServiceOverlay.h"

namespace ui {

// The previous service must be read before this one is installed, or the calls would forward to
// themselves.
UiServiceOverlay::UiServiceOverlay()
    : previous_(uiService())
{
    setUiService(this);
}

UiServiceOverlay::~UiServiceOverlay()
{
    // Overlays must therefore end in reverse order of creation, and the previous service must
    // outlive this one.
    setUiService(&previous_);
}

int UiServiceOverlay::messageBox(const ShownMessage& message)
{
    return previous_.messageBox(message);
}

FileDialogResult UiServiceOverlay::showOpen(const FileDialogRequest& request)
{
    return previous_.showOpen(request);
}

FileDialogResult UiServiceOverlay::showSave(const FileDialogRequest& request)
{
    return previous_.showSave(request);
}

QString UiServiceOverlay::showFolder(const FolderDialogRequest& request)
{
    return previous_.showFolder(request);
}

void UiServiceOverlay::beep()
{
    previous_.beep();
}

PrinterSetupResult UiServiceOverlay::showPrinterSetup(const PrinterSetupRequest& request)
{
    return previous_.showPrinterSetup(request);
}

std::optional<QString> UiServiceOverlay::inputBox(const InputBoxRequest& request)
{
    return previous_.inputBox(request);
}

} // namespace ui
