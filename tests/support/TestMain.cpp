#include <QApplication>

#include <gtest/gtest.h>

// Every test executable runs with a real QApplication on the offscreen platform, so that
// widgets, timers and the event loop behave as they do in the programs.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
