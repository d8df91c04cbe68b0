/*
 * Checks the identification of an instrument and the request for its serial number, with answers
 * that come at once, late, short or not at all. Time is read from a virtual clock, on which the
 * tests also schedule an abort in the middle of a wait. A test that needs a special instrument
 * fills in its configuration, starts it and only then opens the port. Identify_Retry_Stage decides
 * whether a retry at 115200 is still to be had, so the tests of the retry set it to 0 before they
 * identify.
 */
#include "APIDeclares.h"
#include "LinkFixture.h"
#include "MessageBox.h"
#include "RequestSenders.h"

namespace {

class Identification : public LinkFixture
{
protected:
    // The texts land in the fixture's fields, which a second call uses again; the tests read them
    // only after LINK_OK.
    LinkResult identify()
    {
        return KorvCapture::Identify_Instrument(Comm_Control, family, model, firmware, 1);
    }

    QString family;
    QString model;
    QString firmware;
};

TEST_F(Identification, InstrumentAnsweringAtOnceStillTakesFourSeconds)
{
    openPort();
    EXPECT_EQ(identify(), LINK_OK);
    EXPECT_EQ(family, QStringLiteral("25"));
    EXPECT_EQ(model, QStringLiteral("MX210"));
    EXPECT_EQ(firmware, QStringLiteral("2.31"));
    EXPECT_GE(virtualClock.nowMs(), 4000);
}

TEST_F(Identification, LongerReplyIsAcceptedAndShortOneTimesOut)
{
    sim::SimConfig config = defaultConfig();
    // The two rules differ in their third value, 0 and 1, and so strike the first and the second
    // identification command. Three bytes too many do no harm, since the firmware is still read
    // from its usual place; one byte too few makes the reply time out.
    config.faults = {{0x45, std::nullopt, 0, 1, sim::FaultKind::Extra, 3, 1},
        {0x45, std::nullopt, 1, 1, sim::FaultKind::Short, 1, 1}};
    startInstrument(config);
    openPort();
    EXPECT_EQ(identify(), LINK_OK);
    EXPECT_EQ(firmware, QStringLiteral("2.31"));
    EXPECT_EQ(identify(), LINK_TIMEOUT);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text,
        QStringLiteral("Could not access the Unit.  Verify that it is connected to COM1."));
    EXPECT_EQ(user.messages()[0].icon, ui::vbCritical);
}

struct SerialCase
{
    const char* name;
    // No value stands for an instrument without a serial number, which is not an error: the call
    // ends with LINK_OK and 0, but only after at least 7000 ms.
    std::optional<quint32> configured;
    std::optional<sim::FaultRule> fault;
    LinkResult result;
    quint32 serial;
    // A lower bound on the clock's reading after the call; 0 sets no demand.
    qint64 atLeastMs;
};

class IdentificationSerial : public Identification, public ::testing::WithParamInterface<SerialCase>
{
};

TEST_P(IdentificationSerial, SerialNumberIsUnsigned)
{
    sim::SimConfig config = defaultConfig();
    config.serial = GetParam().configured;
    if (GetParam().fault) {
        config.faults = {*GetParam().fault};
    }
    startInstrument(config);
    openPort();
    // 99 is expected by no case, so a call that reports LINK_OK without writing the number fails,
    // even where 0 is right.
    quint32 serial = 99;
    EXPECT_EQ(SerialComm::Get_Serial_Number(Comm_Control, serial), GetParam().result);
    if (GetParam().result == LINK_OK) {
        EXPECT_EQ(serial, GetParam().serial);
    }
    EXPECT_GE(virtualClock.nowMs(), GetParam().atLeastMs);
}

// 0x80000001 is 2147483649 unsigned but would be -2147483647 if read as signed. 258 is 00 00 01 02
// in bytes and would come out as 33619968 in the reverse order. A reply one byte short is treated
// like silence: a timeout after the full wait.
INSTANTIATE_TEST_SUITE_P(Identification, IdentificationSerial,
    ::testing::Values(SerialCase {"high_bit", 0x80000001u, std::nullopt, LINK_OK, 2147483649u, 0},
        SerialCase {"small", 258u, std::nullopt, LINK_OK, 258u, 0},
        SerialCase {"none_after_limit", std::nullopt, std::nullopt, LINK_OK, 0u, 7000},
        SerialCase {"silent", 5u, sim::FaultRule {0xDD, std::nullopt, 0, -1, sim::FaultKind::Silence, 0, 1},
            LINK_TIMEOUT, 0u, 7000},
        SerialCase {"three_bytes", 5u,
            sim::FaultRule {0xDD, std::nullopt, 0, -1, sim::FaultKind::Short, 1, 1}, LINK_TIMEOUT, 0u, 7000}),
    [](const auto& info) { return std::string(info.param.name); });

// A trace answer given up on while it was still coming (4 bytes every 100 ms) must not be taken
// for the serial number asked for next.
TEST_F(Identification, SerialNumberIsAskedForOnceTheLineIsQuiet)
{
    sim::SimConfig config = defaultConfig();
    // None of the four bytes is 0x7A, the byte that fills the trace, so leftovers of the trace
    // cannot pass for this number.
    config.serial = 0xDFE3A2E8u;
    config.traces.push_back(sim::StoredTrace {QByteArray(160, '\x7A'), {}, {}, {}});
    config.faults = {{0x21, 1, 0, 1, sim::FaultKind::Slow, 4, 1, 100}};
    startInstrument(config);
    openPort();
    ASSERT_EQ(SerialComm::Request_Trace(Comm_Control, 1), LINK_OK);
    // At 4 bytes every 100 ms the 160 trace bytes take 4000 ms, so about 3000 ms of them are still
    // to come when the serial number is asked for.
    APIDeclares::Wait_ms(1000);
    quint32 serial = 0;
    EXPECT_EQ(SerialComm::Get_Serial_Number(Comm_Control, serial), LINK_OK);
    EXPECT_EQ(serial, 0xDFE3A2E8u);
}

TEST_F(Identification, RetryAt115200OncePerRun)
{
    sim::SimConfig config = defaultConfig();
    config.startBaud = 115200;
    startInstrument(config);
    // Stage 0 leaves the retry available; after it the stage stands at 2.0.
    Identify_Retry_Stage = 0;
    openPort();
    EXPECT_EQ(identify(), LINK_OK);
    EXPECT_GT(virtualClock.nowMs(), 75000);
    EXPECT_EQ(family, QStringLiteral("25"));
    // One command from the first attempt and one from the retry.
    EXPECT_EQ(commandsReceived(0x45), 2);
    const auto& entries = engine->transcript().entries();
    // The first entry noted as 45 must already be at 115200, so the command sent before the change
    // of speed may not appear under that note, although the count above includes it.
    const auto answered
        = std::find_if(entries.begin(), entries.end(), [](const sim::Transcript::Entry& entry) {
              return entry.direction == sim::Transcript::Direction::FromPc
                  && entry.note == QStringLiteral("45");
          });
    ASSERT_NE(answered, entries.end());
    EXPECT_EQ(answered->baud, 115200);
    EXPECT_EQ(Identify_Retry_Stage, 2.0);

    // Reopening the port does not bring the retry back, because the stage stays at 2.0. The second
    // identification therefore adds a single command, making three, and times out.
    SerialComm::Close_Port(Comm_Control);
    openPort();
    // The clock runs on from the first identification, so only the difference measures the second.
    const qint64 start = virtualClock.nowMs();
    EXPECT_EQ(identify(), LINK_TIMEOUT);
    EXPECT_GT(virtualClock.nowMs() - start, 75000);
    EXPECT_EQ(commandsReceived(0x45), 3);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_TRUE(user.messages()[0].text.startsWith(QStringLiteral("Could not access the Unit.")));
}

TEST_F(Identification, AbortDuringFirstIdentificationStillUsesTheRetry)
{
    sim::SimConfig config = defaultConfig();
    config.startBaud = 115200;
    startInstrument(config);
    Identify_Retry_Stage = 0;
    openPort();
    // The abort fires while identify is still waiting, long before the more than 75 seconds that a
    // failed first attempt takes.
    virtualClock.schedule(3000, [] { Capture_State = CAPTURE_ABORT; });
    EXPECT_EQ(identify(), LINK_ABORTED);
    EXPECT_EQ(Comm_Control.settings(), QStringLiteral("115200,N,8,1"));
    // Although the call was aborted, the port is at 115200 and the retry is used up, so a later
    // identification will not get another.
    EXPECT_EQ(Identify_Retry_Stage, 2.0);
    // The abort cuts short the drains before both commands, never the commands.
    EXPECT_EQ(written(), QByteArray("\x45\x45"));
}

// The abort comes while the tail of a trace answer given up on is still being drained: it ends
// the drain, not the identification's two commands.
TEST_F(Identification, AbortedFirstIdentificationWritesTheCommandAgainWhileAStaleAnswerDrains)
{
    sim::SimConfig config = defaultConfig();
    config.traces.push_back(sim::StoredTrace {QByteArray(160, '\x7A'), {}, {}, {}});
    config.faults = {{0x21, 1, 0, 1, sim::FaultKind::Slow, 4, 1, 100}};
    startInstrument(config);
    Identify_Retry_Stage = 0;
    openPort();
    ASSERT_EQ(SerialComm::Request_Trace(Comm_Control, 1), LINK_OK);
    // The time given to schedule is absolute, so the current time is added. After 300 ms only
    // about 12 of the 160 trace bytes have come, which puts the abort inside the drain.
    virtualClock.schedule(virtualClock.nowMs() + 300, [] { Capture_State = CAPTURE_ABORT; });
    EXPECT_EQ(identify(), LINK_ABORTED);
    EXPECT_EQ(Comm_Control.settings(), QStringLiteral("115200,N,8,1"));
    EXPECT_EQ(Identify_Retry_Stage, 2.0);
    // The first two bytes are the trace request made above; the two identification commands follow
    // it.
    EXPECT_EQ(written(), QByteArray("\x21\x01\x45\x45"));
}

TEST_F(Identification, NoPortChosen)
{
    // Port 0 means that none has been chosen. This ends in LINK_ERROR with its own message and not
    // in a timeout.
    Comm_Port = 0;
    EXPECT_EQ(identify(), LINK_ERROR);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(
        user.messages()[0].text, QStringLiteral("You must first select a COM port from the settings menu."));
}

TEST(IdentificationTexts, FamilyTextOfFirstTwoBytes)
{
    // Only the first two bytes count, high byte first: 0x00 0x11 gives 17 and the 0x41 is ignored.
    // With fewer than two bytes the text is empty.
    EXPECT_EQ(KorvCapture::Bytes2_To_Text(testsupport::bytes({0x00, 0x11, 0x41})), QStringLiteral("17"));
    EXPECT_EQ(KorvCapture::Bytes2_To_Text(testsupport::bytes({0x00})), QString());
}

} // namespace
