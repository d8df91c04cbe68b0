/*
 * Sits as an event filter on the boxes it watches and swallows key presses whose text a number
 * could not hold.
 */
#include "NumericKeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

void NumericKeyFilter::watch(QWidget* box)
{
    box->installEventFilter(this);
}

// Empty text passes, so keys that type nothing, such as the arrows, still work.
bool NumericKeyFilter::passes(const QString& typed)
{
    for (const QChar c : typed) {
        const bool allowed = c.unicode() < 32 || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char(',');
        if (!allowed)
            return false;
    }
    return true;
}

bool NumericKeyFilter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Returning true stops the event before the box sees it.
    return !passes(static_cast<QKeyEvent*>(event)->text());
}
