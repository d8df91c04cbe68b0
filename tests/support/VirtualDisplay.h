#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

namespace testsupport {

// An X display of one test's own (an Xvfb child, ended with the object), for programs the test
// starts as real X clients and drives with real input through xdotool.
class VirtualDisplay
{
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool isRunning() const { return !name_.isEmpty(); }
    // ":N", for DISPLAY.
    QString name() const { return name_; }

    // Runs xdotool on the display within a bound; its output, nullopt when it failed.
    std::optional<QString> xdotool(const QStringList& arguments) const;
    // The visible top-level window with exactly that title, within the bound; 0 when none showed.
    qulonglong waitForWindow(const QString& title, int timeoutMs = 10000) const;
    // Gives the window the keyboard and waits until the display reports it has it.
    bool focus(qulonglong window, int timeoutMs = 5000) const;
    // Real key presses through the display, e.g. "alt+d".
    bool keys(const QStringList& keys) const;
    // The whole screen as a PNG picture.
    bool saveScreen(const QString& path) const;

private:
    QProcess server_;
    QString name_;
};

// Points the programs the test starts next at a display, as their X platform; the previous
// settings come back with the object.
class ChildrenOnDisplay
{
public:
    explicit ChildrenOnDisplay(const VirtualDisplay& display);
    ~ChildrenOnDisplay();
    ChildrenOnDisplay(const ChildrenOnDisplay&) = delete;
    ChildrenOnDisplay& operator=(const ChildrenOnDisplay&) = delete;

private:
    QByteArray previousDisplay_;
    QByteArray previousPlatform_;
};

} // namespace testsupport
