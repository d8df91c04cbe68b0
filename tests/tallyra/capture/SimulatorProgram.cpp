/*
 * Runs the instrument simulator as a child process and hands its port to the program under test
 * through the variable TALLYRA_COM1. start writes the configuration, launches the program and
 * waits for its first output line, which names the port; stop takes both back. The free functions
 * prepare sample configurations for start and pick the sent commands out of a transcript.
 */
#include "SimulatorProgram.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <PtySimulator.h>
#include <TestSupport.h>
#include <gtest/gtest.h>

// Ends the child even when a failed assertion leaves a test early.
SimulatorProgram::~SimulatorProgram()
{
    stop();
}

void SimulatorProgram::start(const QJsonObject& config, const QDir& folder)
{
    const QString configPath = Write_Simulator_Config(config, folder);
    // A failed assertion leaves start alone, before the port variable is set; the calling test
    // runs on.
    ASSERT_FALSE(configPath.isEmpty());
    const QString program = QStringLiteral(INSTRUMENT_SIM_PATH);
    ASSERT_TRUE(QFileInfo::exists(program)) << program.toStdString();
    process_.start(program, {QStringLiteral("--config"), configPath});
    // Waits up to 10 seconds for a complete line, so that readLine cannot return half a port name.
    ASSERT_TRUE(testsupport::waitFor([&] { return process_.canReadLine(); }, 10000))
        << process_.readAllStandardError().toStdString();
    qputenv("TALLYRA_COM1", process_.readLine().trimmed());
}

void SimulatorProgram::stop()
{
    qunsetenv("TALLYRA_COM1");
    // Skipped when the simulator never started or has already ended. Otherwise it is asked to end
    // and given 5 seconds.
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        process_.waitForFinished(5000);
    }
}

QString Write_Simulator_Config(const QJsonObject& config, const QDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("config.json"));
    QString error;
    const bool written = testsupport::writeSimulatorConfig(path, config, error);
    EXPECT_TRUE(written) << path.toStdString() << ": " << error.toStdString();
    return written ? path : QString();
}

QString Simulator_Sample_Path(const QString& name)
{
    // Found from the path of this source file, not from the working directory.
    return QFileInfo(QStringLiteral(__FILE__))
        .dir()
        .filePath(QStringLiteral("../../../tools/instrument-sim/samples/") + name);
}

QJsonObject Simulator_Sample(const QString& name)
{
    QFile sample(Simulator_Sample_Path(name));
    EXPECT_TRUE(sample.open(QIODevice::ReadOnly)) << sample.fileName().toStdString();
    return QJsonDocument::fromJson(sample.readAll()).object();
}

QStringList Simulator_Sample_Configs()
{
    return QFileInfo(Simulator_Sample_Path(QStringLiteral("family23.json")))
        .dir()
        .entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

QJsonObject Simulator_Sample_With_Full_Paths(QJsonObject config)
{
    // Works on a copy; an entry that names no hexFile comes back unchanged.
    const auto fullPath = [](QJsonObject entry) {
        const QString file = entry.value(QStringLiteral("hexFile")).toString();
        if (!file.isEmpty())
            entry.insert(QStringLiteral("hexFile"), Simulator_Sample_Path(file));
        return entry;
    };
    for (const char* key : {"traces", "autosaveSlots"}) {
        QJsonArray entries;
        for (const QJsonValue& entry : config.value(QLatin1String(key)).toArray())
            entries.append(fullPath(entry.toObject()));
        // A list that is absent or empty is left as it was, so no new key appears.
        if (!entries.isEmpty())
            config.insert(QLatin1String(key), entries);
    }
    if (config.contains(QStringLiteral("signalStandards")))
        config.insert(QStringLiteral("signalStandards"),
            fullPath(config.value(QStringLiteral("signalStandards")).toObject()));
    return config;
}

QStringList Sent_Commands(const QString& transcriptPath)
{
    QFile file(transcriptPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << transcriptPath.toStdString();
    // Takes lines with a number, a ">" and hex bytes up to the "@": "12 > C5 04 @" gives "C5 04".
    // Other lines are dropped.
    static const QRegularExpression sent(QStringLiteral("^\\d+ > ([0-9A-F ]+) @"));
    QStringList commands;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = sent.match(line);
        if (match.hasMatch()) {
            commands << match.captured(1).trimmed();
        }
    }
    return commands;
}
