/*
 * Shows the wait cursor for the object's lifetime, or until an earlier restore().
 */
#include "WaitCursor.h"

#include <QGuiApplication>

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    restore();
}

void WaitCursor::restore()
{
    // Qt stacks override cursors, so a second restore would remove someone else's.
    if (!shown_)
        return;
    shown_ = false;
    QGuiApplication::restoreOverrideCursor();
}
