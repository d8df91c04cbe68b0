#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace testsupport {

// Writes the simulator's configuration as the program reads it; false, with the reason in error,
// when the file cannot be written.
bool writeSimulatorConfig(const QString& path, const QJsonObject& config, QString& error);

// The simulator program as a child on a pseudo-terminal, with COM1 pointed at it for the
// object's life; it is ended with the object.
class PtySimulator
{
public:
    PtySimulator() = default;
    ~PtySimulator();
    PtySimulator(const PtySimulator&) = delete;
    PtySimulator& operator=(const PtySimulator&) = delete;

    // Writes the configuration to configPath and starts the program on it; false, with the
    // program's complaint in error(), when it printed no pseudo-terminal in time.
    bool start(const QString& program, const QString& configPath, const QJsonObject& config);
    QString error() const { return error_; }

private:
    QProcess process_;
    QString error_;
};

} // namespace testsupport
