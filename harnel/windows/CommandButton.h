#pragma once

#include <QPushButton>

namespace harnel::windows {

// A push button whose caption wraps onto further lines where the button is too narrow, as the
// browser's captions expect ("  Load          &All" shows Load over All).
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace harnel::windows
