#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

// Lets test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace testsupport {

// Folder for pictures and files that tests keep for people to look at (build/artifacts).
QString artifactsDir();

// A private settings folder for one test: XDG_CONFIG_HOME points into a fresh temporary
// folder for the fixture's life, so no test sees the user's or another test's settings.
class ScopedConfigHome
{
public:
    ScopedConfigHome();
    ~ScopedConfigHome();
    ScopedConfigHome(const ScopedConfigHome&) = delete;
    ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};

// Handles events until the condition holds or the bound passes; true when it held.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000);

// The bytes of a literal list such as {0x13, 0x00, 0xFF}.
QByteArray bytes(std::initializer_list<int> values);

// n spaces.
QString blanks(int count);

// The lines joined by line ends, as a test message shows them best.
std::string joined(const QStringList& lines);

} // namespace testsupport
