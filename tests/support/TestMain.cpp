#include <QApplication>
#include <QLocale>

#include <clocale>
#include <gtest/gtest.h>

// Every test executable runs with a real QApplication on the offscreen platform, so that
// widgets, timers and the event loop behave as they do in the programs. The process and every
// program a test starts run in the C locale whatever the machine's LANG and LC_* say, so that no
// result depends on the machine; a test that needs another locale sets it itself.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LANGUAGE");
    std::setlocale(LC_ALL, "C.UTF-8");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
