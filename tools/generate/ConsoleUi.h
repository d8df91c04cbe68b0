#pragma once

#include <UiService.h>

// The user of a build step: every message goes to stderr and is counted, every dialog is
// cancelled, so that a generator run by the build never waits for anyone.
class ConsoleUi : public ui::UiService
{
public:
    // Makes itself the current service for its lifetime.
    ConsoleUi();
    ~ConsoleUi() override;
    ConsoleUi(const ConsoleUi&) = delete;
    ConsoleUi& operator=(const ConsoleUi&) = delete;

    int messageBox(const ui::ShownMessage& message) override;
    ui::FileDialogResult showOpen(const ui::FileDialogRequest& request) override;
    ui::FileDialogResult showSave(const ui::FileDialogRequest& request) override;

    int messages() const { return messages_; }

private:
    int messages_ = 0;
};
