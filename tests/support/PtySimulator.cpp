#include "PtySimulator.h"

#include "TestSupport.h"

#include <QFile>
#include <QJsonDocument>

namespace testsupport {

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
    QFile file(configPath);
    if (!file.open(QIODevice::WriteOnly)) {
        error_ = file.errorString();
        return false;
    }
    file.write(QJsonDocument(config).toJson());
    file.close();
    process_.start(program, {QStringLiteral("--config"), configPath});
    if (!waitFor([this] { return process_.canReadLine(); }, ServerStartMs)) {
        error_ = QString::fromLocal8Bit(process_.readAllStandardError());
        return false;
    }
    qputenv("TALLYRA_COM1", process_.readLine().trimmed());
    return true;
}

} // namespace testsupport
