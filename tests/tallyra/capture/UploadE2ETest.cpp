#include "../graph/ScopedPlotHostWindows.h"
#include "../shell/ShellFixture.h"
#include "SimulatorProgram.h"
#include "UploadFixture.h"
#include "UploadGolden.h"
#include "UploadSamples.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <CaUploadRecord.h>
#include <CaptureState.h>
#include <DatWriter.h>
#include <GraphWindowFactory.h>
#include <Identification.h>
#include <Plot.h>
#include <PlotHostWindows.h>
#include <PortTransport.h>
#include <ProgramInfo.h>
#include <ProgramSettings.h>
#include <ProgressDialogAccess.h>
#include <SaTraceLayout.h>
#include <SaUploadRecord.h>
#include <ShellState.h>
#include <TraceStore.h>
#include <UploadCommands.h>
#include <WhileAsked.h>
#include <frmInProgress.h>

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
                {QStringLiteral("transcript"), QStringLiteral("transcript.txt")},
                // A record ends at the instrument's quiet gap, and the program sends it a byte at
                // a time: on a busy machine a stall of the test program between two bytes can
                // outlast the instrument's 200 ms and cut the record.
                {QStringLiteral("quietGapMs"), 1000}},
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

struct AcknowledgementCase
{
    const char* what;
    int instrumentFamily;
    qint16 traceFamily;
    bool spectrum;
    const char* answer; // the simulator's acknowledgement: a hex byte or "silent"
    QStringList messages;
    const char* command = "24"; // the upload command in hex
};

// The instrument's answer to a record, over a pseudo-terminal: where it is examined, anything
// but 255 is one failure message and never "Completed"; the bytes sent do not depend on it.
class UploadAcknowledgement : public UploadE2E, public ::testing::WithParamInterface<AcknowledgementCase>
{
protected:
    // The record the builders make of the trace the upload took from the public store.
    static QByteArray builtRecord(bool spectrum)
    {
        const TraceHeader& trace = Public_Trace_Header[0];
        const std::span<const double> magnitudes(Public_Trace_Mag[0], TracePoints);
        if (spectrum) {
            return KorvCapture::SA_Upload_Record(trace, Public_Trace_Header[1], magnitudes,
                KorvCapture::SaRecordRole::First, KorvCapture::SA_Capture_Values(trace))
                .value_or(QByteArray());
        }
        const std::optional<KorvCapture::CaUploadRecord> record = KorvCapture::CA_Upload_Record(
            trace, magnitudes, std::span<const double>(Public_Trace_Phase[0], TracePoints));
        if (!record) {
            return {};
        }
        QByteArray bytes = record->fixedPart;
        for (const QByteArray& point : record->points) {
            bytes += point;
        }
        return bytes;
    }
};

TEST_P(UploadAcknowledgement, DecidesTheEndOfTheUpload)
{
    const AcknowledgementCase& c = GetParam();
    startInstrument(c.instrumentFamily, {{QStringLiteral("upload"), QLatin1StringView(c.answer)}});
    SampleTrace sample = c.spectrum ? spectrumSample() : returnLossSample();
    sample.header.InstrumentFamily = c.traceFamily;
    openAsDatFile(sample);

    upload();
    EXPECT_EQ(messageTexts(), c.messages) << c.what;
    const QByteArray received = receivedRecord(c.command);
    const QByteArray built = builtRecord(c.spectrum);
    ASSERT_FALSE(built.isEmpty());
    EXPECT_EQ(received, built) << differences(received, built);
    const QStringList sent = sentCommands();
    ASSERT_EQ(sent.size(), 5) << sent.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(sent.first(2), (QStringList {"45", "DD"}));
    EXPECT_EQ(sent.mid(3), (QStringList {"13 00", "FF"}));
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

const QString RecordRefused = QStringLiteral("Error in Communication");

INSTANTIATE_TEST_SUITE_P(UploadE2E, UploadAcknowledgement,
    ::testing::Values(
        AcknowledgementCase {"silent to a cable record", 23, 23, false, "silent", {RecordRefused}},
        AcknowledgementCase {"00 to a cable record", 23, 23, false, "00", {RecordRefused}},
        AcknowledgementCase {"FE to a cable record", 23, 23, false, "FE", {RecordRefused}},
        AcknowledgementCase {"FF to a cable record", 23, 23, false, "FF", {UploadCompleted}},
        AcknowledgementCase {"silent to a spectrum record", 23, 23, true, "silent", {RecordRefused}},
        AcknowledgementCase {"00 to a spectrum record", 23, 23, true, "00", {RecordRefused}},
        AcknowledgementCase {"FE to a spectrum record", 23, 23, true, "FE", {RecordRefused}},
        AcknowledgementCase {"FF to a spectrum record", 23, 23, true, "FF", {UploadCompleted}},
        AcknowledgementCase {"FE from family 17 to a cable record", 17, 16, false, "FE", {RecordRefused}},
        AcknowledgementCase {
            "a family-30 trace is examined on any instrument", 31, 30, false, "00", {RecordRefused}},
        AcknowledgementCase {
            "family 16 does not examine a cable record's answer", 16, 16, false, "00", {UploadCompleted}},
        AcknowledgementCase {"nor a silence", 16, 16, false, "silent", {UploadCompleted}},
        AcknowledgementCase {"nor a spectrum record's", 16, 16, true, "FE", {UploadCompleted}, "1a"}));

struct ProgressCase
{
    const char* name;
    int instrumentFamily;
    SampleTrace sample;
    // The bar from its first mark up to 90, where the wait for the answer starts.
    QList<int> marks;
    bool barFollowsWait;
};

void PrintTo(const ProgressCase& c, std::ostream* os)
{
    *os << c.name;
}

// The progress bar of an upload as the user watches it: the marks while the record is built, 90
// while the answer is awaited (following the wait where the record's upload says so), 100 at
// the end.
class UploadProgressMarks : public UploadE2E, public ::testing::WithParamInterface<ProgressCase>
{
};

TEST_P(UploadProgressMarks, FollowTheRecordAsItIsBuilt)
{
    const ProgressCase& c = GetParam();
    startInstrument(c.instrumentFamily);
    openAsDatFile(c.sample);
    auto* bar = App_Main::InProgress()->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    ASSERT_NE(bar, nullptr);
    bar->setValue(bar->minimum());
    QList<int> values;
    // The program's bar outlives the test: the listening ends with it.
    const QObject listening;
    QObject::connect(
        bar, &QProgressBar::valueChanged, &listening, [&values](int value) { values.append(value); });

    upload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    const qsizetype first = values.indexOf(c.marks.first());
    ASSERT_GE(first, 0) << testing::PrintToString(values);
    EXPECT_EQ(values.mid(first, c.marks.size()), c.marks) << testing::PrintToString(values);
    const QList<int> afterWait = values.mid(first + c.marks.size());
    ASSERT_FALSE(afterWait.isEmpty());
    EXPECT_EQ(afterWait.last(), 100);
    if (!c.barFollowsWait) {
        EXPECT_EQ(afterWait, QList<int> {100}) << testing::PrintToString(values);
    }
}

INSTANTIATE_TEST_SUITE_P(UploadE2E, UploadProgressMarks,
    ::testing::Values(ProgressCase {"Spectrum", 23, spectrumSample(),
                          {5, 10, 15, 20, 25, 30, 35, 40, 50, 60, 75, 90}, true},
        ProgressCase {"Rssi", 17, rssiSample(17, "2.18"), {5, 10, 15, 20, 90}, false}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

// After an upload the instrument did not take, the next one it takes completes.
TEST_F(UploadE2E, NextGoodUploadCompletes)
{
    startInstrument(23, {{QStringLiteral("upload"), QStringLiteral("00")}});
    openAsDatFile(spectrumSample());
    upload();
    simulator.stop();

    startInstrument(23);
    const qsizetype shown = ui_.messages().size();
    choose(*main_, {main_->menus().mnuCapture}, main_->menus().mnuCaptureUploadPlot);
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return ui_.messages().size() > shown && Capture_State == CAPTURE_IDLE; }, 60000));
    EXPECT_EQ(messageTexts().mid(shown), QStringList {UploadCompleted});
}

using AbortWaitsForTheRecordsEndPlotUploadOverAPty = UploadE2E;

// On the real line: Abort is clicked while the cable-and-antenna record goes out, and the user
// reads the question for longer than the instrument waits inside a record.
TEST_F(AbortWaitsForTheRecordsEndPlotUploadOverAPty, TheInstrumentGetsTheWholeRecordOnly)
{
    startInstrument(23);
    openAsDatFile(returnLossSample());
    const QString transcript = folder.filePath(QStringLiteral("transcript.txt"));
    const auto transcriptText = [&transcript] {
        QFile file(transcript);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    };
    // The user reads until the instrument has taken bytes for no command, or for 2.5 s: more
    // than the instrument's quiet gap of 1 s.
    const testsupport::WhileAsked reading(QStringLiteral("Interrupt the current process?"), [&] {
        testsupport::waitFor(
            [&] {
                const QString lines = transcriptText();
                return lines.contains(QStringLiteral("ignored")) || lines.contains(QStringLiteral("dropped"));
            },
            2500);
    });
    frmInProgress& progress = *App_Main::InProgress();
    QTimer watch;
    bool clicked = false;
    // 1 + 1083 bytes at 2 ms or more each: 200 ms after its label the record is under way.
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        if (progress.findChild<QLabel*>(QStringLiteral("LblPrompt"))->text()
            != QStringLiteral("Uploading plot <Feeder A> to Handheld Product..."))
            return;
        watch.stop();
        QTimer::singleShot(200, &watch, [&] {
            clicked = true;
            progress.findChild<QPushButton*>(QStringLiteral("CmdAbort"))->click();
        });
    });
    watch.start(1);
    ui_.queueAnswer(ui::vbYes);
    upload();
    watch.stop();

    EXPECT_TRUE(clicked);
    EXPECT_EQ(messageTexts(),
        (QStringList {
            QStringLiteral("Interrupt the current process?"), QStringLiteral("Plot Upload interrupted.")}));
    const QByteArray received = receivedRecord();
    EXPECT_EQ(received, returnLossSampleRecord()) << differences(received, returnLossSampleRecord());
    const QString lines = transcriptText();
    EXPECT_FALSE(lines.contains(QStringLiteral("ignored"))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("dropped"))) << lines.toStdString();
    const QStringList sent = sentCommands();
    ASSERT_GE(sent.size(), 3) << sent.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(sent.first(2), (QStringList {"45", "DD"}));
    EXPECT_TRUE(sent[2].startsWith(QStringLiteral("24 05 0A 00"))) << sent[2].left(40).toStdString();
    EXPECT_EQ(sent.mid(3), (QStringList {"13 00", "FF"})) << "only the ending after the record";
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
