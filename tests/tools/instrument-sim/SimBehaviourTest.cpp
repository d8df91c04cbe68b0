/*
 * Drives the simulated instrument with raw command bytes and checks its replies, stored uploads
 * and timing. The parameterised cases go through SimulatedPort under a virtual clock. The later
 * tests call SimEngine directly with explicit millisecond times and a baud rate, or apply a fault
 * rule to a reply on its own. Successive takeDue() calls return just the bytes that became due
 * since the last one, so their order and times matter.
 */
#include "Clock.h"
#include "SimEngine.h"
#include "SimulatedPort.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// A count of 1 spends the rule on one match: in the silence case two identical requests bring one
// record, the answer to the second.
sim::FaultRule fault(quint8 command, sim::FaultKind kind, int bytes = 0)
{
    sim::FaultRule rule;
    rule.command = command;
    rule.kind = kind;
    rule.bytes = bytes;
    rule.count = 1;
    return rule;
}

struct BehaviourCase
{
    const char* name;
    std::function<void(sim::SimConfig&)> configure;
    QList<QByteArray> commands; // each written a byte per 2 ms, 300 ms apart
    QByteArray reply; // everything the port received
    QList<QByteArray> uploads;
};

class SimBehaviour : public ::testing::TestWithParam<BehaviourCase>
{
};

TEST_P(SimBehaviour, AnswersAtThePort)
{
    sim::SimConfig config;
    config.family = 23;
    config.model = "KV2310 ";
    config.firmware = "3.20";
    config.serial = 7;
    config.standardNames[3] = "GSM";
    // The first two bytes equal the number that follow, 0004 before four bytes, as 0009 stands
    // before nine zeros in the reply for no trace.
    config.traces = {{hex("0004AABBCCDD"), {}, {}, {}}};
    GetParam().configure(config);
    timing::VirtualClock clock;
    timing::ScopedClock scoped(clock);
    auto engine = std::make_shared<sim::SimEngine>(config);
    sim::SimulatedPort port(engine);
    ASSERT_TRUE(port.open(QStringLiteral("sim")));
    QByteArray received;
    for (const QByteArray& command : GetParam().commands) {
        for (const char byte : command) {
            port.writeByte(byte);
            // Two milliseconds between bytes keeps a command together; the 300 ms after it lets an
            // unfinished one lapse. In dropped_then_unknown the lone 21 is dropped rather than
            // taking the following 99 as its argument.
            clock.advance(2);
        }
        clock.advance(300);
        received += port.readAll();
    }
    EXPECT_EQ(received.toHex(' '), GetParam().reply.toHex(' '));
    QList<QByteArray> uploads;
    for (const sim::ReceivedUpload& upload : engine->uploads()) {
        uploads.append(upload.bytes);
    }
    EXPECT_EQ(uploads, GetParam().uploads);
}

const auto plain = [](sim::SimConfig&) {};

// Cable "A": velocity 0.66, 1000 MHz at 0.1 dB/m in all three pairs.
sim::SimCable cableA()
{
    sim::SimCable cable;
    cable.name = "A";
    // Velocity and loss are scaled by 100000, so 0.66 becomes 66000 and 0.1 dB/m becomes 10000;
    // frequencies are in Hz.
    cable.velocity = 66000;
    cable.frequencies = {1000000000, 1000000000, 1000000000};
    cable.losses = {10000, 10000, 10000};
    return cable;
}

// Two zero bytes, the name padded to 21, then big-endian four-byte numbers: 000101D0 is 66000,
// 3B9ACA00 is 1000000000 and 00002710 is 10000. That makes 2 + 21 + 4 + 3 × 8 = 51 bytes.
const QByteArray recordA = hex("0000") + QByteArray("A").leftJustified(21, ' ')
    + hex("000101D0"
          "3B9ACA0000002710"
          "3B9ACA0000002710"
          "3B9ACA0000002710");
// The old layout carries the slot number, a 15-character name, the velocity and one loss without a
// frequency: 1 + 15 + 4 + 4 = 24 bytes.
const QByteArray oldReplyA = hex("01") + QByteArray("A").leftJustified(15, ' ') + hex("000101D000002710");

const auto currentListOfA = [](sim::SimConfig& c) {
    c.cableList.form = sim::CableListForm::Current;
    c.cableList.cables = {cableA()};
};
const auto oldListOfA = [](sim::SimConfig& c) { c.cableList.cables = {cableA()}; };
// Family 23 in two bytes, seven model characters and four of firmware make 13. The explicit length
// is needed because the leading zero byte would end a C string.
const QByteArray identity("\x00\x17KV2310 3.20", 13);
const QByteArray record = hex("0004AABBCCDD");

// Uploads are stored without their command byte. After a cut reply the next command goes
// unanswered: the first DD brings nothing, the second 45 and DD are answered in full. In the pair
// case, two uploads sent without a pause are both stored but share one FF. A signal-standard
// upload announcing 0002 with 48 bytes is dropped, while 0001 with 48 is stored.
INSTANTIATE_TEST_SUITE_P(SimBehaviour, SimBehaviour,
    ::testing::Values(BehaviourCase {"identity", plain, {hex("45")}, identity, {}},
        BehaviourCase {"silence", [](auto& c) { c.faults = {fault(0x21, sim::FaultKind::Silence)}; },
            {hex("2101"), hex("2101")}, record, {}},
        BehaviourCase {"no_trace", [](auto& c) { c.faults = {fault(0x21, sim::FaultKind::NoTrace)}; },
            {hex("2101")}, hex("0009000000000000000000"), {}},
        BehaviourCase {"short", [](auto& c) { c.faults = {fault(0x45, sim::FaultKind::Short, 3)}; },
            {hex("45")}, identity.left(10), {}},
        BehaviourCase {"extra", [](auto& c) { c.faults = {fault(0xDD, sim::FaultKind::Extra, 2)}; },
            {hex("DD")}, hex("00000007") + sim::applyFault(fault(0xDD, sim::FaultKind::Garbage, 2), {}), {}},
        BehaviourCase {"cut", [](auto& c) { c.faults = {fault(0x45, sim::FaultKind::Cut, 5)}; },
            {hex("45"), hex("DD"), hex("45"), hex("DD")}, identity.left(5) + identity + hex("00000007"), {}},
        BehaviourCase {
            "missing_trace", plain, {hex("2102"), hex("F30001")}, hex("0009000000000000000000") + record, {}},
        BehaviourCase {"current_trace", [](auto& c) { c.currentTrace = 1; }, {hex("1100")}, record, {}},
        BehaviourCase {"name_short_form", plain, {hex("590003")}, QByteArray("\0GSM\0", 5), {}},
        BehaviourCase {"name_long_form", plain, {hex("59010003")}, QByteArray("\0GSM\0", 5), {}},
        BehaviourCase {"upload_ff", plain, {hex("24000201")}, hex("FF"), {hex("000201")}},
        BehaviourCase {
            "upload_00", [](auto& c) { c.uploadAck = 0x00; }, {hex("1A000201")}, hex("00"), {hex("000201")}},
        BehaviourCase {"upload_silent", [](auto& c) { c.uploadAck = std::nullopt; }, {hex("24000201")}, {},
            {hex("000201")}},
        BehaviourCase {"pair", plain, {hex("2400020124000202")}, hex("FF"), {hex("000201"), hex("000202")}},
        BehaviourCase {"setup_b", plain, {hex("5501") + QByteArray(13, 'b')}, hex("FF"),
            {hex("01") + QByteArray(13, 'b')}},
        BehaviourCase {"setup_a", plain, {hex("5701") + QByteArray(17, 'a')}, hex("FF"),
            {hex("01") + QByteArray(17, 'a')}},
        BehaviourCase {"dropped_then_unknown", plain, {hex("21"), hex("99"), hex("45")}, identity, {}},
        BehaviourCase {"other_speed", [](auto& c) { c.startBaud = 19200; }, {hex("45")}, {}, {}},
        BehaviourCase {"cable_list", currentListOfA, {hex("51")}, hex("00640001") + recordA, {}},
        BehaviourCase {"old_cables_by_identity", oldListOfA, {hex("510101"), hex("510102")},
            oldReplyA + hex("02") + QByteArray(15, ' ') + QByteArray(8, '\0'), {}},
        BehaviourCase {"cable_upload_replaces_the_list",
            [](auto& c) {
                // Two cables at the start and one uploaded: reading back one record shows
                // replacement, not appending, and the uploaded 1234 comes back in place of 0064.
                currentListOfA(c);
                c.cableList.cables.push_back(cableA());
            },
            {hex("5012340001") + recordA, hex("51")}, hex("FF") + hex("12340001") + recordA,
            {hex("12340001") + recordA}},
        BehaviourCase {"old_cable_upload", [](auto& c) { c.cableList.form = sim::CableListForm::Old; },
            {hex("500101") + oldReplyA.mid(1), hex("510101")}, hex("FF") + oldReplyA, {hex("0101") + oldReplyA.mid(1)}},
        BehaviourCase {"cable_list_acknowledged_00",
            [](auto& c) {
                currentListOfA(c);
                c.cableListAck = 0x00;
            },
            {hex("5000640000")}, hex("00"), {hex("00640000")}},
        BehaviourCase {"signal_standards_empty_at_start", plain, {hex("4F")}, hex("00640000"), {}},
        BehaviourCase {"signal_standard_upload_is_stored_without_an_answer", plain,
            {hex("4E90000001") + QByteArray(48, 'r'), hex("4F")}, hex("90000001") + QByteArray(48, 'r'),
            {hex("90000001") + QByteArray(48, 'r')}},
        BehaviourCase {"signal_standard_upload_short_of_its_count_is_dropped", plain,
            {hex("4E00640002") + QByteArray(48, 'r'), hex("4F")}, hex("00640000"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The length comes from the rule, six bytes from a three-byte reply, and the content from the
// seed, so a different reply with the same seed gives the same garbage.
TEST(SimBehaviourFaults, GarbageIsSeededAndOfTheGivenLength)
{
    sim::FaultRule rule = fault(0x45, sim::FaultKind::Garbage, 6);
    const QByteArray first = sim::applyFault(rule, QByteArray("abc"));
    EXPECT_EQ(first.size(), 6);
    EXPECT_EQ(sim::applyFault(rule, QByteArray("xyz")), first);
    rule.seed = 2;
    EXPECT_NE(sim::applyFault(rule, QByteArray("abc")), first);
}

// At 9600 baud a byte of ten bits takes about 1.04 ms, so the 24-byte reply needs 25 ms and starts
// near 1976 to end at 2001. Nothing is due at 1970, and 23 bytes are out just before 2000.
TEST(SimBehaviourFaults, ALateReplyEndsAtItsDelay)
{
    sim::SimConfig config;
    config.pacing = true;
    config.model = "R862H  ";
    config.firmware = "1.95";
    sim::FaultRule late = fault(0x51, sim::FaultKind::Late);
    late.delayMs = 2001;
    config.faults = {late};
    sim::SimEngine engine(config);
    engine.receive(hex("510101"), 0, 9600);
    EXPECT_EQ(engine.takeDue(1970, 9600).size(), 0);
    EXPECT_EQ(engine.takeDue(2000, 9600).size(), 23);
    EXPECT_EQ(engine.takeDue(2001, 9600).size(), 1) << "the last byte lands at the delay";
}

// The 13-byte identity leaves as 5, 5 and 3 bytes at 0, 150 and 300 ms. Pacing is not switched on
// here, so a piece is due whole at its time.
TEST(SimBehaviourFaults, ASlowReplyGoesOutInPiecesWithPausesBetween)
{
    sim::SimConfig config;
    config.model = "M      ";
    config.firmware = "1.00";
    sim::FaultRule slow = fault(0x45, sim::FaultKind::Slow, 5);
    slow.delayMs = 150;
    config.faults = {slow};
    sim::SimEngine engine(config);
    engine.receive(QByteArray("\x45"), 0, 9600);
    EXPECT_EQ(engine.takeDue(0, 9600).size(), 5);
    EXPECT_EQ(engine.takeDue(149, 9600).size(), 0);
    EXPECT_EQ(engine.takeDue(150, 9600).size(), 5);
    // A reply asked for meanwhile follows the slow one's last byte.
    engine.receive(QByteArray("\x45"), 200, 9600);
    EXPECT_EQ(engine.takeDue(299, 9600).size(), 0);
    EXPECT_EQ(engine.takeDue(300, 9600).size(), 3 + 13);
}

// A pause of the PC inside an antenna record: the instrument drops what came before it and
// answers the rest as commands, its FF as the end of remote mode; the next record is whole.
TEST(SimBehaviourFaults, APauseInsideARecordLeavesItsRestToBeAnsweredAsCommands)
{
    sim::SimConfig config;
    config.model = "R917H  ";
    config.firmware = "2.00";
    // Nineteen bytes are the command, the 01, sixteen letters and the next 01, so the pause falls
    // just before 01C9C380.
    config.faults = {fault(0x52, sim::FaultKind::Pause, 19)};
    sim::SimEngine engine(config);
    const QByteArray record = hex("5201") + QByteArray(16, 'a')
        + hex("01"
              "01C9C380"
              "FF06");
    engine.receive(record, 0, 9600);
    EXPECT_EQ(engine.takeDue(0, 9600), hex("FF"));
    EXPECT_TRUE(engine.uploads().empty());
    EXPECT_TRUE(engine.antennaStore().antennas.empty());

    engine.receive(record, 500, 9600);
    EXPECT_EQ(engine.takeDue(500, 9600), hex("FF"));
    ASSERT_EQ(engine.uploads().size(), 1u);
    EXPECT_EQ(engine.uploads()[0].bytes, record.mid(1));
}

// Over the pseudo-terminal the simulator may read bytes long after they came: a gap ends a
// command only where the line was seen quiet for all of it.
TEST(SimBehaviourFaults, BytesReadLateAfterTheLineWasLastSeenQuietInsideTheGapGoOnTheCommand)
{
    sim::SimConfig config;
    config.model = "R917H  ";
    config.firmware = "2.00";
    sim::SimEngine engine(config);
    const QByteArray record = hex("5201") + QByteArray(16, 'a')
        + hex("01"
              "01C9C380"
              "FF06");
    engine.receive(record.left(10), 0, 9600);
    // Quiet was seen up to one millisecond short of the gap, so the 15 remaining bytes complete
    // the record despite being read at 5000.
    engine.receiveAfter(config.quietGapMs - 1, record.mid(10), 5000, 9600);
    EXPECT_EQ(engine.takeDue(5000, 9600), hex("FF"));
    ASSERT_EQ(engine.uploads().size(), 1u);
    EXPECT_EQ(engine.uploads()[0].bytes, record.mid(1));

    // Seen quiet for the whole gap, the line did pause: the cut record is dropped.
    engine.receive(record.left(10), 6000, 9600);
    engine.receiveAfter(6000 + config.quietGapMs, record.mid(10), 9000, 9600);
    EXPECT_EQ(engine.uploads().size(), 1u);
}

// Five bytes end at about 5.2 ms and the sixth at 6.25, so 5 are due at 6; all 13 end at about
// 13.5, leaving 8 for the call at 14.
TEST(SimBehaviourPacing, ReplyBytesTakeTenBitTimesEach)
{
    sim::SimConfig config;
    config.pacing = true;
    config.model = "M      ";
    config.firmware = "1.00";
    sim::SimEngine engine(config);
    engine.receive(QByteArray("\x45"), 0, 9600);
    EXPECT_EQ(engine.takeDue(6, 9600).size(), 5);
    EXPECT_EQ(engine.takeDue(14, 9600).size(), 8);
}

} // namespace
