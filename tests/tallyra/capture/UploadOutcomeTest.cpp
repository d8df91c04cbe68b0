#include "UploadFixture.h"

#include <MessageBox.h>
#include <RequestSenders.h>

namespace {

const QString CommunicationError = QStringLiteral("Plot Upload Communication Error...");
const QString RecordError = QStringLiteral("Error in Communication");
const QString SetupError = QStringLiteral(" Error in Communication");

class UploadOutcome : public UploadTest
{
protected:
    static sim::SimConfig answering(
        quint16 family, sim::Acknowledgement upload, sim::Acknowledgement setup = 0xFF)
    {
        sim::SimConfig config = instrument(family);
        config.uploadAck = upload;
        config.setupPutAck = setup;
        return config;
    }

    static SampleTrace withMeasurements()
    {
        SampleTrace sample = spectrumSample();
        TraceHeader& h = sample.header;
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
};

// A record the instrument does not acknowledge is said so, and the upload still completes: only
// an unacknowledged setup block makes it a communication error, for that upload alone.
TEST_F(UploadOutcome, UnacknowledgedRecordIsSaidAndTheUploadStillCompletes)
{
    startInstrument(answering(17, 0x00));
    openTrace(spectrumSample());
    chooseUpload();
    EXPECT_EQ(messageTexts(), (QStringList {RecordError, UploadCompleted}));
    EXPECT_EQ(ui_.messages().first().icon, ui::vbNoIcon);
    EXPECT_EQ(engine->uploads().size(), 1u);
}

TEST_F(UploadOutcome, AFailedSetupMarksOnlyItsOwnUpload)
{
    startInstrument(answering(23, 0xFF, std::nullopt));
    openTrace(withMeasurements());
    chooseUpload();
    EXPECT_EQ(messageTexts().last(), CommunicationError);

    startInstrument(answering(23, 0xFF));
    const qsizetype shown = ui_.messages().size();
    chooseUpload();
    EXPECT_EQ(messageTexts().mid(shown), QStringList {UploadCompleted});
}

struct AnswerCase
{
    const char* what;
    quint16 instrumentFamily;
    qint16 traceFamily;
    qint16 mode;
    sim::Acknowledgement answer;
    QStringList messages;
};

class UploadOutcomeAnswer : public UploadOutcome, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P(UploadOutcomeAnswer, DecidesTheClosingMessage)
{
    const AnswerCase& c = GetParam();
    startInstrument(answering(c.instrumentFamily, c.answer));
    SampleTrace sample = c.mode == 9 ? spectrumSample() : returnLossSample();
    sample.header.InstrumentFamily = c.traceFamily;
    openTrace(sample);
    chooseUpload();
    EXPECT_EQ(messageTexts(), c.messages) << c.what;
}

INSTANTIATE_TEST_SUITE_P(UploadOutcome, UploadOutcomeAnswer,
    ::testing::Values(
        AnswerCase {"family 16 does not examine the answer", 16, 16, 0, std::nullopt, {UploadCompleted}},
        AnswerCase {"nor for a spectrum trace", 16, 16, 9, 0x00, {UploadCompleted}},
        AnswerCase {"a cable record's answer is never examined", 17, 16, 0, std::nullopt, {UploadCompleted}},
        AnswerCase {"nor a wrong one", 23, 23, 0, 0x00, {UploadCompleted}},
        AnswerCase {"a silent family 17 to a spectrum record", 17, 16, 9, std::nullopt,
            {RecordError, UploadCompleted}},
        AnswerCase {"garbage to a spectrum record", 23, 23, 9, 0x3C, {RecordError, UploadCompleted}},
        AnswerCase {"a family-30 trace is examined on any instrument", 31, 30, 9, 0x00,
            {RecordError, UploadCompleted}},
        AnswerCase {"acknowledged spectrum record", 23, 23, 9, 0xFF, {UploadCompleted}}));

TEST_F(UploadOutcome, SpectrumTraceResendsItsChannelPowerAndAcprSetups)
{
    startInstrument(answering(23, 0xFF));
    openTrace(withMeasurements());
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    ASSERT_EQ(engine->uploads().size(), 3u);
    EXPECT_EQ(engine->uploads()[0].command, 0x24);
    EXPECT_EQ(engine->uploads()[1].command, 0x55);
    EXPECT_EQ(engine->uploads()[1].bytes,
        QByteArray("\x01"
                   "ABCDEFGHIJKLM"));
    EXPECT_EQ(engine->uploads()[2].command, 0x57);
    EXPECT_EQ(engine->uploads()[2].bytes,
        QByteArray("\x01"
                   "abcdefghijklmnopq"));
}

TEST_F(UploadOutcome, UnacknowledgedSetupFailsTheUpload)
{
    startInstrument(answering(23, 0xFF, std::nullopt));
    openTrace(withMeasurements());
    chooseUpload();
    EXPECT_EQ(messageTexts(), (QStringList {SetupError, SetupError, CommunicationError}));
    EXPECT_EQ(engine->uploads().size(), 3u);
}

TEST_F(UploadOutcome, UnacknowledgedRecordSendsNoSetups)
{
    startInstrument(answering(23, 0x00));
    openTrace(withMeasurements());
    chooseUpload();
    EXPECT_EQ(messageTexts(), (QStringList {RecordError, UploadCompleted}));
    EXPECT_EQ(engine->uploads().size(), 1u);
}

TEST_F(UploadOutcome, UnacknowledgedPreparedRecordIsSaidAndTheUploadStillCompletes)
{
    startInstrument(answering(23, std::nullopt));
    HeldTraceWindow* window = openTraces(WindowKind::GSMGraph, {});
    window->preparedRecord = QByteArray::fromHex("0105A1B2C3");
    chooseUpload();
    EXPECT_EQ(messageTexts(), (QStringList {RecordError, UploadCompleted}));
}

} // namespace
