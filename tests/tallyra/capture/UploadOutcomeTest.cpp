/*
 * Checks what the user is told, and what reaches the instrument, when an upload is acknowledged or
 * not. Each test starts a simulator with fixed replies, opens a sample, uploads it and compares
 * the messages with the engine's list of uploads. The trace record goes first; only once it is
 * acknowledged do the channel-power and ACPR setups follow, and their failure changes the final
 * message.
 */
#include "UploadFixture.h"

#include <MessageBox.h>
#include <RequestSenders.h>

namespace {

const QString CommunicationError = QStringLiteral("Plot Upload Communication Error...");
const QString RecordError = QStringLiteral("Error in Communication");
// Differs from RecordError only in the leading blank, which is how the tests tell a failed setup
// from a failed trace record.
const QString SetupError = QStringLiteral(" Error in Communication");

class UploadOutcome : public UploadTest
{
protected:
    // 0xFF is the reply that lets an upload complete; 0x00 and an empty value both count as not
    // acknowledged.
    static sim::SimConfig answering(
        quint16 family, sim::Acknowledgement upload, sim::Acknowledgement setup = 0xFF)
    {
        sim::SimConfig config = instrument(family);
        config.uploadAck = upload;
        config.setupPutAck = setup;
        return config;
    }
};

// A record the instrument does not acknowledge is said once, and the upload is not "Completed".
TEST_F(UploadOutcome, UnacknowledgedRecordIsSaidOnce)
{
    startInstrument(answering(17, 0x00));
    openTrace(spectrumSample());
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {RecordError});
    EXPECT_EQ(ui_.messages().first().icon, ui::vbNoIcon);
    EXPECT_EQ(engine->uploads().size(), 1u);
}

TEST_F(UploadOutcome, AFailedSetupMarksOnlyItsOwnUpload)
{
    startInstrument(answering(23, 0xFF, std::nullopt));
    openTrace(spectrumWithMeasurementsSample());
    chooseUpload();
    EXPECT_EQ(messageTexts().last(), CommunicationError);

    startInstrument(answering(23, 0xFF));
    // Messages pile up over both uploads, so only those from this index on belong to the second
    // one.
    const qsizetype shown = ui_.messages().size();
    chooseUpload();
    EXPECT_EQ(messageTexts().mid(shown), QStringList {UploadCompleted});
}

TEST_F(UploadOutcome, SpectrumTraceResendsItsChannelPowerAndAcprSetups)
{
    startInstrument(answering(23, 0xFF));
    openTrace(spectrumWithMeasurementsSample());
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {UploadCompleted});
    ASSERT_EQ(engine->uploads().size(), 3u);
    EXPECT_EQ(engine->uploads()[0].command, 0x24);
    EXPECT_EQ(engine->uploads()[1].command, 0x55);
    // The literal is split after \x01 because A to F are hex digits and would otherwise be read as
    // part of the escape.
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
    openTrace(spectrumWithMeasurementsSample());
    chooseUpload();
    // One message for each setup, then the closing one: the second setup is still sent after the
    // first has failed.
    EXPECT_EQ(messageTexts(), (QStringList {SetupError, SetupError, CommunicationError}));
    EXPECT_EQ(engine->uploads().size(), 3u);
}

TEST_F(UploadOutcome, UnacknowledgedRecordSendsNoSetups)
{
    startInstrument(answering(23, 0x00));
    openTrace(spectrumWithMeasurementsSample());
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {RecordError});
    EXPECT_EQ(engine->uploads().size(), 1u);
}

TEST_F(UploadOutcome, UnacknowledgedPreparedRecordIsSaidOnce)
{
    startInstrument(answering(23, std::nullopt));
    HeldTraceWindow* window = openTraces(WindowKind::GSMGraph, {});
    window->preparedRecord = QByteArray::fromHex("0105A1B2C3");
    chooseUpload();
    EXPECT_EQ(messageTexts(), QStringList {RecordError});
}

} // namespace
