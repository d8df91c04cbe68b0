#include "HelpFile.h"

#include "App_Main.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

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
    QUrl address = QUrl::fromLocalFile(file);
    if (topic != 0)
        address.setFragment(QString::number(topic));
    if (QFileInfo::exists(file) && launcher::current().openUrl(address.toString()))
        return true;
    ui::MsgBox(QStringLiteral("Unable to open the help file ") + file + QStringLiteral("."));
    return false;
}

} // namespace HelpFile
