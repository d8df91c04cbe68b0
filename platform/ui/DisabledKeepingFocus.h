#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

// Disables the widget while a command works on it, so that it takes no input meanwhile, and
// enables it again when the object goes, however the command ends. Qt hands the focus of a
// widget it disables to the next widget and does not give it back: the focus the widget or one
// of its children had comes back to it.
class DisabledKeepingFocus
{
public:
    explicit DisabledKeepingFocus(QWidget& widget);
    ~DisabledKeepingFocus();
    DisabledKeepingFocus(const DisabledKeepingFocus&) = delete;
    DisabledKeepingFocus& operator=(const DisabledKeepingFocus&) = delete;

private:
    QPointer<QWidget> widget_;
    bool hadFocus_ = false;
    QPointer<QWidget> focus_; // the widget itself or the child of it that had the focus
};

} // namespace ui
