#include "../shell/ShellFixture.h"
#include "SimulatorProgram.h"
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

    QTemporaryDir folder;
    SimulatorProgram simulator;
};

TEST_F(UploadE2E, ReturnLossFileIsUploadedToTheInstrument)
{
    const QString uploads = folder.filePath(QStringLiteral("uploads"));
    ASSERT_TRUE(QDir().mkpath(uploads));
    simulator.start(
        QJsonObject {{QStringLiteral("family"), 16}, {QStringLiteral("model"), QStringLiteral("S331D")},
            {QStringLiteral("firmware"), QStringLiteral("4.20")}, {QStringLiteral("serial"), 40123},
            {QStringLiteral("uploadFolder"), QStringLiteral("uploads")},
            {QStringLiteral("transcript"), QStringLiteral("transcript.txt")}},
        QDir(folder.path()));

    const QString datFile = folder.filePath(QStringLiteral("feeder.dat"));
    putInPublicStore(returnLossSample());
    ASSERT_EQ(File_IO::Write_Dat_File(datFile), 1);
    Public_Trace_Header.fill(TraceHeader {});
    ui_.queueFiles({datFile});
    choose(*main_, {main_->menus().mnuFile}, main_->menus().mnuFileOpen);
    ASSERT_TRUE(testsupport::waitFor([&] { return main_->ActiveForm() != nullptr; }));

    choose(*main_, {main_->menus().mnuCapture}, main_->menus().mnuCaptureUploadPlot);
    ASSERT_TRUE(testsupport::waitFor([&] { return !ui_.messages().isEmpty(); }, 60000));
    EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Plot Upload Completed."));

    const QStringList stored = QDir(uploads).entryList(QDir::Files);
    ASSERT_EQ(stored, QStringList {QStringLiteral("upload-001-24.bin")});
    QFile record(QDir(uploads).filePath(stored.first()));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QByteArray received = record.readAll();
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

} // namespace
