#pragma once

#include <QString>

#include <optional>

namespace ui {

// An input box as the program asks for it. An empty title shows the application's display name.
struct InputBoxRequest
{
    QString prompt;
    QString title;
    QString defaultText;
};

// Shows a modal input box with the prompt and the default text selected; the text typed, or
// nullopt when the user cancelled.
std::optional<QString> InputBox(
    const QString& prompt, const QString& title = {}, const QString& defaultText = {});

} // namespace ui
