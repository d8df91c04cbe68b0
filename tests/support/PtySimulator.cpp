/*
 * Runs the simulator as a child process and passes the terminal name it prints to the code under
 * test through TALLYRA_COM1. The variable is set only after a successful start and removed with
 * the object.
 */
#include "PtySimulator.h"

#include "TestSupport.h"

#include <QFile>
#include <QJsonDocument>

namespace testsupport {

bool writeSimulatorConfig(const QString& path, const QJsonObject& config, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(config).toJson()) < 0) {
        error = file.errorString();
        return false;
    }
    return true;
}

PtySimulator::~PtySimulator()
{
    qunsetenv("TALLYRA_COM1");
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        process_.waitForFinished(ServerEndMs);
    }
}

bool PtySimulator::start(const QString& program, const QString& configPath, const QJsonObject& config)
{
    if (!writeSimulatorConfig(configPath, config, error_))
        return false;
    // The configuration must be on disk by now, as the program gets only its path.
    process_.start(program, {QStringLiteral("--config"), configPath});
    if (!waitFor([this] { return process_.canReadLine(); }, ServerStartMs)) {
        error_ = QString::fromLocal8Bit(process_.readAllStandardError());
        return false;
    }
    // The first line printed is the terminal's name; trimming drops its line break.
    qputenv("TALLYRA_COM1", process_.readLine().trimmed());
    return true;
}

} // namespace testsupport
