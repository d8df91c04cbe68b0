/*
 * Checks the editors' serial link against a simulated instrument in the same process, on a virtual
 * clock, so that limits of many seconds can be tested to the millisecond. A test on a working port
 * first calls startInstrument, which installs the simulated ports, and then puts a SerialComm on
 * the fixture's port control. Fault rules in the configuration distort the instrument's answers,
 * and the tests look at the status, the bytes, the clock and the messages that result. The last
 * test covers the number conversions and needs no port.
 */
#include <Clock.h>
#include <MessageBox.h>
#include <SerialComm.h>
#include <SimEngine.h>
#include <SimulatedPort.h>
#include <TestSupport.h>
#include <UiService.h>
#include <gtest/gtest.h>
#include <optional>

namespace {

using editorframe::ExitAnswer;
using editorframe::IdentifyStatus;
using editorframe::PortStyle;
using editorframe::SerialComm;

// Two leading bytes, seven of model and four of firmware make 13. The length is given because the
// first byte is zero, where a plain C string would end.
const QByteArray Identity("\x00\x17R917H  2.10", 13);

// The editors' link on the in-process instrument, on virtual time.
class EditorSerialLink : public ::testing::Test
{
protected:
    // The change runs after the defaults are set, so it can override them.
    void startInstrument(const std::function<void(sim::SimConfig&)>& change = {})
    {
        sim::SimConfig config;
        config.model = "R917H  ";
        config.firmware = "2.10";
        if (change)
            change(config);
        // Each step is built from the one before: engine, ports, then the factory scope. A test
        // may call this again to go on with a fresh instrument.
        engine = std::make_shared<sim::SimEngine>(std::move(config));
        ports.emplace(engine);
        factory.emplace(ports->factory());
    }

    static sim::FaultRule fault(quint8 command, sim::FaultKind kind, int bytes = 0, int delayMs = 0)
    {
        sim::FaultRule rule;
        rule.command = command;
        rule.kind = kind;
        rule.bytes = bytes;
        rule.delayMs = delayMs;
        return rule;
    }

    testsupport::ScopedConfigHome configHome;
    timing::VirtualClock virtualClock;
    // Declared after the clock it refers to, so it is also destroyed before it.
    timing::ScopedClock scopedClock {virtualClock};
    ui::ScriptedUi user;
    // Shared by the SerialComm objects of a test, which lets the test look at the port or close it
    // behind their backs.
    CommControl comm;
    std::shared_ptr<sim::SimEngine> engine;
    std::optional<sim::SimulatedPortFactory> ports;
    std::optional<serial::ScopedPortFactory> factory;
};

// The reply is what the wait should hand back, empty where it times out.
struct IdentifyCase
{
    const char* name;
    std::vector<sim::FaultRule> faults;
    IdentifyStatus status;
    QByteArray reply;
};

class EditorSerialIdentify : public EditorSerialLink, public ::testing::WithParamInterface<IdentifyCase>
{
};

TEST_P(EditorSerialIdentify, WaitsFromOneStartForThirteenBytes)
{
    startInstrument([](sim::SimConfig& config) { config.faults = GetParam().faults; });
    SerialComm serial(comm, {});
    ASSERT_TRUE(serial.Open_Port(1, true));
    QByteArray reply;
    EXPECT_EQ(serial.Wait_Identify_Reply(15000, reply), GetParam().status);
    // The first 13 bytes and the length are compared apart, so a fourteenth byte has to be there
    // but may have any value.
    EXPECT_EQ(reply.left(13), GetParam().reply.left(13));
    EXPECT_EQ(reply.size(), GetParam().reply.size());
}

// The rule's fields are in the order that onAntenna spells out. Short by 3 leaves 13 - 3 = 10
// bytes, which is no identification. An answer after exactly 15000 ms still counts and one after
// 15001 ms does not. For Fill the seed is the byte repeated, 0x41 being 'A'.
INSTANTIATE_TEST_SUITE_P(Replies, EditorSerialIdentify,
    ::testing::Values(IdentifyCase {"whole", {}, IdentifyStatus::Received, Identity},
        IdentifyCase {"fourteen_bytes_stay_whole", {{0x45, std::nullopt, 0, -1, sim::FaultKind::Extra, 1, 1}},
            IdentifyStatus::Received, Identity + "?"},
        IdentifyCase {"ten_bytes", {{0x45, std::nullopt, 0, -1, sim::FaultKind::Short, 3, 1}},
            IdentifyStatus::TimedOut, {}},
        IdentifyCase {"at_the_limit", {{0x45, std::nullopt, 0, -1, sim::FaultKind::Late, 0, 1, 15000}},
            IdentifyStatus::Received, Identity},
        IdentifyCase {"past_the_limit", {{0x45, std::nullopt, 0, -1, sim::FaultKind::Late, 0, 1, 15001}},
            IdentifyStatus::TimedOut, {}},
        IdentifyCase {"other_bytes", {{0x45, std::nullopt, 0, -1, sim::FaultKind::Garbage, 13, 1}},
            IdentifyStatus::TimedOut, {}},
        // Family 0x4141 is in no program's table, and still an identification.
        IdentifyCase {"unlisted_family", {{0x45, std::nullopt, 0, -1, sim::FaultKind::Fill, 13, 0x41}},
            IdentifyStatus::Received, QByteArray(13, 'A')}),
    [](const auto& info) { return std::string(info.param.name); });

// A list that came too slowly for its query is still arriving when the next conversation
// identifies the instrument: the identification is the instrument's, not the list's tail.
using EditorIdentificationAfterATimedOutAnswer = EditorSerialLink;

TEST_F(EditorIdentificationAfterATimedOutAnswer, TheTailOfTheListIsDrainedFirst)
{
    startInstrument([](sim::SimConfig& config) {
        // The list is 4 + 4 * 48 = 196 bytes, the length the query below asks for.
        config.signalStandards = QByteArray("\x00\x64\x00\x04", 4) + QByteArray(4 * 48, 'S');
        // Sent 8 bytes at a time, 196 bytes take 25 pieces; 24 pauses of 100 ms are 2400 ms, well
        // past the query's 1000 ms.
        config.faults = {{quint8(0x4F), std::nullopt, 0, 1, sim::FaultKind::Slow, 8, 1, 100}};
    });
    SerialComm serial(comm, {});
    ASSERT_TRUE(serial.Open_Port(1, true));
    EXPECT_EQ(serial.Request_Reply(QByteArray("\x4F", 1), 196, 1000), std::nullopt);
    QByteArray reply;
    // Were the tail not drained, its 'S' bytes would end up in front of the identification.
    EXPECT_EQ(serial.Wait_Identify_Reply(15000, reply), IdentifyStatus::Received);
    EXPECT_EQ(reply, Identity);
}

TEST_F(EditorSerialLink, PortZeroOpensNothingAndSaysNothing)
{
    startInstrument();
    SerialComm serial(comm, {});
    // Fails without a message, unlike the port in the next test that is asked for and cannot be
    // opened.
    EXPECT_FALSE(serial.Open_Port(0, true));
    EXPECT_FALSE(comm.isOpen());
    EXPECT_TRUE(user.messages().isEmpty());
}

TEST_F(EditorSerialLink, APortThatDoesNotOpenIsReportedWithTheEditorsIcon)
{
    factory.reset();
    // Points COM3 at a device that does not exist. The variable is unset before the first fatal
    // assertion, so it cannot leak into later tests.
    qputenv("TALLYRA_COM3", "/nonexistent/tty");
    SerialComm serial(comm, {std::nullopt, ui::vbQuestion});
    EXPECT_FALSE(serial.Open_Port(3, true));
    EXPECT_FALSE(SerialComm::Port_Exists(3));
    qunsetenv("TALLYRA_COM3");
    // One message for two calls: Port_Exists finds the port missing without reporting it.
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, "Could not open COM3.");
    EXPECT_EQ(user.messages()[0].icon, ui::vbQuestion);
    EXPECT_EQ(user.messages()[0].title, "Communications Error");
}

TEST_F(EditorSerialLink, ExitRemoteTellsTheAnswerAndClosingLeavesThePortClosed)
{
    // The simulated instrument echoes FF, answers with another byte, or stays silent for nullopt.
    const std::pair<sim::Acknowledgement, ExitAnswer> cases[] {
        {0xFF, ExitAnswer::EchoedExit}, {0x00, ExitAnswer::OtherByte}, {std::nullopt, ExitAnswer::TimedOut}};
    for (const auto& [answer, expected] : cases) {
        startInstrument([answer](sim::SimConfig& config) { config.exitRemoteAck = answer; });
        SerialComm serial(comm, {});
        ASSERT_TRUE(serial.Open_Port(1, false));
        const qint64 start = virtualClock.nowMs();
        EXPECT_EQ(serial.Send_Exit_Remote(10000), expected);
        // Holds both ways: silence must use up more than the 10000 ms, and an answer must come
        // back within them.
        EXPECT_EQ(virtualClock.nowMs() - start > 10000, expected == ExitAnswer::TimedOut);
        serial.Close_Port();
        EXPECT_FALSE(comm.isOpen());
    }
}

TEST_F(EditorSerialLink, APacedWriterPausesAfterEveryByte)
{
    startInstrument();
    SerialComm whole(comm, {});
    ASSERT_TRUE(whole.Open_Port(1, false));
    ASSERT_TRUE(whole.Send_Bytes(QByteArray("\x51\x01\x02", 3)));
    // Works on the port that the first SerialComm opened, without opening it again; the 10 is the
    // pause after a byte in milliseconds.
    SerialComm paced(comm, {10, 0});
    ASSERT_TRUE(paced.Send_Bytes(QByteArray("\x51\x01\x03", 3)));

    QList<std::pair<qint64, QByteArray>> writes;
    for (const auto& event : ports->events()) {
        if (event.kind == sim::SimulatedPort::EventKind::Write)
            writes.append({event.timeMs, event.bytes});
    }
    // One write of three bytes, then three writes of one byte each. The paced ones are at indexes
    // 1 to 3, for example at t, t + 10 and t + 20 ms.
    ASSERT_EQ(writes.size(), 4);
    EXPECT_EQ(writes[0].second, QByteArray("\x51\x01\x02", 3)) << "one write for the whole command";
    EXPECT_EQ(writes[2].first - writes[1].first, 10);
    EXPECT_EQ(writes[3].first - writes[2].first, 10);
    // Closed through the control, not through the SerialComm, which must notice it by itself.
    comm.close();
    EXPECT_FALSE(paced.Send_Bytes(QByteArray("\x45", 1))) << "nothing goes out on a closed port";
}

struct AcknowledgementCase
{
    const char* name;
    QList<QByteArray> pieces; // one record
    std::vector<sim::FaultRule> faults;
    bool acknowledged;
};

class UploadAcknowledgedOnlyAfterTheRecordOnTheLink
    : public EditorSerialLink,
      public ::testing::WithParamInterface<AcknowledgementCase>
{
};

// What counts as the instrument taking a record, on the editors' paced and unpaced writers alike:
// one FF after its last byte, alone for the settle time.
TEST_P(UploadAcknowledgedOnlyAfterTheRecordOnTheLink, OnlyALoneFfAfterTheLastByteTakesTheRecord)
{
    const AcknowledgementCase& c = GetParam();
    // The same outcome is expected with no pause between bytes and with 10 ms.
    for (const std::optional<int> bytePause : {std::optional<int>(), std::optional<int>(10)}) {
        startInstrument([&c](sim::SimConfig& config) {
            config.family = 0xFF17; // an identification that begins with FF
            config.faults = c.faults;
        });
        SerialComm serial(comm, {bytePause, 0});
        ASSERT_TRUE(serial.Open_Port(1, false));
        EXPECT_EQ(serial.Send_Acknowledged(c.pieces, 5000), c.acknowledged) << bytePause.has_value();
        // Leaves the port closed for the next round, which opens it on a new instrument.
        comm.close();
    }
}

// An antenna record (52, number, name, point count, one point) whose factor holds FF.
const QList<QByteArray> AntennaRecord {
    QByteArray(1, '\x52'), QByteArray("\x01") + QByteArray(16, 'a') + QByteArray::fromHex("0101C9C380FF06")};
// With the family set to 0xFF17, the answer to this command starts with FF like an
// acknowledgement, and 17 follows it.
const QList<QByteArray> Identify {QByteArray(1, '\x45')};

// For Fill the seed is the byte the instrument answers with; the other kinds here keep the
// default.
sim::FaultRule onAntenna(sim::FaultKind kind, int bytes, int seed = 1)
{
    return {.command = 0x52,
        .trace = {},
        .skip = 0,
        .count = -1,
        .kind = kind,
        .bytes = bytes,
        .seed = quint32(seed),
        .delayMs = 0};
}

// One byte goes out at a time, so pauseMs is the gap between the FF and the byte after it.
sim::FaultRule identifiedSlowly(int pauseMs)
{
    return {.command = 0x45,
        .trace = {},
        .skip = 0,
        .count = -1,
        .kind = sim::FaultKind::Slow,
        .bytes = 1,
        .seed = 1,
        .delayMs = pauseMs};
}

// Pause at 19 stops after 1 command, 1 number, 16 name and 1 point count byte, so the factor's FF
// is still to come. The last two cases bracket the settle time: a second byte after 10 ms spoils
// the acknowledgement, one after 40 ms comes too late to matter.
INSTANTIATE_TEST_SUITE_P(Answers, UploadAcknowledgedOnlyAfterTheRecordOnTheLink,
    ::testing::Values(AcknowledgementCase {"lone_ff", AntennaRecord, {}, true},
        AcknowledgementCase {"other_byte", AntennaRecord, {onAntenna(sim::FaultKind::Fill, 1, 0x00)}, false},
        AcknowledgementCase {"silence", AntennaRecord, {onAntenna(sim::FaultKind::Silence, 0)}, false},
        AcknowledgementCase {
            "ff_and_a_second_byte", AntennaRecord, {onAntenna(sim::FaultKind::Extra, 1)}, false},
        // The record cut after its point count: its factor's FF is answered before the record ends.
        AcknowledgementCase {
            "ff_before_the_last_byte", AntennaRecord, {onAntenna(sim::FaultKind::Pause, 19)}, false},
        // Within and past the settle time: FF, then the identification's second byte.
        AcknowledgementCase {"second_byte_10_ms_after_the_ff", Identify, {identifiedSlowly(10)}, false},
        AcknowledgementCase {"second_byte_40_ms_after_the_ff", Identify, {identifiedSlowly(40)}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorSerialFields, ShortInputReadsZero)
{
    // Two bytes read as 65535, while one byte alone gives 0 and not 255.
    EXPECT_EQ(SerialComm::Bytes2_To_Unsigned(QByteArray("\xFF\xFF", 2)), 65535);
    EXPECT_EQ(SerialComm::Bytes2_To_Unsigned(QByteArray("\xFF", 1)), 0);
    // The first four bytes make 256 and the fifth is ignored.
    EXPECT_EQ(SerialComm::Bytes4_To_Unsigned(QByteArray("\x00\x00\x01\x00\x07", 5)), 256.0);
    EXPECT_EQ(SerialComm::Bytes4_To_Unsigned(QByteArray("\x00\x00\x01", 3)), 0.0);
    EXPECT_EQ(SerialComm::Long_To_4Bytes(65536), QByteArray("\x00\x01\x00\x00", 4));
    // A negative number becomes four zero bytes, not its two's complement FF FF FF FF.
    EXPECT_EQ(SerialComm::Long_To_4Bytes(-1), QByteArray(4, '\0'));
    // The fraction is cut, not rounded: 1000.7 gives 1000, which is 03 E8.
    EXPECT_EQ(SerialComm::Unsigned_To_4Bytes(ScaledDecimal::Decimal::of(1000.7)),
        QByteArray("\x00\x00\x03\xE8", 4));
    // 4294967296 is 2 to the power 32, one more than four bytes can hold, and gives zeros.
    EXPECT_EQ(SerialComm::Unsigned_To_4Bytes(ScaledDecimal::Decimal::of(4294967296.0)), QByteArray(4, '\0'));
}

} // namespace
