#pragma once

#include <QDir>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// The simulator program on a pseudo-terminal, as COM1 of the program under test, for the tests
// that drive the real port code end to end.
class SimulatorProgram
{
public:
    ~SimulatorProgram();

    // Writes config into folder, starts the simulator on it and points COM1 at the port it names.
    void start(const QJsonObject& config, const QDir& folder);
    // Forgets COM1's port and ends the simulator.
    void stop();

private:
    QProcess process_;
};

// Writes the simulator's configuration as config.json in folder; its path, empty when it cannot.
QString Write_Simulator_Config(const QJsonObject& config, const QDir& folder);
// A sample of the simulator's samples folder, by file name.
QString Simulator_Sample_Path(const QString& name);
QJsonObject Simulator_Sample(const QString& name);
// The file names of the sample instruments' configs, in name order.
QStringList Simulator_Sample_Configs();
// The config with its files named by full path, so that it runs from the test's own folder.
QJsonObject Simulator_Sample_With_Full_Paths(QJsonObject config);

// The commands the PC sent, as the simulator's transcript lists them ("C5 04").
QStringList Sent_Commands(const QString& transcriptPath);
