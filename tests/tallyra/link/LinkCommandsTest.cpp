/*
 * Drives the request functions against the simulated instrument and compares the exact bytes they
 * write, then the reply text and status they leave in shared variables. A test that needs its own
 * names, options or faults builds a configuration and restarts the instrument before it opens the
 * port. Faults make chosen replies silent or short to show what a caller gets when an answer
 * fails. Time is virtual, so long timeouts cost no real waiting.
 */
#include "LinkFixture.h"
#include "RequestSenders.h"

#include <functional>

namespace {

using testsupport::bytes;

class LinkCommands : public LinkFixture
{
};

struct RequestCase
{
    const char* name;
    // A deferred call: the port is not open yet when the list of cases is built.
    std::function<LinkResult()> send;
    LinkResult result;
    // Empty for a request that must be rejected before anything is sent.
    QByteArray written;
};

class LinkCommandsRequests : public LinkCommands, public ::testing::WithParamInterface<RequestCase>
{
};

TEST_P(LinkCommandsRequests, WritesTheCommandBytes)
{
    openPort();
    EXPECT_EQ(GetParam().send(), GetParam().result);
    // Compared as spaced hex so that a failure shows readable bytes.
    EXPECT_EQ(written().toHex(' '), GetParam().written.toHex(' '));
}

// Up to 255 the trace number fits one byte; 257 switches to 0xF3 with the high byte first, and 400
// = 1 * 256 + 144 gives 01 90. The legacy form has no wide variant, so 256 is an error. Autosave
// numbers are sent less 500: 504 becomes 04, and 499 is refused.
INSTANTIATE_TEST_SUITE_P(LinkCommands, LinkCommandsRequests,
    ::testing::Values(RequestCase {"trace_1", [] { return SerialComm::Request_Trace(Comm_Control, 1); },
                          LINK_OK, bytes({0x21, 0x01})},
        RequestCase {"trace_255", [] { return SerialComm::Request_Trace(Comm_Control, 255); }, LINK_OK,
            bytes({0x21, 0xFF})},
        RequestCase {"trace_257", [] { return SerialComm::Request_Trace(Comm_Control, 257); }, LINK_OK,
            bytes({0xF3, 0x01, 0x01})},
        RequestCase {"trace_400", [] { return SerialComm::Request_Trace(Comm_Control, 400); }, LINK_OK,
            bytes({0xF3, 0x01, 0x90})},
        RequestCase {
            "legacy_256", [] { return SerialComm::Request_Trace_Legacy(Comm_Control, 256); }, LINK_ERROR, {}},
        RequestCase {"legacy_b_3", [] { return SerialComm::Request_Trace_Legacy_B(Comm_Control, 3); },
            LINK_OK, bytes({0x35, 0x03})},
        RequestCase {"autosave_504", [] { return SerialComm::Request_AutoSave_Trace(Comm_Control, 504); },
            LINK_OK, bytes({0xA7, 0x25, 0x04})},
        RequestCase {"autosave_499", [] { return SerialComm::Request_AutoSave_Trace(Comm_Control, 499); },
            LINK_ERROR, {}},
        RequestCase {"autosave_directory",
            [] { return SerialComm::Request_AutoSave_Directory(Comm_Control); }, LINK_OK,
            bytes({0xA7, 0x24})},
        RequestCase {"markers", [] { return SerialComm::Request_Markers(Comm_Control, 2); }, LINK_OK,
            bytes({0x32, 0x02})}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameFormCase
{
    const char* name;
    qint16 mode;
    const char* firmware;
    QByteArray written;
};

class LinkCommandsNameForms : public LinkCommands, public ::testing::WithParamInterface<NameFormCase>
{
};

TEST_P(LinkCommandsNameForms, StandardNameRequestFormFollowsModeAndFirmware)
{
    sim::SimConfig config = defaultConfig();
    config.standardNames[7] = "GSM 900";
    startInstrument(config);
    openPort();
    // Set after startInstrument, which replaces this header with an empty one; mode and firmware
    // set earlier would be lost.
    Public_Trace_Header[0].MeasMode = GetParam().mode;
    Public_Trace_Header[0].FirmwareVersion = GetParam().firmware;
    EXPECT_EQ(SerialComm::Get_Standard_Name(Comm_Control, 7), LINK_OK);
    EXPECT_EQ(written().toHex(' '), GetParam().written.toHex(' '));
    EXPECT_EQ(Standard_Name_Reply, QStringLiteral("GSM 900"));
}

// In mode 9 the firmware decides: 1.58 still gets the three-byte form, while 1.6 ranks above it
// and gets an extra 01. Mode 64 gets the 01 even with 1.13, and mode 11 gets 00 in that place.
INSTANTIATE_TEST_SUITE_P(LinkCommands, LinkCommandsNameForms,
    ::testing::Values(NameFormCase {"spectrum_old", 9, "1.13", bytes({0x59, 0x00, 0x07})},
        NameFormCase {"spectrum_1_58", 9, "1.58", bytes({0x59, 0x00, 0x07})},
        NameFormCase {"spectrum_1_6", 9, "1.6", bytes({0x59, 0x01, 0x00, 0x07})},
        NameFormCase {"power_meter", 64, "1.13", bytes({0x59, 0x01, 0x00, 0x07})},
        NameFormCase {"other_mode", 11, "1.13", bytes({0x59, 0x00, 0x00, 0x07})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkCommands, NameReplyOfNoneOrOneByteGives14)
{
    sim::SimConfig config = defaultConfig();
    // The two rules take one request each, the first and then the second, so three equal calls
    // meet silence, a short reply and a good one.
    sim::FaultRule silent {0x59, std::nullopt, 0, 1, sim::FaultKind::Silence, 0, 1};
    sim::FaultRule oneByte {0x59, std::nullopt, 1, 1, sim::FaultKind::Short, 3, 1};
    config.standardNames[1] = "AB";
    config.faults = {silent, oneByte};
    startInstrument(config);
    openPort();
    EXPECT_EQ(SerialComm::Get_Standard_Name(Comm_Control, 1), LINK_ERROR);
    EXPECT_TRUE(Standard_Name_Reply.isEmpty());
    EXPECT_EQ(SerialComm::Get_Standard_Name(Comm_Control, 1), LINK_ERROR);
    // The one byte that did arrive is kept although the call fails, so a nonempty reply does not
    // prove success.
    EXPECT_EQ(Standard_Name_Reply, QString(1, QChar(0)));
    EXPECT_EQ(SerialComm::Get_Standard_Name(Comm_Control, 1), LINK_OK);
    EXPECT_EQ(Standard_Name_Reply, QStringLiteral("AB"));
}

TEST_F(LinkCommands, ExtendedNameIsTrimmedOfItsPadding)
{
    sim::SimConfig config = defaultConfig();
    config.standardNames[4] = "CDMA";
    startInstrument(config);
    openPort();
    EXPECT_EQ(SerialComm::Get_Standard_Name_Ext(Comm_Control, 4), LINK_OK);
    EXPECT_EQ(written().toHex(' '), bytes({0xA5, 0x01, 0x00, 0x04}).toHex(' '));
    EXPECT_EQ(Serial_Reply_Text, QStringLiteral("CDMA"));
}

TEST_F(LinkCommands, OptionListArrivingByteByByteIsReadWhole)
{
    sim::SimConfig config = defaultConfig();
    config.options = "2A,10B,7";
    config.pacing = true;
    startInstrument(config);
    openPort();
    EXPECT_EQ(SerialComm::Get_Options(Comm_Control), LINK_OK);
    EXPECT_EQ(Options_Reply, QStringLiteral("2A,10B,7"));
}

TEST_F(LinkCommands, ExtraSetupRepliesAreKeptAlsoWhenShort)
{
    sim::SimConfig config = defaultConfig();
    sim::StoredTrace trace;
    trace.record = bytes({0x00, 0x00});
    // Joined from two parts because an 'a' straight after \x05 in one literal would be read as
    // another hex digit.
    trace.setupA = QByteArray("\x05") + QByteArray(28, 'a');
    trace.setupB = QByteArray(21, 'b');
    config.traces = {trace};
    config.faults = {{0x56, std::nullopt, 0, -1, sim::FaultKind::Short, 1, 1}};
    startInstrument(config);
    openPort();
    EXPECT_EQ(SerialComm::Get_Extra_Setup_A(Comm_Control, 1), LINK_OK);
    EXPECT_EQ(Status_Reply_Text.size(), 29);
    EXPECT_EQ(Public_Trace_Header[0].AcprSettings1, QStringLiteral("\x05"));
    const qint64 start = virtualClock.nowMs();
    EXPECT_EQ(SerialComm::Get_Extra_Setup_B(Comm_Control, 1), LINK_OK);
    // The last of 21 bytes is withheld, so the call waits more than 15000 ms of virtual time, then
    // keeps the 20 it has and still answers LINK_OK.
    EXPECT_GT(virtualClock.nowMs() - start, 15000);
    EXPECT_EQ(Serial_Reply_Text, QString(20, u'b'));
}

// The silent acknowledgement comes first and the good one second; the flag must stay 1 so that a
// later success cannot hide the earlier failure.
TEST_F(LinkCommands, GoodSetupAcknowledgementNeverClearsAFailure)
{
    sim::SimConfig config = defaultConfig();
    config.faults = {{0x55, std::nullopt, 0, -1, sim::FaultKind::Silence, 0, 1}};
    startInstrument(config);
    openPort();
    Upload_Error_Flag = 0;
    Public_Trace_Header[0].ChanPwrSettings1 = QStringLiteral("\x01");
    Public_Trace_Header[0].ChanPwrSettings2 = QStringLiteral("abcd");
    Public_Trace_Header[0].ChanPwrSettings3 = QStringLiteral("ijkl");
    Public_Trace_Header[0].ChanPwrSettings4 = QStringLiteral("efgh");
    // LINK_OK here does not mean the setup was accepted: the failure shows in the flag and the
    // message.
    EXPECT_EQ(SerialComm::Put_Extra_Setup_B(Comm_Control, 1), LINK_OK);
    EXPECT_EQ(Upload_Error_Flag, 1);
    EXPECT_EQ(SerialComm::Put_Extra_Setup_A(Comm_Control, 1), LINK_OK);
    EXPECT_EQ(Upload_Error_Flag, 1);
    ASSERT_EQ(user.messages().size(), 1);
    EXPECT_EQ(user.messages()[0].text, QStringLiteral(" Error in Communication"));
    ASSERT_EQ(engine->uploads().size(), 2u);
    // ChanPwrSettings4 (efgh) goes out before ChanPwrSettings3 (ijkl). The literal is split
    // because the letters after \x01 would otherwise be read as hex digits.
    EXPECT_EQ(engine->uploads()[0].bytes,
        QByteArray("\x01\x01"
                   "abcdefghijkl"));
}

} // namespace
