#include "UploadFixture.h"
#include "UploadGolden.h"

#include <QPushButton>

#include <AbortDuringLabel.h>
#include <CaptureState.h>
#include <MessageBox.h>
#include <ProgressDialogAccess.h>
#include <WhileAsked.h>
#include <frmInProgress.h>

namespace {

const QString Question = QStringLiteral("Interrupt the current process?");

struct RecordCase
{
    const char* name;
    quint16 family;
    SampleTrace sample;
    // A window of the trace-view kind hands over this record of its own instead.
    std::optional<QByteArray> prepared;
    // Bytes of the upload gone out when the user clicks Abort, counted from its first.
    qsizetype bytesIn;
    // The records the instrument has taken when the question comes, and after a No.
    size_t recordsAtQuestion;
    size_t recordsInAll;
};

void PrintTo(const RecordCase& c, std::ostream* os)
{
    *os << c.name;
}

// Abort clicked while an upload record goes out byte by byte, and the question then read for a
// second, far longer than the instrument waits inside a record. During the last record, and once
// a builder runs (a spectrum's setup blocks still to come), nothing is asked and the upload
// completes.
class AbortWaitsForTheRecordsEndPlotUpload : public UploadTest,
                                             public ::testing::WithParamInterface<std::tuple<RecordCase, int>>
{
protected:
    int answersSent() const
    {
        int answers = 0;
        for (const sim::Transcript::Entry& entry : engine->transcript().entries()) {
            if (entry.direction == sim::Transcript::Direction::ToPc && !entry.bytes.isEmpty()
                && entry.note != QStringLiteral("45") && entry.note != QStringLiteral("DD"))
                ++answers;
        }
        return answers;
    }
};

TEST_P(AbortWaitsForTheRecordsEndPlotUpload, TheQuestionComesOnceTheRecordIsAnswered)
{
    const auto& [c, answer] = GetParam();
    startInstrument(instrument(c.family));
    if (c.prepared) {
        openTraces(WindowKind::GSMGraph, {})->preparedRecord = c.prepared;
    } else {
        openTrace(c.sample);
    }
    std::optional<size_t> recordsAtQuestion;
    int answersAtQuestion = 0;
    const testsupport::WhileAsked reading(Question, [&] {
        recordsAtQuestion = engine->uploads().size();
        answersAtQuestion = answersSent();
        clock_.advance(1000);
    });
    bool askedAtOnce = false;
    frmInProgress& progress = *App_Main::InProgress();
    testsupport::onceTrue(
        clock_, [&] { return uploadBytesSent() >= c.bytesIn; },
        [&] {
            progress.findChild<QPushButton*>(QStringLiteral("CmdAbort"))->click();
            clock_.schedule(clock_.nowMs() + 1, [&] {
                askedAtOnce = std::any_of(ui_.messages().begin(), ui_.messages().end(),
                    [](const ui::ShownMessage& shown) { return shown.text == Question; });
            });
        });
    ui_.queueAnswer(answer);
    chooseUpload();

    EXPECT_FALSE(askedAtOnce) << "asked while the record was going out";
    if (c.recordsAtQuestion == c.recordsInAll) {
        // The trace's last record: the instrument holds the whole upload, nothing is asked.
        EXPECT_FALSE(recordsAtQuestion.has_value()) << "asked with nothing left to send";
        EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
        EXPECT_EQ(engine->uploads().size(), c.recordsInAll);
        EXPECT_TRUE(engine->transcript().notTaken().isEmpty()) << "a record cut on the line";
        return;
    }
    ASSERT_TRUE(recordsAtQuestion.has_value()) << "never asked";
    EXPECT_EQ(*recordsAtQuestion, c.recordsAtQuestion) << "the records taken before the question";
    EXPECT_EQ(size_t(answersAtQuestion), c.recordsAtQuestion) << "asked before the instrument answered";
    EXPECT_TRUE(engine->transcript().notTaken().isEmpty()) << "a record cut on the line";
    if (answer == ui::vbYes) {
        EXPECT_EQ(messageTexts(), (QStringList {Question, QStringLiteral("Plot Upload interrupted.")}));
        EXPECT_EQ(engine->uploads().size(), c.recordsAtQuestion) << "sent on after Yes";
    } else {
        EXPECT_EQ(messageTexts(), (QStringList {Question, UploadCompleted}));
        EXPECT_EQ(engine->uploads().size(), c.recordsInAll);
    }
    if (!c.prepared && c.sample.header.MeasMode == 0) {
        ASSERT_FALSE(engine->uploads().empty());
        EXPECT_EQ(engine->uploads()[0].bytes, returnLossSampleRecord());
    }
    EXPECT_EQ(Capture_State, CAPTURE_IDLE);
    EXPECT_FALSE(Comm_Control.isOpen());
}

// The command byte and the spectrum record of three points; its channel-power setup follows the
// record's answer.
constexpr qsizetype SpectrumRecordBytes = 1 + 400 + 4 * 3;

INSTANTIATE_TEST_SUITE_P(Records, AbortWaitsForTheRecordsEndPlotUpload,
    ::testing::Combine(
        ::testing::Values(RecordCase {"CableAntennaHeader", 23, returnLossSample(), {}, 20, 1, 1},
            RecordCase {"CableAntennaPoints", 23, returnLossSample(), {}, 600, 1, 1},
            RecordCase {"CableAntennaUnexamined", 16, returnLossSample(), {}, 600, 1, 1},
            RecordCase {"Spectrum", 23, spectrumWithMeasurementsSample(), {}, 100, 3, 3},
            RecordCase {
                "ChannelPowerSetup", 23, spectrumWithMeasurementsSample(), {}, SpectrumRecordBytes + 5, 3, 3},
            RecordCase {"Rssi", 17, rssiSample(17, "2.18"), {}, 50, 1, 1},
            RecordCase {"Prepared", 23, {}, QByteArray(300, '\x05'), 100, 1, 1}),
        ::testing::Values(int(ui::vbYes), int(ui::vbNo))),
    [](const ::testing::TestParamInfo<std::tuple<RecordCase, int>>& info) {
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) == ui::vbYes ? "_Yes" : "_No");
    });

} // namespace
