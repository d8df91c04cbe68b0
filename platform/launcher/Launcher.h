#pragma once

#include <QList>
#include <QString>

namespace launcher {

// How the programs hand a web address to the user's browser and start another program.
// Tests replace it with a RecordingLauncher so nothing is opened for real.
class Launcher
{
public:
    virtual ~Launcher() = default;
    virtual bool openUrl(const QString& url) = 0;
    // Starts the program on its own, so that it outlives this one. With pid given: the started
    // process's id, or 0 when nothing was started that could be watched.
    virtual bool startProgram(const QString& fullPath, qint64* pid = nullptr) = 0;
};

// True while the process with that id runs; false once it has exited, even while its parent
// has not yet collected it.
bool programRuns(qint64 pid);
// Asks the process with that id to end.
void endProgram(qint64 pid);

// The launcher in use: the one set with setLauncher, else the desktop's own.
Launcher& current();
// nullptr restores the desktop launcher.
void setLauncher(Launcher* launcher);

class RecordingLauncher : public Launcher
{
public:
    bool openUrl(const QString& url) override;
    bool startProgram(const QString& fullPath, qint64* pid = nullptr) override;

    const QList<QString>& openedUrls() const { return openedUrls_; }
    const QList<QString>& startedPrograms() const { return startedPrograms_; }
    void setAnswer(bool answer) { answer_ = answer; }

private:
    QList<QString> openedUrls_;
    QList<QString> startedPrograms_;
    bool answer_ = true;
};

} // namespace launcher
