#pragma once

#include "ObjectCensus.h"

#include <QStringList>

class QWidget;

#include <vector>

namespace testsupport {

// What keeps running in the process once a test has ended: top-level windows on screen, and
// objects with a timer that still counts (a script waiting for a dialog, a poll, a blink).
struct RunningObjects
{
    std::vector<CountedObject> shownWindows;
    std::vector<CountedObject> timed;

    bool empty() const { return shownWindows.empty() && timed.empty(); }
    bool operator==(const RunningObjects&) const = default;
};

// Which of the objects (main-thread objects, all alive) run.
RunningObjects runningAmong(const std::vector<CountedObject>& objects);

// What runs in now and did not in before.
RunningObjects startedSince(const RunningObjects& before, const RunningObjects& now);

// One line for each window and timer, as a test's failure names them; the timers of a window's
// own widgets go with the window.
QStringList describe(const RunningObjects& running);

// The object's class, with its name and a window's title where it has them.
QString named(const QObject* object);

// One line naming a dialog that came up once the test had ended: its class, title and text.
QString dialogLine(const QWidget& dialog);
// Closes the dialog as its Escape key would, ending its exec().
void closeDialog(QWidget& dialog);

// Hides the windows and stops the timers. Nothing is deleted: a window may be one the program
// keeps for the whole run.
void stopRunning(const RunningObjects& running);

} // namespace testsupport
