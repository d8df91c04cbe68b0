#pragma once

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QString>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <frmInProgress.h>
#include <functional>

namespace testsupport {

// The program's thread held for holdMs at a time, as by a window whose paint takes that long: once
// armed() holds, each of the next passes of the event loop stalls, stalls times in all.
class StalledWindows
{
public:
    StalledWindows(std::function<bool()> armed, int stalls = 2, int holdMs = 400)
    {
        timer_.setInterval(1);
        QObject::connect(
            &timer_, &QTimer::timeout, [this, armed = std::move(armed), stalls, holdMs]() mutable {
                if (!armed_ && !armed())
                    return;
                armed_ = true;
                QThread::msleep(holdMs);
                if (--stalls == 0)
                    timer_.stop();
            });
        timer_.start();
    }
    // Armed once the progress dialog's prompt begins with the text given.
    StalledWindows(const frmInProgress& progress, const QString& promptStart, int stalls = 2)
        : StalledWindows(
            [prompt = progress.findChild<QLabel*>(QStringLiteral("LblPrompt")), promptStart] {
                return prompt != nullptr && prompt->text().startsWith(promptStart);
            },
            stalls)
    {
    }

private:
    QTimer timer_;
    bool armed_ = false;
};

// The longest silence between two bytes of one command in the simulator's transcript file.
inline qint64 longestPauseInACommand(const QString& transcriptPath)
{
    QFile file(transcriptPath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression pause(QStringLiteral("^\\d+ > .* pause (\\d+)$"));
    qint64 longest = 0;
    for (const QString& line : QString::fromLatin1(file.readAll()).split(u'\n')) {
        if (const QRegularExpressionMatch match = pause.match(line); match.hasMatch())
            longest = std::max(longest, match.captured(1).toLongLong());
    }
    return longest;
}

} // namespace testsupport
