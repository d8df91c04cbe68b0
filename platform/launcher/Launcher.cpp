/*
 * Sends web addresses and program starts through one replaceable launcher, and checks or ends
 * processes by id with signals and /proc.
 */
#include "Launcher.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include <csignal>

namespace launcher {
namespace {

class DesktopLauncher : public Launcher
{
public:
    bool openUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
    bool startProgram(const QString& fullPath, qint64* pid) override
    {
        return QProcess::startDetached(fullPath, {}, {}, pid);
    }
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
    // Only the pointer is kept: the caller owns the launcher and must set another or nullptr
    // before destroying it.
    installed = launcher;
}

bool RecordingLauncher::openUrl(const QString& url)
{
    openedUrls_.append(url);
    return answer_;
}

bool RecordingLauncher::startProgram(const QString& fullPath, qint64* pid)
{
    startedPrograms_.append(fullPath);
    // Nothing runs that could be watched.
    if (pid)
        *pid = 0;
    return answer_;
}

bool programRuns(qint64 pid)
{
    // Signal 0 delivers nothing and only tests whether the process can be signalled. Ids of 0 or
    // below would address groups of processes.
    if (pid <= 0 || ::kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    // An exited process stays listed, in state Z, until its parent collects it.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The program's name stands in parentheses and may itself hold ")", so the state is sought
    // after the last one: "7 (a) b) S 1" gives "S".
    const qsizetype state = line.lastIndexOf(')') + 2;
    return state < line.size() && line[state] != 'Z';
}

void endProgram(qint64 pid)
{
    if (pid > 0)
        ::kill(static_cast<pid_t>(pid), SIGTERM);
}

} // namespace launcher
