#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

class QWidget;

// Lets test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace testsupport {

// Folder for pictures and files that tests keep for people to look at (build/artifacts).
QString artifactsDir();

// An environment variable that names a fresh temporary folder for the object's life, and is
// put back as it was afterwards.
class ScopedFolderVariable
{
public:
    explicit ScopedFolderVariable(const char* name);
    ~ScopedFolderVariable();
    ScopedFolderVariable(const ScopedFolderVariable&) = delete;
    ScopedFolderVariable& operator=(const ScopedFolderVariable&) = delete;

    QString path() const { return dir_.path(); }

private:
    const char* name_;
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};

// A private settings folder for one test: XDG_CONFIG_HOME points into a fresh temporary
// folder for the fixture's life, so no test sees the user's or another test's settings.
class ScopedConfigHome : public ScopedFolderVariable
{
public:
    ScopedConfigHome()
        : ScopedFolderVariable("XDG_CONFIG_HOME")
    {
    }
};

// A private temporary folder (TMPDIR) for tests that look at what lands there, which tests
// running beside them would otherwise share.
class ScopedTempFolder : public ScopedFolderVariable
{
public:
    ScopedTempFolder()
        : ScopedFolderVariable("TMPDIR")
    {
    }
};

// How long a test waits for a program it started itself to be ready: a server to take its name
// on the bus, the simulator to print its terminal, a program to show its window or to do what its
// command line asks. Idle, that takes a tenth of a second; on two cores shared with a build and
// other tests, up to one start in seven took over 10 s, the longest 39 s.
constexpr int ServerStartMs = 60000;

// How long a test waits for a program that was told to end, or was killed, to end (a server also
// to leave the bus). Idle, that takes milliseconds; on two cores busy with other tests the program
// and the test's bus daemon wait for a processor, and a quarter of the ends measured took over
// 1.5 s, one 10 s.
constexpr int ServerEndMs = 30000;

// Handles events until the condition holds or the bound passes; true when it held.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// Clicks the middle of the widget as the mouse does, through its window, so that a window a modal
// dialog blocks does not take the click (QTest's clicks on a widget pass that check by).
void clickThroughWindow(QWidget& widget);

// Runs open(), which opens a modal dialog, and act on that dialog as soon as it shows; a dialog
// that act leaves open is then rejected, so that open() returns. False when no dialog showed.
bool whileModalShown(const std::function<void()>& open, const std::function<void(QWidget&)>& act);

// The bytes of a literal list such as {0x13, 0x00, 0xFF}.
QByteArray bytes(std::initializer_list<int> values);

// Bytes of no format at all, the same on every run: what a damaged or misnamed file holds.
QByteArray noiseBytes(int count);

// The file's bytes; none when it cannot be read.
QByteArray fileBytes(const QString& path);
// Writes the bytes as the whole file; false when it cannot be written.
bool writeFileBytes(const QString& path, const QByteArray& bytes);
// Writes the head, then the line again and again, to a file of exactly megabytes: a file of its
// kind, far larger than any the suite writes. False when it cannot be written.
bool writeRepeatedLines(const QString& path, const QByteArray& head, const QByteArray& line, int megabytes);

// n spaces.
QString blanks(int count);

// The lines joined by line ends, as a test message shows them best.
std::string joined(const QStringList& lines);

} // namespace testsupport
