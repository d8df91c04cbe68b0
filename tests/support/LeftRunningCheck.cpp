#include "LeftRunningCheck.h"

#include "FolderReaders.h"
#include "ObjectCensus.h"
#include "TestSupport.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace testsupport {

namespace {

RunningObjects runningNow()
{
    return runningAmong(ObjectCensus::mainThreadObjects());
}

// What is due now runs, as it would once control went back to the event loop: what the test
// handed to deleteLater ends (and may hand over more), calls it queued are made, and timers due
// now fire, until a pass changes nothing (a timer started in one pass fires in the next).
void runDue()
{
    constexpr int MostPasses = 10;
    std::vector<CountedObject> objects = ObjectCensus::mainThreadObjects();
    RunningObjects running = runningAmong(objects);
    for (int pass = 0; pass < MostPasses; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<CountedObject> left = ObjectCensus::mainThreadObjects();
        RunningObjects stillRunning = runningAmong(left);
        if (left == objects && stillRunning == running)
            break;
        objects = std::move(left);
        running = std::move(stillRunning);
    }
}

// What is due runs, and Qt's own reading of folders ends. A dialog that comes up meanwhile was
// left to come by the test: it is named and closed, as no user is there to answer it. What ran
// is the test's, one line for each dialog.
QStringList settle()
{
    QStringList lines;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&lines] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            lines << dialogLine(*dialog);
            closeDialog(*dialog);
        }
    });
    watch.start(10);
    runDue();
    if (!letFolderReadersFinish(runDue))
        lines << QStringLiteral("Qt's reading of a folder for a file list did not end");
    return lines;
}

} // namespace

void LeftRunningCheck::OnTestStart(const testing::TestInfo&)
{
    atStart_ = runningNow();
    connections_.emplace();
}

void LeftRunningCheck::OnTestEnd(const testing::TestInfo& test)
{
    // Before anything runs: a signal that what settles sends would reach the ended test.
    const QStringList toTheStack = connections_ ? connections_->endLeftovers() : QStringList();
    connections_.reset();
    if (!toTheStack.isEmpty()) {
        ADD_FAILURE() << test.test_suite_name() << '.' << test.name()
                      << " ends with a connection to its own stack still made; give it a context object of "
                         "the test's own scope, or disconnect it, before the test ends:\n"
                      << joined(toTheStack);
    }
    const QStringList settled = settle();
    const RunningObjects left = startedSince(atStart_, runningNow());
    if (settled.isEmpty() && left.empty())
        return;
    ADD_FAILURE() << "The test ends with what it started still running; close, delete or stop it before "
                     "the test ends:\n"
                  << joined(settled + describe(left));
    stopRunning(left);
}

} // namespace testsupport
