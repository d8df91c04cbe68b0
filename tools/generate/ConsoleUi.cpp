/*
 * Registers the object as the ui service while it lives, prints and counts messages, and answers
 * at once: OK for an OK-only box, Cancel for other button sets.
 */
#include "ConsoleUi.h"

#include <MessageBox.h>
#include <cstdio>

ConsoleUi::ConsoleUi()
{
    ui::setUiService(this);
}

ConsoleUi::~ConsoleUi()
{
    ui::setUiService(nullptr);
}

int ConsoleUi::messageBox(const ui::ShownMessage& message)
{
    ++messages_;
    std::fprintf(stderr, "%s\n", qPrintable(message.text));
    return message.buttons == ui::vbOKOnly ? ui::vbOK : ui::vbCancel;
}

ui::FileDialogResult ConsoleUi::showOpen(const ui::FileDialogRequest&)
{
    return {};
}

ui::FileDialogResult ConsoleUi::showSave(const ui::FileDialogRequest&)
{
    return {};
}
