#pragma once

#include "../shell/ShellFixture.h"
#include "SimulatorProgram.h"
#include "UploadFixture.h"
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
#include <ProgressDialogAccess.h>
#include <SaTraceLayout.h>
#include <ShellState.h>
#include <TraceStore.h>
#include <UploadCommands.h>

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
    QStringList sentCommands() const { return Sent_Commands(transcript()); }

    // An instrument of the family that stores what it receives in the uploads folder.
    void startInstrument(int family = 16, const QJsonObject& acknowledgements = {}, int quietGapMs = 1000)
    {
        ASSERT_TRUE(QDir().mkpath(uploads()));
        simulator.start(
            QJsonObject {{QStringLiteral("family"), family},
                {QStringLiteral("model"), QStringLiteral("S331D")},
                {QStringLiteral("firmware"), QStringLiteral("4.20")}, {QStringLiteral("serial"), 40123},
                {QStringLiteral("uploadFolder"), QStringLiteral("uploads")},
                {QStringLiteral("acknowledgements"), acknowledgements},
                {QStringLiteral("transcript"), QStringLiteral("transcript.txt")},
                // A record ends at the instrument's quiet gap, and the program sends it a byte at
                // a time: on a busy machine a stall of the test program between two bytes can
                // outlast the instrument's 200 ms and cut the record.
                {QStringLiteral("quietGapMs"), quietGapMs}},
            QDir(folder.path()));
    }

    QString uploads() const { return folder.filePath(QStringLiteral("uploads")); }
    QString transcript() const { return folder.filePath(QStringLiteral("transcript.txt")); }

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

    // The CDMA sample loaded into a window of the trace-view control; its record, or none when
    // it did not load.
    QByteArray openControlCdmaTrace()
    {
        const QString raw = folder.filePath(QStringLiteral("pilot.RAW"));
        QFile file(raw);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(controlCdmaRecord());
        file.close();
        auto* window = dynamic_cast<PlotHostWindow*>(showNewWindow(WindowKind::NewPECDMA));
        if (window == nullptr || !window->control().LoadRawTrace(raw)) {
            return {};
        }
        return window->control().GetUpLoadTraceB(QString()).bytes;
    }

    // "&Upload Current Plot", until its closing message.
    void upload()
    {
        choose(*main_, {main_->menus().mnuCapture}, main_->menus().mnuCaptureUploadPlot);
        ASSERT_TRUE(testsupport::waitFor(
            [&] { return !ui_.messages().isEmpty() && Capture_State == CAPTURE_IDLE; }, 60000));
    }

    // The one record the instrument stored, sent behind the command given in hex.
    QByteArray receivedRecord(const char* command = "24") const
    {
        const QStringList stored = QDir(uploads()).entryList(QDir::Files);
        EXPECT_EQ(stored, QStringList {QStringLiteral("upload-001-%1.bin").arg(QLatin1StringView(command))});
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
