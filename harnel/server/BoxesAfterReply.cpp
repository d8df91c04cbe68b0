#include "BoxesAfterReply.h"

#include <QCoreApplication>
#include <QTimer>

#include <MessageBox.h>

namespace harnel::server {

BoxesAfterReply::BoxesAfterReply()
    : previous_(ui::uiService())
{
    ui::setUiService(this);
}

BoxesAfterReply::~BoxesAfterReply()
{
    ui::setUiService(&previous_);
    for (const ui::ShownMessage& message : held_)
        QTimer::singleShot(0, qApp, [message] { ui::uiService().messageBox(message); });
}

int BoxesAfterReply::messageBox(const ui::ShownMessage& message)
{
    if (message.buttons != ui::vbOKOnly)
        return previous_.messageBox(message);
    held_.append(message);
    return ui::vbOK;
}

ui::FileDialogResult BoxesAfterReply::showOpen(const ui::FileDialogRequest& request)
{
    return previous_.showOpen(request);
}

ui::FileDialogResult BoxesAfterReply::showSave(const ui::FileDialogRequest& request)
{
    return previous_.showSave(request);
}

QString BoxesAfterReply::showFolder(const ui::FolderDialogRequest& request)
{
    return previous_.showFolder(request);
}

void BoxesAfterReply::beep()
{
    previous_.beep();
}

ui::PrinterSetupResult BoxesAfterReply::showPrinterSetup(const ui::PrinterSetupRequest& request)
{
    return previous_.showPrinterSetup(request);
}

std::optional<QString> BoxesAfterReply::inputBox(const ui::InputBoxRequest& request)
{
    return previous_.inputBox(request);
}

} // namespace harnel::server
