#pragma once

#include <QList>

#include <UiServiceOverlay.h>

namespace harnel::server {

// While a bus call runs, its message boxes wait: they are shown from the event loop once the
// call has replied, so that an open box holds up no caller. A box that asks a question is
// answered by the user at once, as no call could reply without the answer.
class BoxesAfterReply : public ui::UiServiceOverlay
{
public:
    BoxesAfterReply() = default;
    ~BoxesAfterReply() override;

    int messageBox(const ui::ShownMessage& message) override;

private:
    QList<ui::ShownMessage> held_;
};

} // namespace harnel::server
