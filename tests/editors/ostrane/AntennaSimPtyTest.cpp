#include "OstraneFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <MessageBox.h>
#include <PtySimulator.h>
#include <TestSupport.h>
#include <gtest/gtest.h>

namespace {

// The simulator program on a pseudo-terminal, COM1 pointed at it, and the antenna editor's
// frame on real time.
class AntennaSimPty : public OstraneFrame
{
protected:
    void startSimulator(const QJsonObject& config)
    {
        ASSERT_TRUE(
            simulator.start(QStringLiteral(INSTRUMENT_SIM_PATH), path(QStringLiteral("config.json")), config))
            << simulator.error().toStdString();
    }

    testsupport::PtySimulator simulator;
};

TEST_F(AntennaSimPty, AnUploadedAntennaComesBackInAQuery)
{
    startSimulator({{"model", "VK5093H"}, {"firmware", "2.00"}, {"pacing", true},
        {"antennas", QJsonObject {{"slots", 1}}}});
    start();
    ostrane::AntennaEntry& entry = active()->Local_Antenna_Header()[1];
    entry.Name = QStringLiteral("Biconical");
    entry.Frequency[1] = 30;
    entry.Factor[1] = 12;
    entry.Frequency[2] = 300;
    entry.Factor[2] = -1.5;
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuToolsUpload");
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().constLast().text, "Antenna Factors upload completed!");
    EXPECT_EQ(user.messages().constLast().icon, ui::vbExclamation);

    triggerMenu("mnuToolsQuery");
    EXPECT_EQ(user.messages().constLast().text, "Antenna query completed!");
    EXPECT_EQ(active()->windowTitle(), "Untitled(Query)  1");
    const ostrane::AntennaEntry& queried = active()->Local_Antenna_Header()[1];
    EXPECT_EQ(queried.Name, "Biconical");
    EXPECT_EQ(queried.Frequency[1], 30);
    EXPECT_EQ(queried.Frequency[2], 300);
    EXPECT_EQ(queried.Factor[2], -1.5);
    EXPECT_EQ(active()->grid().cells().textMatrix(1, 1), "Biconical");
}

using EncodersKeepEveryHundredthOverPty = AntennaSimPty;

// 18.15 dB and 4.1 MHz lie just below their hundredth and hertz in binary: the instrument holds
// them as typed.
TEST_F(EncodersKeepEveryHundredthOverPty, TheQueryGivesBackEveryHundredth)
{
    startSimulator({{"model", "R984H"}, {"firmware", "2.00"}, {"pacing", true},
        {"antennas", QJsonObject {{"slots", 1}}}});
    start();
    ostrane::AntennaEntry& entry = active()->Local_Antenna_Header()[1];
    entry.Name = QStringLiteral("Yagi");
    entry.Frequency[1] = 4.1;
    entry.Factor[1] = 18.15;
    entry.Frequency[2] = 2.01;
    entry.Factor[2] = -1.11;
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuToolsUpload");
    ASSERT_FALSE(user.messages().isEmpty());
    ASSERT_EQ(user.messages().constLast().text, "Antenna Factors upload completed!");

    triggerMenu("mnuToolsQuery");
    ASSERT_EQ(user.messages().constLast().text, "Antenna query completed!");
    const ostrane::AntennaEntry& queried = active()->Local_Antenna_Header()[1];
    EXPECT_EQ(queried.Frequency[1], 4.1);
    EXPECT_EQ(queried.Factor[1], 18.15);
    EXPECT_EQ(queried.Frequency[2], 2.01);
    EXPECT_EQ(queried.Factor[2], -1.11);
}

using UploadAcknowledgedOnlyAfterTheRecordOverAPty = AntennaSimPty;

// On the real line: the pause cuts antenna 2's record after its multiplier, and the instrument
// answers the FF of its factor -2.5 dB while the rest of the record is still going out.
TEST_F(UploadAcknowledgedOnlyAfterTheRecordOverAPty, AnAnswerWhileTheRecordGoesOutFailsTheUpload)
{
    const QString received = path(QStringLiteral("received"));
    ASSERT_TRUE(QDir().mkpath(received));
    startSimulator({{"model", "R984H"}, {"firmware", "2.00"}, {"pacing", true},
        {"antennas", QJsonObject {{"slots", 3}}}, {"uploadFolder", received},
        {"faults",
            QJsonArray {QJsonObject {
                {"command", "52"}, {"kind", "pause"}, {"bytes", 21}, {"skip", 1}, {"count", 1}}}}});
    start();
    ostrane::AntennaTable& table = active()->Local_Antenna_Header();
    table[1].Name = QStringLiteral("One");
    table[1].Frequency[1] = 30;
    table[1].Factor[1] = 1;
    table[2].Name = QStringLiteral("Two");
    table[2].Frequency[1] = 30;
    table[2].Factor[1] = -2.5;
    table[2].Frequency[2] = 40;
    table[2].Factor[2] = 1;
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuToolsUpload");
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().constLast().text,
        "An Error occurred during antenna factors upload!\r\nPlease check your cable connection and try "
        "again.");
    // The instrument kept antenna 1 alone, and nothing was sent after antenna 2.
    EXPECT_EQ(QDir(received).entryList(QDir::Files), QStringList {"upload-001-52.bin"});
}

using ExactDecimalEncodersOverThePort = AntennaSimPty;

// A frequency a hair below its next hertz and a factor of fifteen digits just below its hundredth:
// the record on the real line carries them rounded down from their decimals.
TEST_F(ExactDecimalEncodersOverThePort, TheRecordCarriesTheDecimalsRoundedDown)
{
    const QString received = path(QStringLiteral("received"));
    ASSERT_TRUE(QDir().mkpath(received));
    startSimulator({{"model", "R984H"}, {"firmware", "2.00"}, {"pacing", true},
        {"antennas", QJsonObject {{"slots", 1}}}, {"uploadFolder", received}});
    start();
    ostrane::AntennaEntry& entry = active()->Local_Antenna_Header()[1];
    entry.Name = QStringLiteral("Horn");
    entry.Frequency[1] = 1000.0000009995;
    entry.Factor[1] = 18.149999999999;
    user.queueAnswer(ui::vbOK);
    triggerMenu("mnuToolsUpload");
    ASSERT_FALSE(user.messages().isEmpty());
    ASSERT_EQ(user.messages().constLast().text, "Antenna Factors upload completed!");
    const QByteArray record
        = testsupport::fileBytes(QDir(received).filePath(QStringLiteral("upload-001-52.bin")));
    EXPECT_EQ(record.right(6).toHex(' ').toStdString(), "3b 9a ca 00 07 16");
}

} // namespace
