/*
 * Uploads traces from the Capture menu to a simulator running as its own program, and judges the
 * result by the messages shown, the record the instrument stored and the transcript of what it
 * received. A test starts the instrument, opens a trace in a window and uploads it; the stored
 * file and transcript are read only afterwards, since the upload fills them. The parameterised
 * suites vary the instrument's answer and follow the progress bar.
 */
#include "../graph/ScopedPlotHostWindows.h"
#include "../shell/ShellFixture.h"
#include "SimulatorProgram.h"
#include "UploadE2EFixture.h"
#include "UploadFixture.h"
#include "UploadGolden.h"
#include "UploadSamples.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProgressBar>
#include <QTemporaryDir>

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
#include <frmInProgress.h>

namespace {

TEST_F(UploadE2E, ReturnLossFileIsUploadedToTheInstrument)
{
    startInstrument();
    openAsDatFile(returnLossSample());

    upload();
    EXPECT_EQ(ui_.messages().last().text, UploadCompleted);
    const QByteArray received = receivedRecord();
    EXPECT_EQ(received, returnLossSampleRecord()) << differences(received, returnLossSampleRecord());

    const QStringList sent = sentCommands();
    // The size is asserted, not just expected, because the indexing below would run past a shorter
    // list. The whole record counts as one entry, so the five are 45, DD, the record, 13 00 and
    // FF.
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
    // The header store was blanked before the file was opened, so this date has come through the
    // .dat file and the window, not from the sample placed there earlier.
    ASSERT_TRUE(main_->ActiveForm()->Copy_Trace_Header_To_Public(0, 0));
    EXPECT_EQ(Public_Trace_Header[0].StampDate.text().trimmed(), QStringLiteral("Mar/14/2024"));

    upload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    const QByteArray received = receivedRecord();
    // The date takes ten bytes from offset 7, so bytes 7 to 16 must read 03/14/2024 although the
    // window gave Mar/14/2024.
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
        // Reads the public store as the upload left it, so this must run after upload() and before
        // another trace is loaded.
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
        // The builder returns the fixed part and the points separately, while the instrument
        // stores one unbroken run of bytes, so they are joined in order before comparing.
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
    // An unbuilt record comes back empty, and so does a stored file that cannot be opened; without
    // this stop the two would compare equal.
    ASSERT_FALSE(built.isEmpty());
    EXPECT_EQ(received, built) << differences(received, built);
    const QStringList sent = sentCommands();
    ASSERT_EQ(sent.size(), 5) << sent.join(QStringLiteral(" | ")).toStdString();
    // These hold for refused records too: 13 00 and FF still follow after a failure.
    EXPECT_EQ(sent.first(2), (QStringList {"45", "DD"}));
    EXPECT_EQ(sent.mid(3), (QStringList {"13 00", "FF"}));
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
}

const QString RecordRefused = QStringLiteral("Error in Communication");

// The family pairs show what decides: a family-16 cable trace fails on FE from instrument 17 but
// completes on 00 from instrument 16. The last case gives 1a in lower case because it goes
// straight into the stored file's name, upload-001-1a.bin.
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
    // Becomes the end of the test's name, so it must hold letters and digits only, unlike the free
    // text of the other case type.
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
    // The bar may still hold an earlier upload's value; as valueChanged fires only on a change,
    // the reset lets the first mark be reported. It comes before the connection so that it is not
    // recorded itself.
    bar->setValue(bar->minimum());
    QList<int> values;
    // The program's bar outlives the test: the listening ends with it.
    const QObject listening;
    // The lambda holds values by reference; listening is declared after that list and so destroyed
    // first, which cuts the connection while the list still exists.
    QObject::connect(
        bar, &QProgressBar::valueChanged, &listening, [&values](int value) { values.append(value); });

    upload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    // Values seen before the first mark are skipped. For Rssi, with five marks, a first of 0
    // compares entries 0 to 4 and leaves the rest from entry 5.
    const qsizetype first = values.indexOf(c.marks.first());
    ASSERT_GE(first, 0) << testing::PrintToString(values);
    EXPECT_EQ(values.mid(first, c.marks.size()), c.marks) << testing::PrintToString(values);
    const QList<int> afterWait = values.mid(first + c.marks.size());
    ASSERT_FALSE(afterWait.isEmpty());
    EXPECT_EQ(afterWait.last(), 100);
    // A bar that does not follow the wait must jump from 90 straight to 100; one that follows may
    // report values in between, and only its last is fixed.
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
    // The first upload's message would already satisfy the wait in upload(), so the count is taken
    // beforehand and the wait asks for one more.
    const qsizetype shown = ui_.messages().size();
    choose(*main_, {main_->menus().mnuCapture}, main_->menus().mnuCaptureUploadPlot);
    ASSERT_TRUE(testsupport::waitFor(
        [&] { return ui_.messages().size() > shown && Capture_State == CAPTURE_IDLE; }, 60000));
    EXPECT_EQ(messageTexts().mid(shown), QStringList {UploadCompleted});
}

} // namespace

namespace {

TEST_F(UploadE2E, ControlWindowSendsTheRecordOfItsShownTrace)
{
    startInstrument(23);
    ScopedPlotHostWindows hosts;
    const QByteArray record = openControlCdmaTrace();
    ASSERT_FALSE(record.isEmpty());

    upload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    const QByteArray received = receivedRecord();
    // The length is pinned on its own, because the comparison below would still pass if the
    // control and the upload changed length together.
    EXPECT_EQ(received.size(), 1826);
    EXPECT_EQ(received, record);
}

} // namespace
