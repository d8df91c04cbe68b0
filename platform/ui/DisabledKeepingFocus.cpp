#include "DisabledKeepingFocus.h"

namespace ui {

DisabledKeepingFocus::DisabledKeepingFocus(QWidget& widget)
    : widget_(&widget)
{
    // The window's focus widget, not the application's: the window need not be the active one.
    QWidget* focus = widget.window()->focusWidget();
    hadFocus_ = focus && (focus == &widget || widget.isAncestorOf(focus));
    if (hadFocus_)
        focus_ = focus;
    widget.setEnabled(false);
}

DisabledKeepingFocus::~DisabledKeepingFocus()
{
    if (!widget_)
        return;
    widget_->setEnabled(true);
    if (!hadFocus_)
        return;
    // A child the command removed or hid leaves the focus to the widget itself.
    QWidget* focus = focus_ && focus_->isEnabled() && focus_->isVisible() ? focus_.data() : widget_.data();
    focus->setFocus(Qt::OtherFocusReason);
}

} // namespace ui
