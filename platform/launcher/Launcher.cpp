#include "Launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace launcher {
namespace {

class DesktopLauncher : public Launcher
{
public:
    bool openUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
    bool startProgram(const QString& fullPath) override { return QProcess::startDetached(fullPath, {}); }
};

Launcher* installed = nullptr;

} // namespace

Launcher& current()
{
    static DesktopLauncher desktop;
    return installed ? *installed : desktop;
}

void setLauncher(Launcher* launcher)
{
    installed = launcher;
}

bool openHelpFile(const QString& file, qint32 topic)
{
    if (!QFileInfo::exists(file))
        return false;
    QUrl address = QUrl::fromLocalFile(file);
    if (topic != 0)
        address.setFragment(QString::number(topic));
    return current().openUrl(address.toString());
}

bool RecordingLauncher::openUrl(const QString& url)
{
    openedUrls_.append(url);
    return answer_;
}

bool RecordingLauncher::startProgram(const QString& fullPath)
{
    startedPrograms_.append(fullPath);
    return answer_;
}

} // namespace launcher
