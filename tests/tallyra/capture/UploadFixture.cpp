/*
 * Runs uploads on virtual time, with a simulator engine behind a simulated serial port and a
 * window that hands over the traces a test gives it. Set-up starts the main program, connects the
 * upload commands and installs a first instrument; a test then opens traces, chooses the menu
 * entry and reads back messages, transcript and port events. The trace store and port are shared
 * globals, so one test's upload can be seen by later code.
 */
#include "UploadFixture.h"

#include <CaptureState.h>
#include <Identification.h>
#include <PortTransport.h>
#include <ProgramInfo.h>
#include <ProgramSettings.h>
#include <ProgressDialogAccess.h>
#include <RequestSenders.h>
#include <SaTraceLayout.h>
#include <ShellState.h>
#include <TraceStore.h>
#include <UploadCommands.h>
#include <frmInProgress.h>

bool HeldTraceWindow::Copy_Trace_Header_To_Public(qint16 Pub_index, qint16 local_index)
{
    // The cast turns a negative index into a huge one, so -1 is refused by the same comparison as
    // an index past the end.
    if (size_t(local_index) >= traces.size()) {
        return false;
    }
    Public_Trace_Header[size_t(Pub_index)] = traces[size_t(local_index)].header;
    return true;
}

bool HeldTraceWindow::Copy_Trace_Data_To_Public(qint16 Pub_index, qint16 local_index)
{
    if (size_t(local_index) >= traces.size()) {
        return false;
    }
    const SampleTrace& trace = traces[size_t(local_index)];
    // The whole arrays are copied, whatever the header's point count; the header itself travels
    // through the other copy member.
    std::copy(trace.magnitudes.begin(), trace.magnitudes.end(), Public_Trace_Mag[Pub_index]);
    std::copy(trace.phases.begin(), trace.phases.end(), Public_Trace_Phase[Pub_index]);
    return true;
}

bool HeldTraceWindow::GetUpLoadTrace(QByteArray& TraceString)
{
    if (!preparedRecord) {
        return false;
    }
    TraceString = *preparedRecord;
    return true;
}

void UploadTest::SetUp()
{
    ShellTest::SetUp();
    KorvCapture::Set_SA_Layout(10, Upload_Layout, {});
    Identify_Retry_Stage = 2.0;
    Upload_Error_Flag = 0;
    MsgBox_Title = App_Main::ProgramTitle;
    startMain();
    KorvCapture::Connect_Upload_Commands(*main_);
    Comm_Port = 1;
    // Runs when the virtual clock advances, and adds a title only when it differs from the last
    // one kept: A, A, B, A gives A, B, A.
    titleListener_ = clock_.onAdvance([this](qint64) {
        frmInProgress* progress = App_Main::InProgress();
        if (progress && progress->isVisible()
            && (progressTitles.isEmpty() || progressTitles.last() != progress->windowTitle())) {
            progressTitles.append(progress->windowTitle());
        }
    });
    startInstrument(instrument(16));
}

void UploadTest::TearDown()
{
    // The listener holds a pointer to this fixture, so it goes first; the port is closed before
    // the factory and the simulated ports behind it are dropped.
    clock_.removeAdvanceListener(titleListener_);
    Comm_Control.close();
    Comm_Handle = nullptr;
    factory.reset();
    ports.reset();
    ShellTest::TearDown();
}

sim::SimConfig UploadTest::instrument(quint16 family, const QByteArray& firmware)
{
    sim::SimConfig config;
    config.family = family;
    config.model = "MT8212 ";
    config.firmware = firmware;
    config.serial = 4321;
    return config;
}

void UploadTest::startInstrument(sim::SimConfig config)
{
    // The factory came from the old ports, so it is released before them. The new engine and ports
    // also start the transcript and event list afresh for commands() and uploadBytesSent().
    factory.reset();
    ports.reset();
    engine = std::make_shared<sim::SimEngine>(std::move(config));
    ports.emplace(engine);
    factory.emplace(ports->factory());
}

HeldTraceWindow* UploadTest::openTraces(WindowKind kind, std::vector<SampleTrace> traces)
{
    FixtureAnswers answers {controlTypeOf(kind)};
    answers.mode = traces.empty() ? 0 : traces.front().header.MeasMode;
    HeldTraceWindow* window = openWindowOf<HeldTraceWindow>(kind, answers);
    window->traces = std::move(traces);
    // The menus judge the upload by the public record, as every window's activation leaves it.
    if (!window->traces.empty()) {
        Public_Trace_Header[0] = window->traces.front().header;
    }
    return window;
}

void UploadTest::chooseUpload()
{
    // Counting first keeps older messages from ending the wait; the program's own end also stops
    // it.
    const qsizetype shown = ui_.messages().size();
    choose(*main_, {main_->menus().mnuCapture}, main_->menus().mnuCaptureUploadPlot);
    ASSERT_TRUE(testsupport::waitFor([&] { return ui_.messages().size() > shown || main_->hasEnded(); }))
        << "the upload ended without a message";
}

QStringList UploadTest::commands() const
{
    QStringList sent;
    for (const auto& entry : engine->transcript().entries()) {
        if (entry.direction == sim::Transcript::Direction::FromPc && !entry.bytes.isEmpty()) {
            sent.append(QString::fromLatin1(entry.bytes.toHex(' ').toUpper()));
        }
    }
    return sent;
}

qsizetype UploadTest::uploadBytesSent() const
{
    qsizetype sent = -1;
    for (const sim::SimulatedPort::Event& event : ports->events()) {
        if (event.kind != sim::SimulatedPort::EventKind::Write)
            continue;
        // A lone DD write starts the count at 0 and is not counted itself. Writes of 1 and then 10
        // bytes after it give 11, and a later lone DD counts as one byte because sent is no longer
        // negative.
        if (sent < 0) {
            if (event.bytes == QByteArray(1, char(0xDD)))
                sent = 0;
            continue;
        }
        sent += event.bytes.size();
    }
    return sent;
}

QStringList UploadTest::messageTexts() const
{
    QStringList texts;
    for (const ui::ShownMessage& message : ui_.messages()) {
        texts.append(message.text);
    }
    return texts;
}

SampleTrace spectrumSample()
{
    SampleTrace sample;
    TraceHeader& h = sample.header;
    h.InstrumentFamily = 23;
    h.FirmwareVersion = "3.20";
    h.MeasMode = 9;
    h.NumPoints = 3;
    h.TraceCount = 1;
    h.StartFrequency = 100;
    h.StopFrequency = 200;
    h.ScaleMax = -10;
    h.ScaleMin = -110;
    h.TransmissionCal = QStringLiteral("100");
    h.SubTitle = QStringLiteral("Sector 2");
    h.StampDate = "7/4/2005";
    h.StampTime = "9:05:00";
    sample.magnitudes[0] = -60;
    sample.magnitudes[1] = -50;
    sample.magnitudes[2] = -40;
    return sample;
}

SampleTrace spectrumWithMeasurementsSample()
{
    SampleTrace sample = spectrumSample();
    TraceHeader& h = sample.header;
    // Flags are switched on with -1. The setups use different letters, capitals for one
    // measurement and small for the other, so a swapped or shifted block shows in the bytes.
    h.ChanPwrOn = -1;
    h.AcprOn = -1;
    h.ChanPwrSettings1 = QStringLiteral("ABCD");
    h.ChanPwrSettings2 = QStringLiteral("EFGH");
    h.ChanPwrSettings3 = QStringLiteral("M");
    h.ChanPwrSettings4 = QStringLiteral("IJKL");
    h.AcprSettings1 = QStringLiteral("abcd");
    h.AcprSettings2 = QStringLiteral("efgh");
    h.AcprSettings3 = QStringLiteral("ijkl");
    h.AcprSettings4 = QStringLiteral("mnop");
    h.AcprSettings5 = QStringLiteral("q");
    return sample;
}

SampleTrace rssiSample(qint16 family, const char* firmware)
{
    SampleTrace sample;
    TraceHeader& h = sample.header;
    h.InstrumentFamily = family;
    h.FirmwareVersion = firmware;
    h.MeasMode = 59;
    h.NumPoints = 10;
    h.TraceCount = 1;
    h.ScaleMax = -35;
    h.ScaleMin = -135;
    h.SubTitle = QStringLiteral("Drive test");
    // Fills the whole array, not just the points in use, with a level inside the -135 to -35
    // scale.
    sample.magnitudes.fill(-80);
    return sample;
}
