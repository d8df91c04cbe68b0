#include "NumericKeyFilter.h"

#include <QKeyEvent>
#include <QWidget>

void NumericKeyFilter::watch(QWidget* box)
{
    box->installEventFilter(this);
}

bool NumericKeyFilter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (typed.isEmpty())
        return false;
    const QChar c = typed.front();
    if (c.unicode() < 32)
        return false;
    const bool allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')
        || c == QLatin1Char('-') || c == QLatin1Char(',');
    return !allowed;
}
