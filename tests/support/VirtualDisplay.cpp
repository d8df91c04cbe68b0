/*
 * Gives a test a screen of its own by running an X server, a window manager and the tested program
 * as child processes, and looks at them and drives them through command-line tools. Each look
 * starts a tool, waits for it within a bound and parses what it printed; waiting for a state means
 * repeating such looks until they agree. The display comes first, then the window manager, then
 * programs, since each needs the display's name. Constructors report no failure: callers ask
 * isRunning() before going on.
 */
#include "VirtualDisplay.h"

#include "TestSupport.h"

#include <QFile>
#include <QMap>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <csignal>
#include <sys/prctl.h>

namespace testsupport {

namespace {

// qgetenv gives a null array for a variable that was not set and an empty one for a variable set
// to nothing, so isNull, not isEmpty, tells which of the two to bring back.
void restore(const char* variable, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(variable);
    else
        qputenv(variable, value);
}

// Waits for a started tool within the bound, ending it when it overruns; true when it succeeded.
// A tool is started like any program, and on two busy cores takes as long.
bool finishedWell(QProcess& tool)
{
    // Also false at once when the tool could not be started; killing it then does nothing. After a
    // real overrun the second wait collects the killed child before its QProcess goes.
    if (!tool.waitForFinished(ServerStartMs)) {
        tool.kill();
        tool.waitForFinished(ServerEndMs);
        return false;
    }
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// The comma-separated numbers after "=" in a property as xprop prints it; none when it has none.
QList<int> numbersAfterEquals(const QString& property)
{
    QList<int> numbers;
    const qsizetype equals = property.indexOf(QLatin1Char('='));
    // A property the window lacks is printed without "=", which gives the empty list callers take
    // for "not there yet".
    if (equals < 0)
        return numbers;
    for (const QString& part : property.mid(equals + 1).split(QLatin1Char(','))) {
        bool ok = false;
        const int number = part.trimmed().toInt(&ok);
        // One part that is no number discards the whole list, so callers never index into a
        // half-read one: "= 1, 1, 20, 5" gives four numbers, "= 1, x, 20, 5" none.
        if (!ok)
            return {};
        numbers.append(number);
    }
    return numbers;
}

} // namespace

VirtualDisplay::VirtualDisplay(QSize screen)
{
    // Xvfb picks a free display number and writes it on the descriptor given. Without -noreset it
    // starts afresh whenever its last client leaves (a tool that looked at it, a program that
    // ended), and a program connecting meanwhile, the window manager among them, is refused.
    server_.setProgram(QStringLiteral("Xvfb"));
    // Descriptor 1 is the server's standard output, which QProcess pipes back here: that is where
    // the number is read below.
    server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
        QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
        QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    // The modifier runs in the child between fork and exec, so it has to be set before start() and
    // may make only calls allowed there. The setting outlives the exec.
    server_.setStandardErrorFile(QProcess::nullDevice());
    // The display, and with it every program on it, also ends when the test is killed.
    server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server_.start();
    if (!server_.waitForStarted(ServerStartMs))
        return;
    // The number may arrive in pieces, so this waits for a whole line. It stops when a wait brings
    // nothing within the bound or the server has ended; the bound holds for each wait, not for
    // their sum.
    while (!server_.canReadLine() && server_.waitForReadyRead(ServerStartMs)) { }
    const QString number = QString::fromUtf8(server_.readLine()).trimmed();
    // "99" and its line end become ":99". Without a number the name stays empty, which is what
    // isRunning() reports as false.
    if (!number.isEmpty())
        name_ = QLatin1Char(':') + number;
}

VirtualDisplay::~VirtualDisplay()
{
    // Asked to end first, so that the server can clean up after itself, and killed only when it
    // does not go within the bound.
    server_.terminate();
    if (!server_.waitForFinished(ServerEndMs)) {
        server_.kill();
        server_.waitForFinished(ServerEndMs);
    }
}

std::optional<QString> VirtualDisplay::run(const QString& program, const QStringList& arguments) const
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // DISPLAY is set in the tool's own copy of the environment; the test process keeps its own.
    environment.insert(QStringLiteral("DISPLAY"), name_);
    tool.setProcessEnvironment(environment);
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(program, arguments);
    if (!finishedWell(tool))
        return std::nullopt;
    // Trimmed so that callers can compare or convert the output directly. A tool that succeeds
    // without printing gives an empty string, not nullopt.
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

std::optional<QString> VirtualDisplay::xdotool(const QStringList& arguments) const
{
    return run(QStringLiteral("xdotool"), arguments);
}

// Joins two tools' answers: xprop for the frame's widths, xwininfo for the inside's place and
// size. A failed tool counts as empty output and so ends in nullopt, and a caller may simply ask
// again.
std::optional<VirtualDisplay::Framed> VirtualDisplay::framed(qulonglong window) const
{
    const QString id = QString::number(window);
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom", once the window manager framed it.
    const QList<int> sides = numbersAfterEquals(
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")})
            .value_or(QString()));
    // "  Absolute upper-left X:  1" and the like; xdotool's position counts a reparented window's
    // frame twice.
    QMap<QString, int> info;
    const QString lines = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).value_or(QString());
    for (const QString& line : lines.split(QLatin1Char('\n'))) {
        // Split at the first colon only; lines without one are passed over, and a value that is no
        // number is stored as 0.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            info.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed().toInt());
    }
    const QString left = QStringLiteral("Absolute upper-left X");
    const QString top = QStringLiteral("Absolute upper-left Y");
    if (sides.size() != 4 || !info.contains(left) || !info.contains(top))
        return std::nullopt;
    const QRect inside(info.value(left), info.value(top), info.value(QStringLiteral("Width")),
        info.value(QStringLiteral("Height")));
    // The property's order is left, right, top, bottom, but QMargins takes left, top, right,
    // bottom, hence 0, 2, 1, 3. An inside of 400x300 at (101, 120) with 1, 1, 20, 5 gives a frame
    // of 402x325 at (100, 100).
    return Framed {inside, inside.marginsAdded(QMargins(sides[0], sides[2], sides[1], sides[3]))};
}

std::optional<QRect> VirtualDisplay::workArea() const
{
    // "_NET_WORKAREA(CARDINAL) = x, y, width, height" for each desktop.
    const QList<int> area = numbersAfterEquals(
        run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")})
            .value_or(QString()));
    // Several desktops give four numbers each; the first desktop's are used.
    if (area.size() < 4)
        return std::nullopt;
    return QRect(area[0], area[1], area[2], area[3]);
}

qulonglong VirtualDisplay::waitForWindow(const QString& title, int timeoutMs) const
{
    qulonglong window = 0;
    const QString exactTitle = QLatin1Char('^') + title + QLatin1Char('$');
    waitFor(
        [&] {
            const QStringList found = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                  QStringLiteral("--name"), exactTitle})
                                          .value_or(QString())
                                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // Two windows of the title count as none, and the wait goes on until exactly one is
            // left. Set anew at each look, so a timeout returns 0 and not an earlier find.
            window = found.size() == 1 ? found.first().toULongLong() : 0;
            return window != 0;
        },
        timeoutMs);
    return window;
}

bool VirtualDisplay::focus(qulonglong window, int timeoutMs) const
{
    const QString id = QString::number(window);
    return waitFor(
        [&] {
            // Looks before asking: a request is believed only when a later look finds the window
            // focused, and is repeated until then. Both ids are decimal text, so they compare as
            // strings.
            if (xdotool({QStringLiteral("getwindowfocus"), QStringLiteral("-f")}).value_or(QString()) == id)
                return true;
            xdotool({QStringLiteral("windowfocus"), id});
            return false;
        },
        timeoutMs);
}

bool VirtualDisplay::keys(const QStringList& keys) const
{
    // All keys go in one call, which keeps their order, with 50 ms between them for the program to
    // follow, as when a menu must open before its item's key. True says that xdotool succeeded,
    // not that the program reacted.
    return xdotool(
        QStringList {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} + keys)
        .has_value();
}

bool VirtualDisplay::saveScreen(const QString& path) const
{
    // This tool is told the display by argument, so it needs no changed environment and does not
    // go through run().
    QProcess import;
    import.setStandardErrorFile(QProcess::nullDevice());
    import.start(QStringLiteral("import"),
        {QStringLiteral("-display"), name_, QStringLiteral("-window"), QStringLiteral("root"), path});
    return finishedWell(import);
}

// Only a reference is kept: the display must outlive this object.
ProgramOnDisplay::ProgramOnDisplay(const VirtualDisplay& display)
    : display_(display)
{
}

ProgramOnDisplay::~ProgramOnDisplay()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(ServerEndMs);
    }
}

bool ProgramOnDisplay::start(const QString& program, const QStringList& arguments)
{
    // Must stand before start(): the child inherits the environment as it is at that moment. The
    // test's own values return when this method does.
    const ChildrenOnDisplay onDisplay(display_);
    process_.setProgram(program);
    process_.setArguments(arguments);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start();
    return process_.waitForStarted(ServerStartMs);
}

qulonglong ProgramOnDisplay::windowTitled(const QString& pattern, int timeoutMs) const
{
    // Anchored at both ends, so "Plot" does not match "Plot 1"; a caller who wants both writes
    // "Plot.*".
    const QRegularExpression title(QRegularExpression::anchoredPattern(pattern));
    qulonglong found = 0;
    waitFor(
        [&] {
            // Searching by process id keeps other programs' windows out, even those with a
            // matching title. Titles are read anew at each look, since a window may change its own
            // after showing.
            const QStringList windows
                = display_
                      .xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(process_.processId())})
                      .value_or(QString())
                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            for (const QString& window : windows) {
                const QString name
                    = display_.xdotool({QStringLiteral("getwindowname"), window}).value_or(QString());
                if (title.match(name).hasMatch()) {
                    found = window.toULongLong();
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

bool ProgramOnDisplay::exitFrom(qulonglong window)
{
    // Each step runs only if the one before succeeded: without the focus the keys would go to
    // another window.
    return display_.focus(window) && display_.keys({QStringLiteral("alt+f"), QStringLiteral("x")})
        && process_.waitForFinished(ServerEndMs);
}

// The old values are read in the initializers, before the body overwrites them. Objects that
// overlap must end in reverse order, or the wrong values come back.
ChildrenOnDisplay::ChildrenOnDisplay(const VirtualDisplay& display)
    : previousDisplay_(qgetenv("DISPLAY"))
    , previousPlatform_(qgetenv("QT_QPA_PLATFORM"))
{
    qputenv("DISPLAY", display.name().toUtf8());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

ChildrenOnDisplay::~ChildrenOnDisplay()
{
    restore("DISPLAY", previousDisplay_);
    restore("QT_QPA_PLATFORM", previousPlatform_);
}

WindowManager::WindowManager(const VirtualDisplay& display)
{
    // Only the margins of the work area differ from the window manager's defaults.
    const QMargins panels = WindowManager::panels();
    const QString rc = config_.filePath(QStringLiteral("rc.xml"));
    QFile file(rc);
    // On failure nothing is started and running_ stays false; the destructor copes with a process
    // that never ran.
    if (!config_.isValid() || !file.open(QIODevice::WriteOnly))
        return;
    file.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n<openbox_config xmlns=\"http://openbox.org/3.4/rc\">\n"
                       "<margins><top>%1</top><bottom>%2</bottom><left>%3</left><right>%4</right></margins>\n"
                       "</openbox_config>\n")
            .arg(panels.top())
            .arg(panels.bottom())
            .arg(panels.left())
            .arg(panels.right())
            .toUtf8());
    // Closed before the start, so that the whole text is on disk when openbox reads it.
    file.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    // Its own settings folder, so that no user's configuration changes it.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
    process_.setProcessEnvironment(environment);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process_.start(QStringLiteral("openbox"), {QStringLiteral("--config-file"), rc});
    if (!process_.waitForStarted(ServerStartMs))
        return;
    const QRect screen = [&display] {
        const QString size = display.xdotool({QStringLiteral("getdisplaygeometry")}).value_or(QString());
        const QStringList parts = size.split(QLatin1Char(' '));
        return parts.size() == 2 ? QRect(0, 0, parts[0].toInt(), parts[1].toInt()) : QRect();
    }();
    // With the default screen of 1280x1024 and panels of 28 above, 16 at the right and 36 below,
    // this is 1264x960 at (0, 28).
    const QRect expected = screen.marginsRemoved(panels);
    // A started process does not yet manage the display. Waiting for exactly this area also shows
    // that the margins written above were taken up.
    running_ = waitFor([&] { return display.workArea() == expected; }, ServerStartMs);
}

WindowManager::~WindowManager()
{
    // Ended here, before the members go, so that its settings folder is not removed under a
    // running process.
    process_.terminate();
    if (!process_.waitForFinished(ServerEndMs)) {
        process_.kill();
        process_.waitForFinished(ServerEndMs);
    }
}

} // namespace testsupport
