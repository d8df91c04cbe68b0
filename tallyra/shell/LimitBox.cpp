/*
 * Watches a line edit through an event filter and passes its number to the window that is active
 * at that moment. Both ways of committing, Enter and loss of focus, go through number(), which
 * puts the window's own limit back when the text does not convert.
 */
#include "LimitBox.h"

#include "LimitText.h"
#include "TraceWindow.h"

#include <QKeyEvent>

#include <NumericKeyFilter.h>
#include <RequestValues.h>

namespace {

constexpr int EnterDecimals = 14;
constexpr int FocusDecimals = 13;

} // namespace

// The line edit is also the parent, so this helper is deleted with it.
LimitBox::LimitBox(QLineEdit* box, ActiveWindow activeWindow)
    : QObject(box)
    , box_(box)
    , activeWindow_(std::move(activeWindow))
{
    box_->installEventFilter(this);
}

std::optional<double> LimitBox::number(TraceWindow* window) const
{
    const std::optional<double> value = limittext::read(box_->text());
    if (!value)
        box_->setText(limittext::fixed(window ? window->get_limit_value() : 0, FocusDecimals));
    return value;
}

bool LimitBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Consumed here, so the line edit does not see Enter and emits no returnPressed.
            enterPressed();
            return true;
        }
        // Returning true swallows the key, so a refused character never reaches the box.
        return !NumericKeyFilter::passes(key->text());
    }
    // A box that loses the focus because it was switched off keeps its emptied text.
    if (event->type() == QEvent::FocusOut && box_->isEnabled())
        focusLost();
    return false;
}

void LimitBox::enterPressed()
{
    Limit_Value_Source = 1.0;
    Limit_Text_Entered = 1.0;
    TraceWindow* window = activeWindow_();
    const std::optional<double> value = number(window);
    if (!value)
        return;
    box_->setText(limittext::fixed(*value, EnterDecimals));
    // A window that turns the value down, or no window at all, must not leave the typed number
    // standing as if it applied.
    if (!window || !window->set_limit_status(3, *value)) {
        box_->setText(limittext::fixed(window ? window->get_limit_value() : 0, FocusDecimals));
        return;
    }
    Redraw_Reset_Flag = 1.0;
}

void LimitBox::focusLost()
{
    const QString text = box_->text();
    // Leaving the box empty or on MULTI therefore commits a limit of 0, unlike Enter, which reads
    // the text as it stands.
    if (text.isEmpty() || text == QLatin1StringView("MULTI"))
        box_->setText(QStringLiteral("0"));
    TraceWindow* window = activeWindow_();
    const std::optional<double> value = number(window);
    if (!value)
        return;
    box_->setText(limittext::fixed(*value, FocusDecimals));
    if (window)
        window->set_limit_status(3, *value);
}
