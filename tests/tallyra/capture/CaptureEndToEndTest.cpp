#include "StoredUiDriver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <App_Main.h>
#include <CaptureState.h>
#include <DatReader.h>
#include <FrmDownloadDialogKV6.h>
#include <GraphWindowFactory.h>
#include <Identification.h>
#include <PortTransport.h>
#include <ProgramSettings.h>
#include <RequestValues.h>
#include <ShellState.h>
#include <StoredCaptureCommands.h>
#include <TestSupport.h>
#include <TraceStore.h>
#include <UiService.h>
#include <WindowPools.h>
#include <frmCapTraceError.h>
#include <frmMain.h>
#include <gtest/gtest.h>

namespace {

QString simulatorPath()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../../../tools/instrument-sim/instrument-sim"));
}

QString samplesFolder()
{
    return QFileInfo(QStringLiteral(__FILE__))
        .dir()
        .filePath(QStringLiteral("../../../tools/instrument-sim/samples"));
}

QStringList commandsOf(const QString& transcriptPath)
{
    QFile file(transcriptPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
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

// The points and first and last x of a stored record as the simulator serves it (family-23
// cable-and-antenna record: count at 55, start and stop in Hz at 57 and 61).
struct StoredSweep
{
    int points = 0;
    double firstMHz = 0;
    double lastMHz = 0;
};

StoredSweep sweepOf(const QByteArray& record)
{
    const auto u32 = [&record](int position) {
        quint32 value = 0;
        for (int i = 0; i < 4; ++i) {
            value = (value << 8) | quint8(record[position - 1 + i]);
        }
        return value;
    };
    const int points = (quint8(record[54]) << 8) | quint8(record[55]);
    return {points, u32(57) / 1e6, u32(61) / 1e6};
}

class CaptureE2E : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Comm_Port = 1;
        Transfer_Baud = 115200;
        Initial_Baud = 9600;
        MsgBox_Title = QStringLiteral("Tallyra");
        Identify_Retry_Stage = 2.0;
        App_Closing = 0;
        Capture_State = CAPTURE_IDLE;
        Public_Trace_Header.fill(TraceHeader {});
        App_Main::ResetWindowPools();
        App_Main::RegisterGraphWindow();
        main = App_Main::CreateMainWindow();
        KorvCapture::Connect_Stored_Commands(*main);
        main->show();
    }

    void TearDown() override
    {
        delete main;
        App_Main::ResetWindowPools();
        SerialComm::Close_Port(Comm_Control);
        qunsetenv("TALLYRA_COM1");
        if (simulator.state() != QProcess::NotRunning) {
            simulator.terminate();
            simulator.waitForFinished(5000);
        }
    }

    // The family-23 sample with its files, its transcript written into the test's folder.
    QString sampleConfig()
    {
        QFile sample(QDir(samplesFolder()).filePath(QStringLiteral("family23.json")));
        EXPECT_TRUE(sample.open(QIODevice::ReadOnly)) << sample.fileName().toStdString();
        QJsonObject config = QJsonDocument::fromJson(sample.readAll()).object();
        config.insert(QStringLiteral("transcript"), folder.filePath(QStringLiteral("transcript.txt")));
        for (const QJsonValue& trace : config.value(QStringLiteral("traces")).toArray()) {
            const QString file = trace.toObject().value(QStringLiteral("hexFile")).toString();
            QFile::copy(QDir(samplesFolder()).filePath(file), folder.filePath(file));
            records << QByteArray::fromHex(readAll(folder.filePath(file)));
        }
        QFile file(folder.filePath(QStringLiteral("config.json")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(config).toJson());
        return file.fileName();
    }

    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void startSimulator()
    {
        ASSERT_TRUE(QFileInfo::exists(simulatorPath())) << simulatorPath().toStdString();
        simulator.start(simulatorPath(), {QStringLiteral("--config"), sampleConfig()});
        ASSERT_TRUE(testsupport::waitFor([&] { return simulator.canReadLine(); }, 10000))
            << simulator.readAllStandardError().toStdString();
        qputenv("TALLYRA_COM1", simulator.readLine().trimmed());
    }

    testsupport::ScopedConfigHome configHome;
    ui::ScriptedUi user;
    QTemporaryDir folder;
    QTemporaryDir saved;
    QProcess simulator;
    QPointer<frmMain> main;
    QList<QByteArray> records;
};

} // namespace

TEST_F(CaptureE2E, StoredTracesGoToDatFilesOverARealPort)
{
    startSimulator();
    storedui::whenShown<FrmDownloadDialogKV6>([](FrmDownloadDialogKV6& dialog) {
        for (int day = 0; day < dialog.OrgTree->topLevelItemCount(); ++day) {
            storedui::clickItem(dialog.OrgTree, dialog.OrgTree->topLevelItem(day));
        }
        EXPECT_EQ(dialog.lblSerial->text(), QStringLiteral("305419896"));
        EXPECT_TRUE(dialog.grab().save(
            QDir(testsupport::artifactsDir()).filePath(QStringLiteral("download-dialog.png"))));
        storedui::click(dialog.cmdSaveall);
    });
    user.queueFolder(saved.path());
    QElapsedTimer elapsed;
    elapsed.start();
    main->menus().mnuCapturedatfiles->trigger();
    EXPECT_LT(elapsed.elapsed(), 60000);

    const QStringList files
        = QDir(saved.path()).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
    QStringList shown;
    for (const ui::ShownMessage& m : user.messages()) {
        shown << m.text;
    }
    ASSERT_EQ(files.size(), records.size())
        << shown.join(QLatin1Char('|')).toStdString() << " / "
        << CapTraceErrorWindow().CapTraceError->toPlainText().toStdString();
    for (int i = 0; i < records.size(); ++i) {
        App_Main::ResetPublicHeader();
        ASSERT_EQ(File_IO::Read_Dat_File(QDir(saved.path()).filePath(files[i])), 1) << files[i].toStdString();
        const StoredSweep sweep = sweepOf(records[i]);
        EXPECT_EQ(Public_Trace_Header[0].NumPoints, sweep.points) << files[i].toStdString();
        EXPECT_DOUBLE_EQ(Public_Trace_Freq[0][0], sweep.firstMHz);
        EXPECT_DOUBLE_EQ(Public_Trace_Freq[0][sweep.points - 1], sweep.lastMHz);
    }
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, QStringLiteral("Saving Process Completed!"));
    const QStringList commands = commandsOf(folder.filePath(QStringLiteral("transcript.txt")));
    EXPECT_EQ(commands.mid(commands.size() - 3), (QStringList {"C5 00", "13 00", "FF"}));
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}
