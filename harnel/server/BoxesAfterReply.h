#pragma once

#include <QList>

#include <UiService.h>

namespace harnel::server {

// While a bus call runs, its message boxes wait: they are shown from the event loop once the
// call has replied, so that an open box holds up no caller. A box that asks a question is
// answered by the user at once, as no call could reply without the answer.
class BoxesAfterReply : public ui::UiService
{
public:
    BoxesAfterReply();
    ~BoxesAfterReply() override;
    BoxesAfterReply(const BoxesAfterReply&) = delete;
    BoxesAfterReply& operator=(const BoxesAfterReply&) = delete;

    int messageBox(const ui::ShownMessage& message) override;
    ui::FileDialogResult showOpen(const ui::FileDialogRequest& request) override;
    ui::FileDialogResult showSave(const ui::FileDialogRequest& request) override;
    QString showFolder(const ui::FolderDialogRequest& request) override;
    void beep() override;
    ui::PrinterSetupResult showPrinterSetup(const ui::PrinterSetupRequest& request) override;
    std::optional<QString> inputBox(const ui::InputBoxRequest& request) override;

private:
    ui::UiService& previous_;
    QList<ui::ShownMessage> held_;
};

} // namespace harnel::server
