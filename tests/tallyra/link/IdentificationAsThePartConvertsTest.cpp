/*
 * Runs one table of identification replies along two paths and checks that each reply is either
 * converted to the expected texts or refused. The first path is the complete identification
 * against the simulator inside the test process. The second starts the simulator program on a
 * pseudo-terminal, waits for the raw reply and converts the model and firmware from it. Both cut
 * the reply into the family, model and firmware settings of the simulator, which sends them back
 * as the reply.
 */
#include "IdentityReply.h"
#include "LinkFixture.h"
#include "PtySimulator.h"

#include <QTemporaryDir>

#include <optional>

namespace {

// A whole identification as it comes off the line, and the texts the program takes from it;
// none when the reply is refused.
struct ReplyCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    QByteArray reply;
    // No value means the whole reply is refused, while an empty string is a reply accepted with an
    // empty text. The tests look only at this field to tell the two apart, so a refused case
    // leaves both texts without a value.
    std::optional<QString> model;
    std::optional<QString> firmware;
};

void PrintTo(const ReplyCase& c, std::ostream* out)
{
    *out << c.name;
}

// The 13 bytes of an identification: the family, then the model and firmware fields whole,
// written as literals of exactly their widths.
template<size_t ModelSize, size_t FirmwareSize>
QByteArray identity(quint16 family, const char (&model)[ModelSize], const char (&firmware)[FirmwareSize])
{
    // The extra one is the literal's closing zero. A field that is too short, such as "KV23" for
    // the model, does not compile.
    static_assert(ModelSize == 7 + 1 && FirmwareSize == 4 + 1);
    QByteArray reply;
    // The family goes high byte first: 23 becomes 0x00 0x17.
    reply.append(char(family >> 8)).append(char(family & 0xFF));
    // The lengths are given because the fields may hold zero bytes, where an append without a
    // length would stop.
    return reply.append(model, 7).append(firmware, 4);
}

// Zeros and blanks at the end of a field are dropped in any mixture, but a zero or control byte
// before further letters refuses the reply. An octal escape takes at most three digits, so
// "KV\30423" is K, V, the byte 0xC4, 2, 3. A model of zeros passes with family 23, yet a reply of
// nothing but zeros is refused.
const ReplyCase Replies[] = {
    {"seven_letters", identity(23, "KV23104", "3.20"), u"KV23104"_qs, u"3.20"_qs},
    {"letters_then_zeros", identity(23, "KV23\0\0\0", "5.10"), u"KV23"_qs, u"5.10"_qs},
    {"firmware_then_zero", identity(23, "KV2310 ", "3.2\0"), u"KV2310"_qs, u"3.2"_qs},
    {"letters_then_blanks", identity(23, "KV23   ", "5.10"), u"KV23"_qs, u"5.10"_qs},
    {"zeros_then_blanks", identity(23, "KV23\0 \0", "5.10"), u"KV23"_qs, u"5.10"_qs},
    {"ansi_letter", identity(23, "KV\30423\0\0", "5.10"), u"KV\u00C423"_qs, u"5.10"_qs},
    {"ansi_euro_sign", identity(23, "KV23\200\0\0", "5.10"), u"KV23\u20AC"_qs, u"5.10"_qs},
    {"control_byte_inside", identity(23, "KV\00123\0\0", "5.10"), std::nullopt, std::nullopt},
    {"zero_inside", identity(23, "KV\00023\0\0", "5.10"), std::nullopt, std::nullopt},
    {"model_of_zero_bytes", identity(23, "\0\0\0\0\0\0\0", "3.20"), u""_qs, u"3.20"_qs},
    {"blank_model", identity(23, "       ", "3.20"), u""_qs, u"3.20"_qs},
    {"firmware_of_zero_bytes", identity(23, "KV2310 ", "\0\0\0\0"), u"KV2310"_qs, u""_qs},
    {"control_in_firmware", identity(23, "KV23   ", "5\03310"), std::nullopt, std::nullopt},
    {"nothing_but_zero_bytes", identity(0, "\0\0\0\0\0\0\0", "\0\0\0\0"), std::nullopt, std::nullopt},
    {"line_noise", identity(0xF800, "\200\376\034x\340\006\0", "\377\230\003\177"), std::nullopt,
        std::nullopt},
};

quint16 familyOf(const QByteArray& reply)
{
    // Where char is signed, a low byte of 0x80 or more would be sign-extended and overwrite the
    // high byte without these casts.
    return quint16((quint8(reply[0]) << 8) | quint8(reply[1]));
}

class IdentificationAsThePartConverts : public LinkFixture, public ::testing::WithParamInterface<ReplyCase>
{
};

TEST_P(IdentificationAsThePartConverts, InProcess)
{
    const ReplyCase& c = GetParam();
    sim::SimConfig config = defaultConfig();
    config.family = familyOf(c.reply);
    // The model fills bytes 2 to 8 and the firmware bytes 9 to 12, after the two of the family.
    config.model = c.reply.sliced(2, 7);
    config.firmware = c.reply.sliced(9, 4);
    startInstrument(config);
    openPort();
    QString family;
    QString model;
    QString firmware;
    const LinkResult result = KorvCapture::Identify_Instrument(Comm_Control, family, model, firmware, 1);
    // A refused reply ends like no reply at all: a timeout and a single message to the user.
    if (!c.model) {
        EXPECT_EQ(result, LINK_TIMEOUT);
        ASSERT_EQ(user.messages().size(), 1);
        EXPECT_EQ(user.messages()[0].text,
            QStringLiteral("Could not access the Unit.  Verify that it is connected to COM1."));
        return;
    }
    ASSERT_EQ(result, LINK_OK) << user.messages().value(0).text.toStdString();
    EXPECT_EQ(family, QString::number(familyOf(c.reply)));
    EXPECT_EQ(model, *c.model);
    EXPECT_EQ(firmware, *c.firmware);
    EXPECT_TRUE(user.messages().isEmpty());
}

// The simulator program on a pseudo-terminal, on real time.
class IdentificationAsThePartConvertsOverAPty : public ::testing::TestWithParam<ReplyCase>
{
protected:
    void SetUp() override
    {
        // This fixture does not build on LinkFixture, so it sets the shared link state itself.
        // Stage 2.0 is the one left behind once the retry at 115200 has been used.
        Comm_Port = 1;
        Capture_State = CAPTURE_BUSY;
        Identify_Retry_Stage = 2.0;
    }

    void TearDown() override { SerialComm::Close_Port(Comm_Control); }

    testsupport::ScopedConfigHome configHome;
    ui::ScriptedUi user;
    // Declared before the simulator and so destroyed after it: the configuration file's folder
    // outlasts the simulator object.
    QTemporaryDir folder;
    testsupport::PtySimulator simulator;
};

// The simulator program takes its texts from its configuration one byte a character.
TEST_P(IdentificationAsThePartConvertsOverAPty, TheWholeReplyIsTakenOrRefused)
{
    const ReplyCase& c = GetParam();
    // Latin-1 gives every byte the character of the same value, so zeros and control bytes survive
    // in the JSON text. Byte 0x80 travels as U+0080; turning it into the euro sign is left to the
    // code under test.
    const QJsonObject config {{QStringLiteral("family"), familyOf(c.reply)},
        {QStringLiteral("model"), QString::fromLatin1(c.reply.sliced(2, 7))},
        {QStringLiteral("firmware"), QString::fromLatin1(c.reply.sliced(9, 4))}};
    ASSERT_TRUE(simulator.start(
        QStringLiteral(INSTRUMENT_SIM_PATH), folder.filePath(QStringLiteral("config.json")), config))
        << simulator.error().toStdString();
    ASSERT_EQ(SerialComm::Open_Port(Comm_Control, 1, 9600, -1), LINK_OK);
    QByteArray reply;
    const LinkResult result = SerialComm::Wait_Identify_Reply(Comm_Control, 2000, reply);
    if (!c.model) {
        EXPECT_EQ(result, LINK_TIMEOUT);
        EXPECT_TRUE(reply.isEmpty());
        return;
    }
    ASSERT_EQ(result, LINK_OK);
    // The wait hands over the bytes as they came, padding included; only the two conversions below
    // trim them.
    EXPECT_EQ(reply, c.reply);
    EXPECT_EQ(identityModel(reply), *c.model);
    EXPECT_EQ(identityFirmware(reply), *c.firmware);
}

const auto caseName
    = [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); };

// Both suites draw on the same table, so a new row is tested on both paths.
INSTANTIATE_TEST_SUITE_P(Replies, IdentificationAsThePartConverts, ::testing::ValuesIn(Replies), caseName);
INSTANTIATE_TEST_SUITE_P(
    Replies, IdentificationAsThePartConvertsOverAPty, ::testing::ValuesIn(Replies), caseName);

} // namespace
