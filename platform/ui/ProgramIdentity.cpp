#include "ProgramIdentity.h"

#include <QApplication>
#include <QIcon>

namespace ui {

void SetProgramIdentity(const QString& title, const QString& desktopName)
{
    // The application's name, not its display name: Qt appends a display name that was set to
    // every window title.
    QCoreApplication::setApplicationName(title);
    QGuiApplication::setDesktopFileName(desktopName);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(desktopName)));
}

} // namespace ui
