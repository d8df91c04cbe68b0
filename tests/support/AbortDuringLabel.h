#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <Clock.h>
#include <functional>

namespace testsupport {

// On the virtual clock: the action runs at the first millisecond at which the condition holds.
inline void onceTrue(
    timing::VirtualClock& clock, std::function<bool()> condition, std::function<void()> action)
{
    clock.schedule(
        clock.nowMs() + 1, [&clock, condition = std::move(condition), action = std::move(action)]() mutable {
            if (condition())
                action();
            else
                onceTrue(clock, std::move(condition), std::move(action));
        });
}

// On the virtual clock: once the progress dialog's prompt reads the label, the user clicks its
// Abort button afterMs later, and justAfter runs one millisecond after the click.
inline void clickAbortAfterLabel(timing::VirtualClock& clock, QWidget& progress, const QString& label,
    qint64 afterMs, std::function<void()> justAfter = {})
{
    onceTrue(
        clock,
        [&progress, label] {
            return progress.findChild<QLabel*>(QStringLiteral("LblPrompt"))->text() == label;
        },
        [&clock, &progress, afterMs, justAfter] {
            clock.schedule(clock.nowMs() + afterMs, [&clock, &progress, justAfter] {
                progress.findChild<QPushButton*>(QStringLiteral("CmdAbort"))->click();
                if (justAfter)
                    clock.schedule(clock.nowMs() + 1, justAfter);
            });
        });
}

} // namespace testsupport
