#include "LeftRunningCheck.h"
#include "ObjectCensus.h"
#include "TestTimes.h"

#include <QApplication>
#include <QLocale>

#include <clocale>
#include <gtest/gtest.h>

// Every test executable runs with a real QApplication on the offscreen platform, so that
// widgets, timers and the event loop behave as they do in the programs. The process and every
// program a test starts run in the C locale whatever the machine's LANG and LC_* say, so that no
// result depends on the machine; a test that needs another locale sets it itself. Every test
// must end with nothing of its own left running: the census counts objects from the start, so
// that the check finds what nothing points at.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LANGUAGE");
    std::setlocale(LC_ALL, "C.UTF-8");
    testsupport::ObjectCensus census;
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    testing::InitGoogleTest(&argc, argv);
    // Listeners hear of a test's end last first: the printer, before the check, reports the
    // check's failure with the test.
    testing::UnitTest::GetInstance()->listeners().Append(new testsupport::LeftRunningCheck);
    if (testsupport::TestTimes* times = testsupport::TestTimes::fromEnvironment())
        testing::UnitTest::GetInstance()->listeners().Append(times);
    return RUN_ALL_TESTS();
}
