#include "BoxesAfterReply.h"

#include <QCoreApplication>
#include <QTimer>

#include <MessageBox.h>

namespace harnel::server {

BoxesAfterReply::~BoxesAfterReply()
{
    // Shown from the event loop, by the service current then: the one this lay over.
    for (const ui::ShownMessage& message : held_)
        QTimer::singleShot(0, qApp, [message] { ui::uiService().messageBox(message); });
}

int BoxesAfterReply::messageBox(const ui::ShownMessage& message)
{
    if (message.buttons != ui::vbOKOnly)
        return previous().messageBox(message);
    held_.append(message);
    return ui::vbOK;
}

} // namespace harnel::server
