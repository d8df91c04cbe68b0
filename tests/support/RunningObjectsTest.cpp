#include "RunningObjects.h"

#include "LeftRunningCheck.h"

#include <QFile>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using testsupport::CountedObject;
using testsupport::describe;
using testsupport::runningAmong;
using testsupport::RunningObjects;
using testsupport::startedSince;

// An object that counts with a timer of its own rather than a QTimer, as Qt's widgets do.
class Ticking : public QObject
{
public:
    Ticking() { startTimer(250); }
};

// A shown window and a started timer that nothing owns run on; a stopped timer, a window never
// shown and the timing of a widget's own parts (a cursor's blink) do not.
TEST(LeftRunning, NamesTheShownWindowsAndTheCountingTimers)
{
    QTimer waiting;
    waiting.setObjectName(QStringLiteral("waiting for a dialog"));
    waiting.start(0);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Left open"));
    window.show();
    QTimer stopped;
    QWidget neverShown;
    Ticking blink;
    blink.setParent(&neverShown);
    Ticking ticking;

    const RunningObjects running = runningAmong(
        {{&waiting, 1}, {&window, 2}, {&stopped, 3}, {&neverShown, 4}, {&blink, 5}, {&ticking, 6}});
    EXPECT_EQ(describe(running),
        (QStringList {QStringLiteral("a window left open: QWidget titled \"Left open\""),
            QStringLiteral(
                "a timer left running: QTimer \"waiting for a dialog\", every 0 ms, owned by nothing"),
            QStringLiteral(
                "a timer left running: (anonymous namespace)::Ticking, every 250 ms, owned by nothing")}));
}

// A window's own timers are the window's: closing it ends them.
TEST(LeftRunning, AWindowsTimersGoWithTheWindow)
{
    QWidget window;
    window.show();
    QTimer poll(&window);
    poll.start(10);
    QTimer elsewhere;
    QTimer beside(&elsewhere);
    beside.start(20);

    const RunningObjects running = runningAmong({{&window, 1}, {&poll, 2}, {&elsewhere, 3}, {&beside, 4}});
    EXPECT_EQ(describe(running),
        (QStringList {QStringLiteral("a window left open: QWidget titled \"\""),
            QStringLiteral("a timer left running: QTimer, every 20 ms, owned by QTimer")}));
}

// What already ran when the test began is not the test's; an object made later at the same
// address is.
TEST(LeftRunning, OnlyWhatStartedDuringTheTestCounts)
{
    QTimer before;
    before.start(50);
    QWidget shownBefore;
    shownBefore.show();
    const RunningObjects atStart = runningAmong({{&before, 1}, {&shownBefore, 2}});
    EXPECT_TRUE(startedSince(atStart, runningAmong({{&before, 1}, {&shownBefore, 2}})).empty());

    const RunningObjects atEnd = runningAmong({{&before, 3}, {&shownBefore, 2}});
    EXPECT_EQ(startedSince(atStart, atEnd).timed, (std::vector<CountedObject> {{&before, 3}}));
}

// After a failure the check stops what was left, so that it cannot act in the next test.
TEST(LeftRunning, StoppingHidesTheWindowsAndEndsTheTimers)
{
    QTimer waiting;
    waiting.start(0);
    Ticking ticking;
    QWidget window;
    window.show();
    const std::vector<CountedObject> objects {{&waiting, 1}, {&ticking, 2}, {&window, 3}};

    testsupport::stopRunning(runningAmong(objects));
    EXPECT_TRUE(runningAmong(objects).empty());
    EXPECT_FALSE(waiting.isActive());
    EXPECT_FALSE(window.isVisible());
}

// A box that a test left queued comes up once it has ended: the check names it by its title and
// text, and closes it.
TEST(LeftRunning, ADialogThatCameUpLateIsNamedByItsText)
{
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("KVDatabase-Store"), QStringLiteral("Error Number 9"));
    EXPECT_EQ(testsupport::dialogLine(box),
        QStringLiteral("a dialog came up after the test's end: QMessageBox titled \"KVDatabase-Store\" "
                       "saying \"Error Number 9\""));
}

// A folder of empty files, which Qt's file system model reads on its own thread.
struct FolderOfFiles
{
    explicit FolderOfFiles(int count)
    {
        for (int n = 0; n < count; ++n)
            QFile(dir.filePath(QStringLiteral("%1.dat").arg(n))).open(QIODevice::WriteOnly);
    }

    QTemporaryDir dir;
};

// The failures that the check reports of a test that does what is given.
std::vector<std::string> failuresOfTheCheck(const std::function<void()>& test)
{
    testsupport::LeftRunningCheck check;
    const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        check.OnTestStart(info);
        test();
        check.OnTestEnd(info);
    }
    std::vector<std::string> messages;
    for (int i = 0; i < failures.size(); ++i)
        messages.emplace_back(failures.GetTestPartResult(i).message());
    return messages;
}

// Qt's reading of a folder, and the sort of what it read, end by themselves once the test has
// ended: the check lets them end before it counts.
TEST(LeftRunning, QtsReadingOfAFolderEndsBeforeTheCount)
{
    constexpr int Files = 2000;
    const FolderOfFiles folder(Files);
    QFileSystemModel files;
    EXPECT_EQ(failuresOfTheCheck([&] { files.setRootPath(folder.dir.path()); }), std::vector<std::string>());
    EXPECT_EQ(files.rowCount(files.index(folder.dir.path())), Files) << "the check counted before the end";
}

// However much Qt still reads, a timer the test started and left running fails the test, named
// alone, and is stopped.
TEST(LeftRunning, ATestsOwnTimerFailsItBesideQtsReading)
{
    const FolderOfFiles folder(200);
    QFileSystemModel files;
    QTimer left;
    left.setObjectName(QStringLiteral("left by the test"));
    const std::vector<std::string> failures = failuresOfTheCheck([&] {
        files.setRootPath(folder.dir.path());
        left.start(0);
    });
    EXPECT_EQ(failures,
        std::vector<std::string> {
            "Failed\nThe test ends with what it started still running; close, delete or "
            "stop it before the test ends:\na timer left running: QTimer \"left by the "
            "test\", every 0 ms, owned by nothing"});
    EXPECT_FALSE(left.isActive());
}

// A test that listens to an object outliving it with a slot on its own locals fails by its name,
// the signal named, and the connection ends before anything can call into the ended test.
TEST(LeftRunning, AConnectionLeftToTheTestsStackFailsItByItsSignal)
{
    QObject kept;
    kept.setObjectName(QStringLiteral("kept"));
    static bool ended;
    static int heardAfterTheEnd;
    ended = false;
    heardAfterTheEnd = 0;
    const std::vector<std::string> failures = failuresOfTheCheck([&kept] {
        int heard = 0;
        QObject::connect(&kept, &QObject::objectNameChanged, &kept, [&heard] {
            if (ended)
                ++heardAfterTheEnd;
            else
                ++heard;
        });
    });
    ended = true;
    kept.setObjectName(QStringLiteral("renamed"));
    EXPECT_EQ(failures,
        std::vector<std::string> {
            "Failed\nLeftRunning.AConnectionLeftToTheTestsStackFailsItByItsSignal ends with a connection "
            "to its own stack still made; give it a context object of the test's own scope, or "
            "disconnect it, before the test ends:\na connection to the test's stack: QObject \"kept\" "
            "signal objectNameChanged(QString), heard in QObject \"kept\""});
    EXPECT_EQ(heardAfterTheEnd, 0);
}

// A connection that ends with the test, by a context of its own scope or held and disconnected,
// passes; so does one whose slot holds nothing of the test's, and a poll that stopped itself and
// waits for its deletion.
TEST(LeftRunning, ConnectionsThatEndWithTheTestPass)
{
    QObject kept;
    static int heardAfterwards;
    heardAfterwards = 0;
    EXPECT_EQ(failuresOfTheCheck([&kept] {
        int heard = 0;
        const QObject listening;
        QObject::connect(&kept, &QObject::objectNameChanged, &listening, [&heard] { ++heard; });
        const QMetaObject::Connection held
            = QObject::connect(&kept, &QObject::objectNameChanged, [&heard] { ++heard; });
        QObject::connect(&kept, &QObject::objectNameChanged, [] { ++heardAfterwards; });
        auto* poll = new QTimer(&kept);
        QObject::connect(poll, &QTimer::timeout, poll, [&heard] { ++heard; });
        poll->start(10);
        poll->stop();
        poll->deleteLater();
        kept.setObjectName(QStringLiteral("named"));
        EXPECT_EQ(heard, 2);
        QObject::disconnect(held);
    }),
        std::vector<std::string>());
    kept.setObjectName(QStringLiteral("renamed"));
    EXPECT_EQ(heardAfterwards, 2);
}

} // namespace
