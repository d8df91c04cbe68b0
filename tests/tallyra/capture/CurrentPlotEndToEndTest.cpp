#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <App_Main.h>
#include <CaptureGlobals.h>
#include <CaptureState.h>
#include <CurrentPlotCommands.h>
#include <GraphTraceStore.h>
#include <GraphWindowFactory.h>
#include <Identification.h>
#include <PortTransport.h>
#include <ProgramSettings.h>
#include <RequestValues.h>
#include <ShellState.h>
#include <TestSupport.h>
#include <TraceStore.h>
#include <UiService.h>
#include <WindowPools.h>
#include <frmMain.h>
#include <frmNewPEGraph.h>
#include <gtest/gtest.h>

namespace {

// The simulator program and its samples, found from this build and this source tree.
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

// The commands the PC sent, as the simulator's transcript lists them ("C5 04").
QStringList commandsOf(const QString& transcriptPath)
{
    QFile file(transcriptPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression sent(QStringLiteral("^\\d+ > ([0-9A-F ]+) @"));
    QStringList commands;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = sent.match(line);
        if (match.hasMatch())
            commands << match.captured(1).trimmed();
    }
    return commands;
}

class CurrentPlotEndToEnd : public ::testing::Test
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
        KorvCapture::Connect_Current_Commands(*main);
        main->resize(1024, 700);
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

    // The sample with its transcript written into the test's folder.
    QString sampleConfig()
    {
        QFile sample(QDir(samplesFolder()).filePath(QStringLiteral("family26-return-loss.json")));
        EXPECT_TRUE(sample.open(QIODevice::ReadOnly)) << sample.fileName().toStdString();
        QJsonObject config = QJsonDocument::fromJson(sample.readAll()).object();
        config.insert(QStringLiteral("transcript"), transcriptPath());
        QFile::copy(QDir(samplesFolder()).filePath(QStringLiteral("return-loss-26.hex")),
            folder.filePath(QStringLiteral("return-loss-26.hex")));
        QFile file(folder.filePath(QStringLiteral("config.json")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(config).toJson());
        return file.fileName();
    }

    QString transcriptPath() const { return folder.filePath(QStringLiteral("transcript.txt")); }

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
    QProcess simulator;
    QPointer<frmMain> main;
};

TEST_F(CurrentPlotEndToEnd, F2CapturesTheReturnLossTraceOverARealPort)
{
    startSimulator();
    QElapsedTimer elapsed;
    elapsed.start();
    main->menus().mnuCaptureCurrentPlottoScreen->trigger();
    EXPECT_LT(elapsed.elapsed(), 30000);

    WindowPool& pool = App_Main::Pool(WindowKind::NewPEGraph);
    ASSERT_EQ(pool.count(), 1) << (user.messages().isEmpty() ? std::string()
                                                             : user.messages()[0].text.toStdString());
    auto* window = qobject_cast<frmNewPEGraph*>(pool.existingForm(1));
    ASSERT_NE(window, nullptr);
    const TraceHeader& own = window->traces().Local_Trace_Header[0];
    EXPECT_EQ(own.NumPoints, 130);
    EXPECT_EQ(own.Designator, QStringLiteral("Current"));
    EXPECT_EQ(own.SerialNumber, 26001234u);
    // The sample sweeps 1000 to 2000 MHz.
    EXPECT_DOUBLE_EQ(window->traces().Local_Trace_Freq[0][0], 1000.0);
    EXPECT_DOUBLE_EQ(window->traces().Local_Trace_Freq[0][129], 2000.0);
    EXPECT_TRUE(user.messages().isEmpty());
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);

    EXPECT_EQ(commandsOf(transcriptPath()), (QStringList {"45", "DD", "C5 04", "21 00", "C5 00", "FF"}));

    if (QMdiSubWindow* frame = main->mdiArea()->subWindowList().value(0))
        frame->showMaximized();
    EXPECT_TRUE(main->grab().save(
        QDir(testsupport::artifactsDir()).filePath(QStringLiteral("current-plot-capture.png"))));
}

} // namespace
