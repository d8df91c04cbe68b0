#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace ui {

struct MessageButton
{
    QString caption;
    int answer = 0;
};

// The buttons of a button set (vbOKOnly .. vbRetryCancel), left to right, with the platform's
// captions. An unknown set shows OK only.
QList<MessageButton> messageButtons(int buttons);

// The answer of the default button (vbDefaultButton1 .. 3); a default beyond the last
// button falls back to the first.
int defaultAnswer(int buttons, int defaultButton);

// What Esc or closing the box answers: Cancel where the box has one, the only button of a
// one-button box; none for the other sets, whose boxes stay until a button is chosen.
std::optional<int> escapeAnswer(int buttons);

} // namespace ui
