/*
 * Packs the prompt, title and default text into one request and returns the UI service's answer to
 * it unchanged.
 */
#include "InputBox.h"

#include "UiService.h"

#include <QGuiApplication>

namespace ui {

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    InputBoxRequest request;
    request.prompt = prompt;
    request.title = title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
    request.defaultText = defaultText;
    return uiService().inputBox(request);
}

} // namespace ui
