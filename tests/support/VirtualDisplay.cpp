#include "VirtualDisplay.h"

#include "TestSupport.h"

#include <QProcessEnvironment>

#include <csignal>
#include <sys/prctl.h>

namespace testsupport {

namespace {

constexpr int ProgramBoundMs = 5000;

void restore(const char* variable, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(variable);
    else
        qputenv(variable, value);
}

// Waits for a started tool within the bound, ending it when it overruns; true when it succeeded.
bool finishedWell(QProcess& tool)
{
    if (!tool.waitForFinished(ProgramBoundMs)) {
        tool.kill();
        tool.waitForFinished(ProgramBoundMs);
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

} // namespace

VirtualDisplay::VirtualDisplay()
{
    // Xvfb picks a free display number and writes it on the descriptor given.
    server_.setProgram(QStringLiteral("Xvfb"));
    server_.setArguments(
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    server_.setStandardErrorFile(QProcess::nullDevice());
    // The display, and with it every program on it, also ends when the test is killed.
    server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    server_.start();
    if (!server_.waitForStarted(ProgramBoundMs))
        return;
    while (!server_.canReadLine() && server_.waitForReadyRead(ProgramBoundMs)) { }
    const QString number = QString::fromUtf8(server_.readLine()).trimmed();
    if (!number.isEmpty())
        name_ = QLatin1Char(':') + number;
}

VirtualDisplay::~VirtualDisplay()
{
    server_.terminate();
    if (!server_.waitForFinished(ProgramBoundMs)) {
        server_.kill();
        server_.waitForFinished(ProgramBoundMs);
    }
}

std::optional<QString> VirtualDisplay::xdotool(const QStringList& arguments) const
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    tool.setProcessEnvironment(environment);
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!finishedWell(tool))
        return std::nullopt;
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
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
            if (xdotool({QStringLiteral("getwindowfocus"), QStringLiteral("-f")}).value_or(QString()) == id)
                return true;
            xdotool({QStringLiteral("windowfocus"), id});
            return false;
        },
        timeoutMs);
}

bool VirtualDisplay::keys(const QStringList& keys) const
{
    return xdotool(
        QStringList {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} + keys)
        .has_value();
}

bool VirtualDisplay::saveScreen(const QString& path) const
{
    QProcess import;
    import.setStandardErrorFile(QProcess::nullDevice());
    import.start(QStringLiteral("import"),
        {QStringLiteral("-display"), name_, QStringLiteral("-window"), QStringLiteral("root"), path});
    return finishedWell(import);
}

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

} // namespace testsupport
