/*
 * Checks the parsing of line settings, and a termios port against a pseudo-terminal. The fixture
 * holds the master end and the path of the slave end; a test opens the slave through TermiosPort
 * and plays the other device by reading and writing the master. Both ends share one set of line
 * settings, so the speed the port sets can be read back from the master. Bytes may take a moment
 * to cross, so the tests poll for them with a time limit.
 */
#include "LineSettings.h"
#include "LineSpeed.h"
#include "TermiosPort.h"

#include <QElapsedTimer>

#include <TestSupport.h>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <thread>
#include <unistd.h>

namespace {

// In a row that is not valid, baud and parity are fillers and are not compared.
struct SettingsCase
{
    const char* text;
    bool valid;
    qint32 baud;
    char parity;
};

class SerialTransportSettings : public ::testing::TestWithParam<SettingsCase>
{
};

TEST_P(SerialTransportSettings, ParsesSettingsText)
{
    const std::optional<serial::LineSettings> line
        = serial::parseLineSettings(QString::fromLatin1(GetParam().text));
    ASSERT_EQ(line.has_value(), GetParam().valid);
    if (line) {
        EXPECT_EQ(line->baud, GetParam().baud);
        EXPECT_EQ(line->parity, GetParam().parity);
    }
}

// The valid rows show that a lower-case parity letter comes back as a capital and that blanks
// around it are ignored. The others are refused for an unknown parity, nine data bits, a speed of
// zero, a missing stop bit field and an empty text.
INSTANTIATE_TEST_SUITE_P(SerialTransportSettings, SerialTransportSettings,
    ::testing::Values(SettingsCase {"9600,N,8,1", true, 9600, 'N'},
        SettingsCase {"56000,n,8,1", true, 56000, 'N'}, SettingsCase {"115200, e ,7,2", true, 115200, 'E'},
        SettingsCase {"9600,X,8,1", false, 0, 0}, SettingsCase {"9600,N,9,1", false, 0, 0},
        SettingsCase {"0,N,8,1", false, 0, 0}, SettingsCase {"9600,N,8", false, 0, 0},
        SettingsCase {"", false, 0, 0}));

// A pseudo-terminal stands in for the serial device.
class SerialTransportDevice : public ::testing::Test
{
protected:
    // The slave can be opened only after grantpt and unlockpt. The name from ptsname lies in a
    // buffer that a later call may overwrite, so it is copied at once.
    void SetUp() override
    {
        // O_NOCTTY keeps the terminal from becoming the controlling terminal of the test process.
        master = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(grantpt(master), 0);
        ASSERT_EQ(unlockpt(master), 0);
        slave = QString::fromLocal8Bit(ptsname(master));
    }
    void TearDown() override { ::close(master); }

    int master = -1;
    QString slave;
};

TEST_F(SerialTransportDevice, SpeedOutsideTheTableReachesTheLine)
{
    serial::TermiosPort port;
    ASSERT_TRUE(port.setSettings(QStringLiteral("56000,n,8,1")));
    ASSERT_TRUE(port.open(slave));
    // The settings were given before the port was open, so opening must apply them. The next call
    // changes the speed of a port that is already open.
    EXPECT_EQ(serial::lineSpeed(master), 56000);
    ASSERT_TRUE(port.setSettings(QStringLiteral("38400,N,8,1")));
    EXPECT_EQ(serial::lineSpeed(master), 38400);
    // A text that does not parse is refused, and the settings in force stay.
    EXPECT_FALSE(port.setSettings(QStringLiteral("fast")));
    EXPECT_EQ(port.settings(), QStringLiteral("38400,N,8,1"));
}

TEST_F(SerialTransportDevice, BytesTravelAndAreCountedBeforeReading)
{
    serial::TermiosPort port;
    ASSERT_TRUE(port.open(slave));
    ASSERT_TRUE(port.writeByte('\x45'));
    char byte = 0;
    EXPECT_TRUE(testsupport::waitFor([&] { return ::read(master, &byte, 1) == 1; }));
    EXPECT_EQ(byte, '\x45');
    // The length is passed because the first byte is zero, which would end a C string.
    ASSERT_EQ(::write(master, "\x00\x17\xFF", 3), 3);
    EXPECT_TRUE(testsupport::waitFor([&] { return port.bytesWaiting() >= 3; }));
    // Counting does not consume: the three bytes stay until readAll takes them, and then the count
    // is zero.
    EXPECT_EQ(port.bytesWaiting(), 3);
    EXPECT_EQ(port.readAll(), QByteArray("\x00\x17\xFF", 3));
    EXPECT_EQ(port.bytesWaiting(), 0);
}

// The terminal layer holds about 4 KB; a reply of 32450 bytes still counts whole before it is
// read, and comes back in order.
TEST_F(SerialTransportDevice, ReplyLargerThanTheTerminalBufferIsCountedWhole)
{
    serial::TermiosPort port;
    ASSERT_TRUE(port.open(slave));
    QByteArray reply(32450, '\0');
    for (qsizetype i = 0; i < reply.size(); ++i) {
        // The pattern repeats after 251 bytes, a length that does not divide block sizes such as
        // 4096, so a lost or swapped block shows up. At i = 36, for example, 252 % 251 gives 1.
        reply[i] = char(i * 7 % 251);
    }
    // One thread both writes and polls the port, so a write to a full queue must return instead of
    // blocking.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    qsizetype written = 0;
    // The terminal layer takes the reply in pieces as it passes them on.
    EXPECT_TRUE(testsupport::waitFor([&] {
        // A full queue gives -1, which counts as 0, so the next round goes on from the first byte
        // not yet taken.
        written
            += qMax<ssize_t>(0, ::write(master, reply.constData() + written, size_t(reply.size() - written)));
        return port.bytesWaiting() >= reply.size();
    }));
    EXPECT_EQ(port.bytesWaiting(), reply.size());
    EXPECT_EQ(port.readAll(), reply);

    ASSERT_EQ(::write(master, "\x01\x02", 2), 2);
    EXPECT_TRUE(testsupport::waitFor([&] { return port.bytesWaiting() >= 2; }));
    EXPECT_TRUE(port.flush(serial::Buffer::Input));
    EXPECT_EQ(port.bytesWaiting(), 0);
}

// A write larger than the terminal's queue waits while the other side is slow to read, and goes
// out whole; once the other side has gone, a write fails at once.
TEST_F(SerialTransportDevice, WriteWaitsForAFullQueueAndFailsOnADeadLine)
{
    serial::TermiosPort port;
    ASSERT_TRUE(port.open(slave));
    QByteArray sent(20000, '\0');
    for (qsizetype i = 0; i < sent.size(); ++i)
        sent[i] = char(i * 3 % 251);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    QByteArray arrived;
    // The reader starts 100 ms late so that the write meets a full queue first. Its limit of 5
    // seconds keeps the join from hanging if bytes are missing, and the non-blocking master lets
    // the loop get back to that check.
    std::thread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QElapsedTimer reading;
        reading.start();
        char chunk[4096];
        while (arrived.size() < sent.size() && reading.elapsed() < 5000)
            arrived.append(chunk, qMax<ssize_t>(0, ::read(master, chunk, sizeof chunk)));
    });
    EXPECT_TRUE(port.write(sent));
    // The reader fills the array without a lock, so it may be looked at only after the join.
    reader.join();
    EXPECT_EQ(arrived, sent);

    ::close(master);
    // Closing the master hangs up the line. The new descriptor gives TearDown something valid to
    // close.
    master = ::open("/dev/null", O_RDONLY);
    QElapsedTimer took;
    took.start();
    EXPECT_FALSE(port.writeByte('\x45'));
    EXPECT_LT(took.elapsed(), 100);
}

// A sent byte has left the port: clearing the output, as the editors do after an upload, drops
// only what the port still holds back, never what the other side has not read yet.
TEST_F(SerialTransportDevice, ClearingTheOutputKeepsWhatWasSent)
{
    serial::TermiosPort port;
    ASSERT_TRUE(port.open(slave));
    QByteArray sent;
    for (int i = 0; i < 300; ++i) {
        sent.append(char(i % 251));
        ASSERT_TRUE(port.writeByte(sent.back()));
        // Nothing reads the master until all 300 bytes are sent, so a flush that emptied the
        // terminal's own queue would leave gaps in what arrives.
        EXPECT_TRUE(port.flush(serial::Buffer::Output));
    }
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    QByteArray arrived;
    EXPECT_TRUE(testsupport::waitFor([&] {
        char chunk[512];
        arrived.append(chunk, qMax<ssize_t>(0, ::read(master, chunk, sizeof chunk)));
        return arrived.size() >= sent.size();
    }));
    EXPECT_EQ(arrived, sent);
}

TEST_F(SerialTransportDevice, PortHeldElsewhereOrMissingDoesNotOpen)
{
    serial::TermiosPort first;
    serial::TermiosPort second;
    ASSERT_TRUE(first.open(slave));
    // The first port holds the device against a second one even within the same process, and gives
    // it up on close.
    EXPECT_FALSE(second.open(slave));
    first.close();
    EXPECT_TRUE(second.open(slave));
    serial::TermiosPort missing;
    EXPECT_FALSE(missing.open(QStringLiteral("/nonexistent/ttyS9")));
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.bytesWaiting(), 0);
}

} // namespace
