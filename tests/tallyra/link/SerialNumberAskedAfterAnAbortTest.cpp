#include "APIDeclares.h"
#include "LinkFixture.h"
#include "RequestSenders.h"

namespace {

// When, counted from the call, the user aborts: before the drain has begun, while an answer
// given up on is still coming, or at the drain's last poll before the line counts as quiet.
struct AbortCase
{
    const char* name;
    std::optional<qint64> abortAfterMs; // none: already asked for when the call is made
    bool staleAnswerComing;
};

class SerialNumberAskedAfterAnAbort : public LinkFixture, public ::testing::WithParamInterface<AbortCase>
{
};

TEST_P(SerialNumberAskedAfterAnAbort, TheCommandGoesOutAndTheWaitReportsTheAbort)
{
    const AbortCase& c = GetParam();
    sim::SimConfig config = defaultConfig();
    config.traces.push_back(sim::StoredTrace {QByteArray(160, '\x7A'), {}, {}, {}});
    config.faults = {{0x21, 1, 0, 1, sim::FaultKind::Slow, 4, 1, 100}};
    startInstrument(config);
    openPort();
    if (c.staleAnswerComing) {
        ASSERT_EQ(SerialComm::Request_Trace(Comm_Control, 1), LINK_OK);
        APIDeclares::Wait_ms(200);
    }
    const qint64 start = virtualClock.nowMs();
    if (c.abortAfterMs) {
        virtualClock.schedule(start + *c.abortAfterMs, [] { Capture_State = CAPTURE_ABORT; });
    } else {
        Capture_State = CAPTURE_ABORT;
    }
    quint32 serial = 77;
    EXPECT_EQ(SerialComm::Get_Serial_Number(Comm_Control, serial), LINK_ABORTED);
    EXPECT_EQ(Capture_State, CAPTURE_ABORT);
    EXPECT_EQ(serial, 77u);
    EXPECT_LE(virtualClock.nowMs() - start, c.abortAfterMs.value_or(0) + 2);
    EXPECT_TRUE(written().endsWith('\xDD')) << written().toHex(' ').toStdString();
    // The instrument heard the command once, after what came before it.
    EXPECT_EQ(commandsReceived(0xDD), 1);
    const auto& entries = engine->transcript().entries();
    const auto last = std::find_if(entries.rbegin(), entries.rend(), [](const sim::Transcript::Entry& entry) {
        return entry.direction == sim::Transcript::Direction::FromPc;
    });
    ASSERT_NE(last, entries.rend());
    EXPECT_EQ(last->note, QStringLiteral("DD"));
}

INSTANTIATE_TEST_SUITE_P(DrainPoints, SerialNumberAskedAfterAnAbort,
    ::testing::Values(AbortCase {"before_the_drain", std::nullopt, false},
        AbortCase {"at_the_first_poll", 1, false}, AbortCase {"while_an_old_answer_comes", 300, true},
        AbortCase {"at_the_last_poll_before_quiet", 499, false},
        AbortCase {"before_the_drain_of_an_old_answer", std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
