/*
 * Gives tests their shared helpers: files and byte patterns to feed to the code under test,
 * environment variables pointed at temporary folders, and ways to drive modal dialogs and pending
 * events from the test's own thread. The waiting helpers work by letting timers fire inside a
 * running event loop, so they need a live application object. File helpers report failure through
 * their return value.
 */
#include "TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace testsupport {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeRepeatedLines(const QString& path, const QByteArray& head, const QByteArray& line, int megabytes)
{
    const qint64 size = qint64(megabytes) * 1024 * 1024;
    // A 100-byte line is repeated 655 times into a 65500-byte block; one longer than 65536 bytes
    // is written singly. The line must not be empty, since its size divides.
    const QByteArray block = line.repeated(std::max<qsizetype>(1, 65536 / line.size()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    while (file.size() < size) {
        if (file.write(block) != block.size())
            return false;
    }
    // The last block usually runs past the target, so the resize cuts it, possibly in mid-line.
    return file.flush() && file.resize(size);
}

QString artifactsDir()
{
    QString dir = qEnvironmentVariable("TALLYRA_ARTIFACTS");
    if (dir.isEmpty())
        dir = QStringLiteral(TALLYRA_ARTIFACTS_DIR);
    QDir().mkpath(dir);
    return dir;
}

// An unset variable and an empty one both read as empty bytes, so the flag tells them apart for
// the destructor. The name's pointer is kept, so its text must outlive the object.
ScopedFolderVariable::ScopedFolderVariable(const char* name)
    : name_(name)
    , previous_(qgetenv(name))
    , hadPrevious_(qEnvironmentVariableIsSet(name))
{
    qputenv(name_, dir_.path().toLocal8Bit());
}

ScopedFolderVariable::~ScopedFolderVariable()
{
    if (hadPrevious_)
        qputenv(name_, previous_);
    else
        qunsetenv(name_);
}

void clickThroughWindow(QWidget& widget)
{
    QWidget* window = widget.window();
    QTest::mouseClick(
        window->windowHandle(), Qt::LeftButton, {}, widget.mapTo(window, widget.rect().center()));
}

bool whileModalShown(const std::function<void()>& open, const std::function<void(QWidget&)>& act)
{
    // Keeps later ticks off any further dialog that open() shows.
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || acted)
            return;
        acted = true;
        act(*modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
    // Started before open(), which blocks: the ticks arrive through the dialog's own event loop.
    poll.start(10);
    open();
    return acted;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The loop sleeps until an event comes, and the tick wakes it each millisecond for a condition
    // that another process or thread makes true (a file written, a flag set): a loop that only
    // polled would hold a core for as long as the wait lasts.
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(1);
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (const int value : values) {
        result.append(char(value));
    }
    return result;
}

QByteArray noiseBytes(int count)
{
    QByteArray noise;
    // The start must not be zero, which the shifts would keep at zero forever.
    quint32 state = 2463534242u;
    for (int i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        noise.append(char(state & 0xFF));
    }
    return noise;
}

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

std::string joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace testsupport
