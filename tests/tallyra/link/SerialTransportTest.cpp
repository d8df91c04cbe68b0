/*
 * Drives the serial link functions against a simulated instrument on a virtual clock and checks
 * byte pacing, input flushing, time limits and failed opens. The port records its reads and writes
 * as timed events, and the tests judge a call by those events, by its return value and by the
 * virtual time it used up. Capture_State is the shared flag through which a scheduled callback
 * asks a running wait to stop. Tests that need an instrument which does not answer get it, with
 * the port already open, from startSilentInstrument.
 */
#include "LinkFixture.h"
#include "MessageBox.h"
#include "ProgressDialogAccess.h"
#include "RequestSenders.h"
#include "SpeedSwitch.h"
#include "frmInProgress.h"

#include <QProgressBar>

#include <functional>

namespace {

using EventKind = sim::SimulatedPort::EventKind;

class SerialTransport : public LinkFixture
{
protected:
    // The rule is tied to a single command byte; fields not set here keep the defaults of
    // FaultRule.
    static sim::FaultRule silence(quint8 command)
    {
        sim::FaultRule rule;
        rule.command = command;
        rule.kind = sim::FaultKind::Silence;
        return rule;
    }

    // With both acknowledgements removed and commands 0xDD and 0x56 silenced, a wait for one of
    // these replies can end only by an abort or by its time limit. The configuration must be
    // complete before startInstrument takes it.
    void startSilentInstrument()
    {
        sim::SimConfig config = defaultConfig();
        config.exitRemoteAck = std::nullopt;
        config.endTransferAck = std::nullopt;
        config.faults = {silence(0xDD), silence(0x56)};
        startInstrument(config);
        openPort();
    }
};

TEST_F(SerialTransport, EachByteIsOneWriteAtLeastTwoMsAfterThePrevious)
{
    openPort();
    ASSERT_EQ(SerialComm::Send_Bytes(Comm_Handle, QByteArray("\x24\x01\x02\x03", 4)), 1);
    QList<qint64> times;
    for (const auto& event : events()) {
        if (event.kind == EventKind::Write) {
            EXPECT_EQ(event.bytes.size(), 1);
            times.append(event.timeMs);
        }
    }
    // Four bytes must give four separate writes, which leaves three gaps to measure.
    ASSERT_EQ(times.size(), 4);
    for (qsizetype i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 2);
    }
    // Sending nothing counts as success and gives 1, while a null handle gives LINK_ERROR even
    // with data to send.
    EXPECT_EQ(SerialComm::Send_Bytes(Comm_Handle, {}), 1);
    EXPECT_EQ(SerialComm::Send_Bytes(nullptr, "x"), LINK_ERROR);
}

TEST_F(SerialTransport, SerialNumberRequestIsOneWriteWithoutPause)
{
    openPort();
    quint32 serial = 0;
    ASSERT_EQ(SerialComm::Get_Serial_Number(Comm_Control, serial), LINK_OK);
    EXPECT_EQ(serial, 1234u);
    EXPECT_EQ(written(), QByteArray(1, char(0xDD)));
    // The two iterators come from separate events() calls, so the search relies on both calls
    // giving the same list.
    const auto write = std::find_if(events().begin(), events().end(),
        [](const auto& event) { return event.kind == sim::SimulatedPort::EventKind::Write; });
    ASSERT_NE(write, events().end());
    // The call is back less than 2 ms after its write, so the request byte goes out without the
    // pause that Send_Bytes keeps between bytes.
    EXPECT_LT(virtualClock.nowMs() - write->timeMs, 2);
}

struct FlushCase
{
    // Used as the suffix of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    // A callable, so that the request runs inside the test after openPort and not while the case
    // table is built.
    std::function<LinkResult()> send;
    bool flushed;
};

class SerialTransportFlush : public SerialTransport, public ::testing::WithParamInterface<FlushCase>
{
};

TEST_P(SerialTransportFlush, InputIsDroppedOnlyBeforeFlaggedCommands)
{
    openPort();
    const qsizetype before = events().size();
    ASSERT_EQ(GetParam().send(), LINK_OK);
    ASSERT_GT(events().size(), before);
    // The first event past the old count is the command's first act on the port. A read there
    // means that waiting input was dropped before anything was written.
    EXPECT_EQ(events()[before].kind == EventKind::Read, GetParam().flushed);
}

INSTANTIATE_TEST_SUITE_P(SerialTransport, SerialTransportFlush,
    ::testing::Values(FlushCase {"trace", [] { return SerialComm::Request_Trace(Comm_Control, 3); }, true},
        FlushCase {"directory", [] { return SerialComm::Request_Directory(Comm_Control); }, true},
        FlushCase {"markers", [] { return SerialComm::Request_Markers(Comm_Control, 1); }, true},
        FlushCase {"legacy", [] { return SerialComm::Request_Trace_Legacy(Comm_Control, 1); }, true},
        FlushCase {"autosave_dir", [] { return SerialComm::Request_AutoSave_Directory(Comm_Control); }, true},
        FlushCase {"autosave", [] { return SerialComm::Request_AutoSave_Trace(Comm_Control, 501); }, true},
        FlushCase {"legacy_b", [] { return SerialComm::Request_Trace_Legacy_B(Comm_Control, 1); }, false},
        FlushCase {"setup_a", [] { return SerialComm::Get_Extra_Setup_A(Comm_Control, 1); }, false},
        FlushCase {"options", [] { return SerialComm::Get_Options(Comm_Control); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SerialTransport, AbortableWaitEndsAtAbortRequest)
{
    startSilentInstrument();
    // The flag is raised while the request waits for a reply that does not come. Returning before
    // 1100 ms shows that the wait notices the flag within about 100 ms.
    virtualClock.schedule(1000, [] { Capture_State = CAPTURE_ABORT; });
    quint32 serial = 0;
    EXPECT_EQ(SerialComm::Get_Serial_Number(Comm_Control, serial), LINK_ABORTED);
    EXPECT_LT(virtualClock.nowMs(), 1100);
}

TEST_F(SerialTransport, NonAbortableWaitRunsToItsLimit)
{
    startSilentInstrument();
    virtualClock.schedule(1000, [] { Capture_State = CAPTURE_ABORT; });
    const qint64 start = virtualClock.nowMs();
    EXPECT_EQ(SerialComm::Get_Extra_Setup_B(Comm_Control, 1), LINK_OK);
    // The same abort is ignored here: the wait lasts over 15000 ms and still returns LINK_OK. Only
    // the empty Serial_Reply_Text tells silence from an answer.
    EXPECT_GT(virtualClock.nowMs() - start, 15000);
    EXPECT_TRUE(Serial_Reply_Text.isEmpty());
}

TEST_F(SerialTransport, DrainEndsAtFirstByteOrAfterFiveSeconds)
{
    openPort();
    qint64 start = virtualClock.nowMs();
    EXPECT_EQ(SerialComm::Send_End_Transfer(Comm_Control, 0), 1);
    EXPECT_LT(virtualClock.nowMs() - start, 100);
    // Swapping the instrument removes the acknowledgement that ended the first drain. Both calls
    // return 1, so the result does not tell whether a byte came, only the elapsed time does.
    startSilentInstrument();
    start = virtualClock.nowMs();
    EXPECT_EQ(SerialComm::Send_End_Transfer(Comm_Control, 0), 1);
    EXPECT_GT(virtualClock.nowMs() - start, 5000);
}

TEST_F(SerialTransport, SilentInstrumentExitRemoteTimesOutAndCloseStillCloses)
{
    startSilentInstrument();
    const qint64 start = virtualClock.nowMs();
    // A missing reply gives 0 once the 500 ms are over, which differs from the LINK_ERROR given
    // below when the port is closed.
    EXPECT_EQ(SerialComm::Send_Exit_Remote(Comm_Control, 500), 0);
    EXPECT_GT(virtualClock.nowMs() - start, 500);
    EXPECT_EQ(SerialComm::Close_Port(Comm_Control), 1);
    EXPECT_FALSE(Comm_Control.isOpen());
    EXPECT_EQ(Comm_Handle, nullptr);
    EXPECT_EQ(SerialComm::Send_Exit_Remote(Comm_Control, 500), LINK_ERROR);
}

TEST_F(SerialTransport, NoPortChosenOrMissingDeviceGiveMessageAnd14)
{
    EXPECT_EQ(SerialComm::Open_Port(Comm_Control, 0, 9600, -1), LINK_ERROR);
    // The fixture's factory has to go first, so that the open uses the device path in
    // TALLYRA_COM3. The variable is unset afterwards because the environment is shared by the
    // whole process.
    factory.reset();
    qputenv("TALLYRA_COM3", "/nonexistent/tty-for-test");
    EXPECT_EQ(SerialComm::Open_Port(Comm_Control, 3, 9600, -1), LINK_ERROR);
    qunsetenv("TALLYRA_COM3");
    EXPECT_FALSE(Comm_Control.isOpen());
    ASSERT_EQ(user.messages().size(), 2);
    EXPECT_EQ(
        user.messages()[0].text, QStringLiteral("Please first select a COM Port from\rthe Settings menu."));
    EXPECT_EQ(user.messages()[1].text, QStringLiteral("Could not open COM3."));
    for (const ui::ShownMessage& message : user.messages()) {
        EXPECT_EQ(message.title, QStringLiteral("Communications Error"));
        EXPECT_EQ(message.icon, ui::vbExclamation);
    }
}

TEST_F(SerialTransport, RssiRecordMovesProgressBarWhileWritten)
{
    frmInProgress dialog(Capture_State, nullptr, AbortStyle::interruptProcess(CAPTURE_ABORT));
    App_Main::setInProgress(&dialog);
    auto* bar = dialog.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    ASSERT_NE(bar, nullptr);
    dialog.set_prog_bar_range(0, 100);
    dialog.set_prog_bar_value(0);
    openPort();
    Public_Trace_Header[0].MeasMode = 0;
    SerialComm::Send_Bytes(Comm_Handle, QByteArray(600, '\x24'));
    EXPECT_EQ(bar->value(), 0);
    // Only the mode changes between the two sends. The same 600 bytes now move the bar to 30, one
    // step for 20 bytes.
    Public_Trace_Header[0].MeasMode = 59;
    SerialComm::Send_Bytes(Comm_Handle, QByteArray(600, '\x24'));
    EXPECT_EQ(bar->value(), 30);
    // The dialog is a local object, so the application must let go of its pointer before the scope
    // ends.
    App_Main::setInProgress(nullptr);
}

} // namespace
