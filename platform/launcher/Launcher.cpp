#include "Launcher.h"

#include <QDesktopServices>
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
