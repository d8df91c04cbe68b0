/*
 * Checks how the link changes speed, first through Set_Baud_Rate alone and then inside whole
 * capture and upload operations. Each change has two sides that must agree, the settings of the
 * PC's port and the speed of the simulated engine, and the written bytes show the order of the
 * commands. A capture operation hands its speedSwitched result from opening to closing, which
 * decides whether the speed is taken back.
 */
#include "SpeedSwitch.h"

#include "LinkFixture.h"
#include "OperationSteps.h"

namespace {

class SpeedSwitch : public LinkFixture
{
};

TEST_F(SpeedSwitch, InstrumentThenPcSwitchAndAcknowledgementEndsTheDrain)
{
    openPort();
    QString settingsBeforeSwitch;
    // Samples the port 1 ms before the 300 ms mark, when the instrument has been told but the PC
    // must still be at the old speed.
    virtualClock.schedule(299, [&] { settingsBeforeSwitch = Comm_Control.settings(); });
    EXPECT_EQ(SerialComm::Set_Baud_Rate(Comm_Control, 19200), 1);
    EXPECT_EQ(settingsBeforeSwitch, QStringLiteral("9600,N,8,1"));
    EXPECT_EQ(Comm_Control.settings(), QStringLiteral("19200,n,8,1"));
    EXPECT_GE(virtualClock.nowMs(), 300);
    EXPECT_LT(virtualClock.nowMs(), 400);
    EXPECT_EQ(written(), QByteArray("\xC5\x01"));
    EXPECT_EQ(engine->speed(), 19200);
}

TEST_F(SpeedSwitch, SilentInstrumentOrUnknownSpeedDrainsFiveSeconds)
{
    sim::SimConfig config = defaultConfig();
    config.speedAck = std::nullopt;
    startInstrument(config);
    openPort();
    EXPECT_EQ(SerialComm::Set_Baud_Rate(Comm_Control, 38400), 1);
    EXPECT_GT(virtualClock.nowMs(), 5000);
    const qint64 start = virtualClock.nowMs();
    // 4800 has no speed code: no further bytes are written and the port stays at 38400, yet the
    // call drains for five seconds and returns 1.
    EXPECT_EQ(SerialComm::Set_Baud_Rate(Comm_Control, 4800), 1);
    EXPECT_GT(virtualClock.nowMs() - start, 5000);
    EXPECT_EQ(written(), QByteArray("\xC5\x02"));
    EXPECT_EQ(Comm_Control.settings(), QStringLiteral("38400,n,8,1"));
}

TEST_F(SpeedSwitch, EndOfTransferWritesItsTwoBytes)
{
    openPort();
    EXPECT_EQ(SerialComm::Send_End_Transfer(Comm_Control, 0), 1);
    EXPECT_EQ(written(), QByteArray("\x13\x00", 2));
    // 256 is one more than a byte can hold, and the call answers 0.
    EXPECT_EQ(SerialComm::Send_End_Transfer(Comm_Control, 256), 0);
}

TEST_F(SpeedSwitch, CaptureOperationSwitchesToTheFamilySpeedAndBack)
{
    // A different speed is preset to show that opening replaces it with the one for the
    // instrument's family.
    Transfer_Baud = 19200;
    const OpenedInstrument opened = Open_Operation(Comm_Control, OperationPurpose::Capture);
    ASSERT_EQ(opened.result, LINK_OK);
    EXPECT_EQ(opened.serial, 1234u);
    EXPECT_TRUE(opened.speedSwitched);
    EXPECT_EQ(Transfer_Baud, 115200);
    EXPECT_EQ(engine->speed(), 115200);
    // Kept so that the bytes of the closing can be cut off and compared on their own.
    const QByteArray opening = written();
    Close_Operation(Comm_Control, OperationEnding::CaptureNormal, opened.speedSwitched);
    EXPECT_FALSE(Comm_Control.isOpen());
    EXPECT_EQ(engine->speed(), 9600);
    EXPECT_EQ(opening.toHex(' '), QByteArray("\x45\xDD\xC5\x04").toHex(' '));
    // Closing first returns the instrument to 9600 with C5 00, then ends the transfer with 13 00
    // and writes FF last.
    EXPECT_EQ(written().mid(opening.size()).toHex(' '), QByteArray("\xC5\x00\x13\x00\xFF", 5).toHex(' '));
}

TEST_F(SpeedSwitch, UploadOperationNeverSwitches)
{
    const OpenedInstrument opened = Open_Operation(Comm_Control, OperationPurpose::Upload);
    ASSERT_EQ(opened.result, LINK_OK);
    EXPECT_FALSE(opened.speedSwitched);
    Close_Operation(Comm_Control, OperationEnding::UploadNormal, opened.speedSwitched);
    // The same opening and closing as for a capture, but without the C5 pairs.
    EXPECT_EQ(written().toHex(' '), QByteArray("\x45\xDD\x13\x00\xFF", 5).toHex(' '));
}

} // namespace
