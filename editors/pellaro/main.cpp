/*
 * Runs the program; the window needs QApplication constructed before it.
 */
#include "frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    pellaro::frmMain main;
    main.start();
    return QApplication::exec();
}
