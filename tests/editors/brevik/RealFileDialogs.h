#pragma once

#include <QtUiService.h>

#include <UiService.h>

// The real file dialogs, which a user answers with typed keys; a message box is recorded as the
// scripted user records it, so that one shown fails the test instead of waiting for a click.
class RealFileDialogs : public ui::ScriptedUi
{
public:
    ui::FileDialogResult showOpen(const ui::FileDialogRequest& request) override
    {
        return dialogs_.showOpen(request);
    }
    ui::FileDialogResult showSave(const ui::FileDialogRequest& request) override
    {
        return dialogs_.showSave(request);
    }

private:
    ui::QtUiService dialogs_;
};
