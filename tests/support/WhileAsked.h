#pragma once

#include <QString>

#include <UiServiceOverlay.h>
#include <functional>
#include <utility>

namespace testsupport {

// A user who, shown the message of this text, first does something (looks at the instrument, takes
// time to read) and then answers as the service beneath answers; every other box goes on as it is.
class WhileAsked : public ui::UiServiceOverlay
{
public:
    WhileAsked(QString text, std::function<void()> meanwhile)
        : text_(std::move(text))
        , meanwhile_(std::move(meanwhile))
    {
    }

    int messageBox(const ui::ShownMessage& message) override
    {
        if (message.text == text_)
            meanwhile_();
        return previous().messageBox(message);
    }

private:
    QString text_;
    std::function<void()> meanwhile_;
};

} // namespace testsupport
