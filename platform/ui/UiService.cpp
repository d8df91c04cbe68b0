#include "UiService.h"

#include "QtUiService.h"

namespace ui {

namespace {

UiService* current = nullptr;

} // namespace

UiService& uiService()
{
    static QtUiService real;
    return current ? *current : real;
}

QString UiService::showFolder(const FolderDialogRequest&)
{
    return {};
}

void setUiService(UiService* service)
{
    current = service;
}

} // namespace ui
