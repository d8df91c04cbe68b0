#pragma once

#include "TestSupport.h"

#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace testsupport {

// An X display of one test's own (an Xvfb child, ended with the object), for programs the test
// starts as real X clients and drives with real input through xdotool.
class VirtualDisplay
{
public:
    explicit VirtualDisplay(QSize screen = {1280, 1024});
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool isRunning() const { return !name_.isEmpty(); }
    // ":N", for DISPLAY.
    QString name() const { return name_; }

    // Runs xdotool on the display within a bound; its output, nullopt when it failed.
    std::optional<QString> xdotool(const QStringList& arguments) const;
    // The visible top-level window with exactly that title, within the bound; 0 when none showed.
    qulonglong waitForWindow(const QString& title, int timeoutMs = ServerStartMs) const;
    // Gives the window the keyboard and waits until the display reports it has it.
    bool focus(qulonglong window, int timeoutMs = ServerEndMs) const;
    // Real key presses through the display, e.g. "alt+d".
    bool keys(const QStringList& keys) const;
    // The whole screen as a PNG picture.
    bool saveScreen(const QString& path) const;

    // A top-level window as the window manager has framed it: its inside and its frame, title
    // bar and borders included, in screen pixels; nullopt while no window manager has framed it.
    struct Framed
    {
        QRect inside;
        QRect frame;
    };
    std::optional<Framed> framed(qulonglong window) const;
    // The work area the window manager announces; nullopt while it announces none.
    std::optional<QRect> workArea() const;

private:
    // Runs a program on the display within a bound; its output, nullopt when it failed.
    std::optional<QString> run(const QString& program, const QStringList& arguments) const;

    QProcess server_;
    QString name_;
};

// A window manager on a display (a small one that frames, places and focuses windows as desktop
// window managers do), ended with the object. It keeps a work area short of the screen's edges
// as a desktop's panels do, so that the available area is not the screen.
class WindowManager
{
public:
    explicit WindowManager(const VirtualDisplay& display);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // True once it manages the display and announces its work area.
    bool isRunning() const { return running_; }
    // What the work area keeps free at each edge of the screen.
    static QMargins panels() { return {0, 28, 16, 36}; }

private:
    QTemporaryDir config_;
    QProcess process_;
    bool running_ = false;
};

// A program the test starts on a display as the user starts it, killed with the object if it
// still runs then.
class ProgramOnDisplay
{
public:
    explicit ProgramOnDisplay(const VirtualDisplay& display);
    ~ProgramOnDisplay();
    ProgramOnDisplay(const ProgramOnDisplay&) = delete;
    ProgramOnDisplay& operator=(const ProgramOnDisplay&) = delete;

    // Starts the program with the arguments; false when it did not start.
    bool start(const QString& program, const QStringList& arguments = {});
    // Its visible top-level window whose whole title matches the pattern, within the bound; 0 when
    // none showed.
    qulonglong windowTitled(const QString& pattern, int timeoutMs = ServerStartMs) const;
    // File > Exit in the window, as the user ends the program; true once it has ended.
    bool exitFrom(qulonglong window);

private:
    const VirtualDisplay& display_;
    QProcess process_;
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
