/*
 * Runs the simulator as a separate process on a pseudo-terminal and talks to it through the real
 * port code. A configuration file goes to the simulator, the first line it prints names the
 * terminal device, and that path travels through TALLYRA_COM1 to Open_Port. The simulator must
 * therefore be started before the port is opened. Unlike tests on a virtual clock, these waits
 * take real time, and the results are the replies, the transcript or the program's exit.
 */
#include "CaptureState.h"
#include "Identification.h"
#include "PortTransport.h"
#include "ProgramSettings.h"
#include "TestSupport.h"
#include "UiService.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The simulator program on a pseudo-terminal, with COM1 pointed at its slave side.
class SimPty : public ::testing::Test
{
protected:
    // These are globals that outlive a test, so each test sets them to the same starting values.
    void SetUp() override
    {
        Comm_Port = 1;
        Capture_State = CAPTURE_BUSY;
        Identify_Retry_Stage = 2.0;
    }

    void TearDown() override
    {
        // The port is closed while the simulator still holds the other end, and the variable is
        // unset so that a later test cannot open a stale device.
        SerialComm::Close_Port(Comm_Control);
        qunsetenv("TALLYRA_COM1");
        // A simulator that was not started, or that has already ended by itself, needs no
        // stopping.
        if (simulator.state() != QProcess::NotRunning) {
            simulator.terminate();
            simulator.waitForFinished(testsupport::ServerEndMs);
        }
    }

    // A copy of the family-23 sample with some keys changed, in the test's own folder.
    QString sampleWith(const QJsonObject& changes)
    {
        QFile sample(QStringLiteral(INSTRUMENT_SIM_SAMPLES "/family23.json"));
        EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
        QJsonObject config = QJsonDocument::fromJson(sample.readAll()).object();
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            // insert replaces a key that already exists, so {"startBaud", 56000} changes that one
            // setting and the rest of the sample stays.
            config.insert(it.key(), it.value());
        }
        // The trace files go beside config.json, as they lie beside the sample.
        for (const char* name : {"feeder-a.hex", "sector-2.hex"}) {
            QFile::copy(
                QStringLiteral(INSTRUMENT_SIM_SAMPLES "/") + QLatin1String(name), folder.filePath(name));
        }
        QFile file(folder.filePath(QStringLiteral("config.json")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(config).toJson());
        return file.fileName();
    }

    // Must run before Open_Port, which finds the device through the variable set here. The path is
    // also returned so that a test can check its form.
    QString startSimulator(const QString& config)
    {
        simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), {QStringLiteral("--config"), config});
        // Waits for a complete line and not just for some output, as readLine could otherwise
        // return half a path.
        const bool printed
            = testsupport::waitFor([&] { return simulator.canReadLine(); }, testsupport::ServerStartMs);
        EXPECT_TRUE(printed) << simulator.readAllStandardError().toStdString();
        const QString slave = QString::fromLocal8Bit(simulator.readLine()).trimmed();
        qputenv("TALLYRA_COM1", slave.toLocal8Bit());
        return slave;
    }

    // Declared before the process, so it is destroyed after it and the files the simulator uses
    // outlive it.
    QTemporaryDir folder;
    QProcess simulator;
    ui::ScriptedUi user;
};

TEST_F(SimPty, SampleAnswersIdentityAndSerialOverTheRealPort)
{
    const QString slave = startSimulator(QStringLiteral(INSTRUMENT_SIM_SAMPLES "/family23.json"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^/dev/pts/\\d+$")).match(slave).hasMatch())
        << slave.toStdString();
    ASSERT_EQ(SerialComm::Open_Port(Comm_Control, 1, 9600, -1), LINK_OK);
    QByteArray reply;
    ASSERT_EQ(SerialComm::Wait_Identify_Reply(Comm_Control, 5000, reply), LINK_OK);
    // The length is given because the reply starts with a zero byte, at which a plain string would
    // end. Two bytes and the eleven characters of the name and version make 13.
    EXPECT_EQ(reply, QByteArray("\x00\x17KV2310 3.20", 13));
    quint32 serial = 0;
    EXPECT_EQ(SerialComm::Get_Serial_Number(Comm_Control, serial), LINK_OK);
    EXPECT_EQ(serial, 305419896u);
}

TEST_F(SimPty, InstrumentAt56000AnswersOnlyAPcAt56000)
{
    const QString transcript = folder.filePath(QStringLiteral("transcript.txt"));
    startSimulator(
        sampleWith({{QStringLiteral("startBaud"), 56000}, {QStringLiteral("transcript"), transcript}}));
    ASSERT_EQ(SerialComm::Open_Port(Comm_Control, 1, 9600, -1), LINK_OK);
    // The port opens at 9600 and is then moved to 38400, while the simulator listens at 56000. The
    // request is ignored, so the wait times out and leaves the input buffer empty.
    ASSERT_TRUE(Comm_Control.setSettings(QStringLiteral("38400,n,8,1")));
    QByteArray reply;
    EXPECT_EQ(SerialComm::Wait_Identify_Reply(Comm_Control, 1000, reply), LINK_TIMEOUT);
    EXPECT_EQ(Comm_Control.inBufferCount(), 0);
    ASSERT_TRUE(Comm_Control.setSettings(QStringLiteral("56000,n,8,1")));
    ASSERT_EQ(SerialComm::Wait_Identify_Reply(Comm_Control, 5000, reply), LINK_OK);
    EXPECT_EQ(reply.left(2), QByteArray("\x00\x17", 2));

    QFile file(transcript);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The simulator is still running, so this check relies on the transcript being written out
    // during the exchange.
    const QString lines = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(lines.contains(QStringLiteral("> 45 @56000 [45]"))) << lines.toStdString();
    // The start of the identity reply: 4B 56 are the letters KV.
    EXPECT_TRUE(lines.contains(QStringLiteral("< 00 17 4B 56"))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("ignored: PC at 38400"))) << lines.toStdString();
}

TEST_F(SimPty, BadConfigIsNamedAndEndsTheProgram)
{
    const QString config = sampleWith(
        {{QStringLiteral("traces"), QJsonDocument::fromJson(R"([{"hexFile": "missing.hex"}])").array()}});
    // Started directly, because startSimulator would wait for a device path and this run is
    // expected to end with an error instead.
    simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), {QStringLiteral("--config"), config});
    ASSERT_TRUE(simulator.waitForFinished(testsupport::ServerStartMs));
    EXPECT_NE(simulator.exitCode(), 0);
    EXPECT_TRUE(
        QString::fromLocal8Bit(simulator.readAllStandardError()).contains(QStringLiteral("missing.hex")));
}

} // namespace
