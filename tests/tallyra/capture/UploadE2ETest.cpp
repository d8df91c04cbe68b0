#include "../graph/ScopedPlotHostWindows.h"
#include "../shell/ShellFixture.h"
#include "SimulatorProgram.h"
#include "UploadFixture.h"
#include "UploadGolden.h"
#include "UploadSamples.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <CaptureState.h>
#include <DatWriter.h>
#include <GraphWindowFactory.h>
#include <Identification.h>
#include <Plot.h>
#include <PlotHostWindows.h>
#include <PortTransport.h>
#include <ProgramInfo.h>
#include <ProgramSettings.h>
#include <SaTraceLayout.h>
#include <ShellState.h>
#include <TraceStore.h>
#include <UploadCommands.h>

namespace {

// The main program on real time against the simulator program on a pseudo-terminal.
class UploadE2E : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        scopedClock_.reset(); // the simulator answers in real time
        App_Main::RegisterGraphWindow();
        startMain();
        KorvCapture::Connect_Upload_Commands(*main_);
        KorvCapture::Set_SA_Layout(10, Upload_Layout, {});
        MsgBox_Title = App_Main::ProgramTitle;
        Comm_Port = 1;
        Identify_Retry_Stage = 2.0;
    }

    void TearDown() override
    {
        Comm_Control.close();
        Comm_Handle = nullptr;
        simulator.stop();
        ShellTest::TearDown();
    }

    // The bytes the PC sent, one hex text per command, from the transcript file.
    QStringList sentCommands() const
    {
        return Sent_Commands(folder.filePath(QStringLiteral("transcript.txt")));
    }

    // An instrument of the family that stores what it receives in the uploads folder.
    void startInstrument(int family = 16, const QJsonObject& acknowledgements = {})
    {
        ASSERT_TRUE(QDir().mkpath(uploads()));
        simulator.start(
            QJsonObject {{QStringLiteral("family"), family},
                {QStringLiteral("model"), QStringLiteral("S331D")},
                {QStringLiteral("firmware"), QStringLiteral("4.20")}, {QStringLiteral("serial"), 40123},
                {QStringLiteral("uploadFolder"), QStringLiteral("uploads")},
                {QStringLiteral("acknowledgements"), acknowledgements},
                {QStringLiteral("transcript"), QStringLiteral("transcript.txt")}},
            QDir(folder.path()));
    }

    QString uploads() const { return folder.filePath(QStringLiteral("uploads")); }

    // The sample written to a .dat file and opened from the File menu into a window of its own.
    void openAsDatFile(const SampleTrace& sample)
    {
        const QString datFile = folder.filePath(QStringLiteral("feeder.dat"));
        putInPublicStore(sample);
        ASSERT_EQ(File_IO::Write_Dat_File(datFile), 1);
        Public_Trace_Header.fill(TraceHeader {});
        ui_.queueFiles({datFile});
        choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileOpen);
        ASSERT_TRUE(testsupport::waitFor([&] { return main_->ActiveForm() != nullptr; }));
    }

    // "&Upload Current Plot", until its closing message.
    void upload()
    {
        choose(*main_, {main_->menus().mnuCapture}, main_->menus().mnuCaptureUploadPlot);
        ASSERT_TRUE(testsupport::waitFor(
            [&] { return !ui_.messages().isEmpty() && Capture_State == CAPTURE_IDLE; }, 60000));
    }

    // The one record the instrument stored.
    QByteArray receivedRecord() const
    {
        const QStringList stored = QDir(uploads()).entryList(QDir::Files);
        EXPECT_EQ(stored, QStringList {QStringLiteral("upload-001-24.bin")});
        QFile record(QDir(uploads()).filePath(stored.value(0)));
        return record.open(QIODevice::ReadOnly) ? record.readAll() : QByteArray();
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const ui::ShownMessage& message : ui_.messages()) {
            texts.append(message.text);
        }
        return texts;
    }

    QTemporaryDir folder;
    SimulatorProgram simulator;
};

TEST_F(UploadE2E, ReturnLossFileIsUploadedToTheInstrument)
{
    startInstrument();
    openAsDatFile(returnLossSample());

    upload();
    EXPECT_EQ(ui_.messages().last().text, UploadCompleted);
    const QByteArray received = receivedRecord();
    EXPECT_EQ(received, returnLossSampleRecord()) << differences(received, returnLossSampleRecord());

    const QStringList sent = sentCommands();
    ASSERT_EQ(sent.size(), 5) << sent.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(sent[0], QStringLiteral("45"));
    EXPECT_EQ(sent[1], QStringLiteral("DD"));
    EXPECT_TRUE(sent[2].startsWith(QStringLiteral("24 05 0A 00"))) << sent[2].left(40).toStdString();
    EXPECT_EQ(sent[3], QStringLiteral("13 00"));
    EXPECT_EQ(sent[4], QStringLiteral("FF"));
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

// Shown in its window, the trace keeps its date with the month's name; the record still carries
// it as month/day/year.
TEST_F(UploadE2E, UploadAfterDisplayCarriesTheTracesDate)
{
    startInstrument();
    SampleTrace sample = returnLossSample();
    sample.header.StampDate = "03/14/2024";
    openAsDatFile(sample);
    ASSERT_TRUE(main_->ActiveForm()->Copy_Trace_Header_To_Public(0, 0));
    EXPECT_EQ(Public_Trace_Header[0].StampDate.text().trimmed(), QStringLiteral("Mar/14/2024"));

    upload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    const QByteArray received = receivedRecord();
    EXPECT_EQ(received.mid(7, 10), QByteArray("03/14/2024")) << received.left(43).toHex(' ').toStdString();
}

// The instrument's answer to a cable-and-antenna record is only waited for, so an instrument
// that never answers it still gets the end of transfer and the upload completes.
TEST_F(UploadE2E, SilentCableUploadStillCompletes)
{
    startInstrument(23, {{QStringLiteral("upload"), QStringLiteral("silent")}});
    SampleTrace sample = returnLossSample();
    sample.header.InstrumentFamily = 23;
    openAsDatFile(sample);

    upload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    EXPECT_EQ(receivedRecord().size(), returnLossSampleRecord().size());
    const QStringList sent = sentCommands();
    ASSERT_EQ(sent.size(), 5) << sent.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(sent.mid(3), (QStringList {"13 00", "FF"}));
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

// A spectrum record's answer is examined: a refusal is said, and the upload still completes
// because no setup block failed.
TEST_F(UploadE2E, UnacknowledgedSpectrumUploadSaysSoAndCompletes)
{
    startInstrument(23, {{QStringLiteral("upload"), QStringLiteral("00")}});
    openAsDatFile(spectrumSample());

    upload();
    EXPECT_EQ(messageTexts(), (QStringList {QStringLiteral("Error in Communication"), UploadCompleted}));
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

} // namespace

namespace {

TEST_F(UploadE2E, ControlWindowSendsTheRecordOfItsShownTrace)
{
    startInstrument(23);
    const QString raw = folder.filePath(QStringLiteral("pilot.RAW"));
    QFile file(raw);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(controlCdmaRecord());
    file.close();
    ScopedPlotHostWindows hosts;
    auto* window = dynamic_cast<PlotHostWindow*>(showNewWindow(WindowKind::NewPECDMA));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->control().LoadRawTrace(raw));

    upload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    const QByteArray received = receivedRecord();
    EXPECT_EQ(received.size(), 1826);
    EXPECT_EQ(received, window->control().GetUpLoadTraceB(QString()).bytes);
}

} // namespace
