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
    virtual bool startProgram(const QString& fullPath) = 0;
};

// The launcher in use: the one set with setLauncher, else the desktop's own.
Launcher& current();
// nullptr restores the desktop launcher.
void setLauncher(Launcher* launcher);

class RecordingLauncher : public Launcher
{
public:
    bool openUrl(const QString& url) override;
    bool startProgram(const QString& fullPath) override;

    const QList<QString>& openedUrls() const { return openedUrls_; }
    const QList<QString>& startedPrograms() const { return startedPrograms_; }
    void setAnswer(bool answer) { answer_ = answer; }

private:
    QList<QString> openedUrls_;
    QList<QString> startedPrograms_;
    bool answer_ = true;
};

} // namespace launcher
