#include "HelpFile.h"

#include "App_Main.h"

#include <QDir>

#include <Launcher.h>
#include <MessageBox.h>

namespace HelpFile {

QString path()
{
    return QDir(App_Main::ProgramFolder()).filePath(QStringLiteral("kvtl32.hlp"));
}

bool show(qint32 topic)
{
    const QString file = path();
    if (launcher::openHelpFile(file, topic))
        return true;
    ui::MsgBox(QStringLiteral("Unable to open the help file ") + file + QStringLiteral("."));
    return false;
}

} // namespace HelpFile
