#include "LeftRunningCheck.h"

#include "ObjectCensus.h"
#include "TestSupport.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace testsupport {

namespace {

// What is due now runs, as it would once control went back to the event loop: what the test
// handed to deleteLater ends (and may hand over more), calls it queued are made, and timers due
// now fire. A dialog that comes up then was left to come by the test: it is named and closed, as
// no user is there to answer it. What ran is the test's, one line for each dialog.
QStringList settle()
{
    QStringList dialogs;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&dialogs] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialogs << dialogLine(*dialog);
            closeDialog(*dialog);
        }
    });
    watch.start(10);
    constexpr int MostPasses = 10;
    std::size_t count = ObjectCensus::mainThreadObjects().size();
    for (int pass = 0; pass < MostPasses; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::size_t left = ObjectCensus::mainThreadObjects().size();
        if (left == count)
            break;
        count = left;
    }
    return dialogs;
}

RunningObjects runningNow()
{
    return runningAmong(ObjectCensus::mainThreadObjects());
}

} // namespace

void LeftRunningCheck::OnTestStart(const testing::TestInfo&)
{
    atStart_ = runningNow();
}

void LeftRunningCheck::OnTestEnd(const testing::TestInfo&)
{
    const QStringList dialogs = settle();
    const RunningObjects left = startedSince(atStart_, runningNow());
    if (dialogs.isEmpty() && left.empty())
        return;
    ADD_FAILURE() << "The test ends with what it started still running; close, delete or stop it before "
                     "the test ends:\n"
                  << joined(dialogs + describe(left));
    stopRunning(left);
}

} // namespace testsupport
