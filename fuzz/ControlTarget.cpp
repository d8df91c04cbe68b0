/*
 * Prepares the process for a fuzz target, with the platform chosen before the application is
 * constructed, which is when Qt reads it. The application and the clock are static because both
 * must outlive this call.
 */
#include "ControlTarget.h"

#include "EventlessClock.h"
#include "FuzzFiles.h"

#include <QApplication>
#include <QDir>

void startControlTarget(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    QDir::setCurrent(fuzzfiles::folderPath());
    static fuzzharness::EventlessClock clock;
    timing::setClock(&clock);
}
