#include "frmMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(pellaro::frmMain::Title);
    QApplication::setApplicationDisplayName(pellaro::frmMain::Title);
    pellaro::frmMain main;
    main.start();
    return QApplication::exec();
}
