/*
 * Holds the pointer to the service in use and the fallback answers for optional dialogs. Callers
 * should ask uiService() each time, as the current service can change.
 */
#include "UiService.h"

#include "QtUiService.h"

#include <QApplication>

namespace ui {

namespace {

UiService* current = nullptr;

} // namespace

UiService& uiService()
{
    // Built on the first call and kept, so its remembered dialogs last between calls.
    static QtUiService real;
    return current ? *current : real;
}

QString UiService::showFolder(const FolderDialogRequest&)
{
    return {};
}

void UiService::beep()
{
    QApplication::beep();
}

PrinterSetupResult UiService::showPrinterSetup(const PrinterSetupRequest&)
{
    return {};
}

std::optional<QString> UiService::inputBox(const InputBoxRequest&)
{
    return std::nullopt;
}

void setUiService(UiService* service)
{
    current = service;
}

void Beep()
{
    uiService().beep();
}

} // namespace ui
