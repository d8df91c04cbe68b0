#pragma once

#include <QDir>
#include <QFile>
#include <QTimer>

// A folder whose files come and go while a test runs, as where another program keeps its
// scratch files: whenever the event loop runs, every 25 ms a file of the folder's kind is made or
// the one made last is removed.
class BusyFolder
{
public:
    explicit BusyFolder(const QString& folder)
        : folder_(folder)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { turn(); });
        timer_.start(25);
    }

    ~BusyFolder() { QFile::remove(scratch()); }

    int changes() const { return changes_; }

private:
    QString scratch() const { return folder_.filePath(QStringLiteral("scratch-%1.lst").arg(changes_ / 2)); }

    void turn()
    {
        if (changes_ % 2 == 0) {
            QFile made(scratch());
            if (!made.open(QIODevice::WriteOnly))
                return;
        } else if (!QFile::remove(scratch())) {
            return;
        }
        ++changes_;
    }

    QDir folder_;
    QTimer timer_;
    int changes_ = 0;
};
