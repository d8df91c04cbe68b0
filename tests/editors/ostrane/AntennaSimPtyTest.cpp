#include "OstraneFixture.h"

#include <QJsonArray>
#include <QJsonObject>

#include <MessageBox.h>
#include <PtySimulator.h>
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

} // namespace
