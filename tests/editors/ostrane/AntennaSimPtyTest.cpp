#include "OstraneFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <MessageBox.h>
#include <PtySimulator.h>
#include <StalledWindows.h>
#include <StopDoors.h>
#include <TestSupport.h>
#include <WhileAsked.h>
#include <frmInProgress.h>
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

    // A one-slot instrument that keeps what it receives, and antenna 1 of the document named "Horn";
    // gives the folder the received records go to.
    QString startOneSlotInstrumentForHorn()
    {
        const QString received = path(QStringLiteral("received"));
        EXPECT_TRUE(QDir().mkpath(received));
        startSimulator({{"model", "R984H"}, {"firmware", "2.00"}, {"pacing", true},
            {"antennas", QJsonObject {{"slots", 1}}}, {"uploadFolder", received}});
        start();
        active()->Local_Antenna_Header()[1].Name = QStringLiteral("Horn");
        return received;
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

using AbortWaitsForTheRecordsEndOverAPty = AntennaSimPty;

// On the real line: Abort is clicked while antenna 1's record goes out, and the user reads the
// question for longer than the instrument waits inside a record.
TEST_F(AbortWaitsForTheRecordsEndOverAPty, TheInstrumentGetsWholeRecordsOnly)
{
    const QString received = path(QStringLiteral("received"));
    const QString transcript = path(QStringLiteral("transcript.txt"));
    ASSERT_TRUE(QDir().mkpath(received));
    startSimulator({{"model", "R984H"}, {"firmware", "2.00"}, {"pacing", true},
        {"antennas", QJsonObject {{"slots", 10}}}, {"uploadFolder", received}, {"transcript", transcript}});
    start();
    ostrane::AntennaTable& table = active()->Local_Antenna_Header();
    for (int n = 1; n <= 2; ++n) {
        table[size_t(n)].Name = QStringLiteral("Antenna %1").arg(n);
        for (int i = 1; i <= 10; ++i) {
            table[size_t(n)].Frequency[size_t(i)] = 30 * i;
            table[size_t(n)].Factor[size_t(i)] = i;
        }
    }
    const auto transcriptText = [&transcript] {
        QFile file(transcript);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    };
    // The user reads until the instrument has given up on a record cut short, or for a second.
    const testsupport::WhileAsked reading(QStringLiteral("Interrupting the current process?"),
        [&] { testsupport::waitFor([&] { return transcriptText().contains("dropped"); }, 1000); });
    frmInProgress& progress = frame->progress();
    QTimer watch;
    bool clicked = false;
    // 76 bytes at 10 ms each: 200 ms after its label the record is under way.
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        if (progress.findChild<QLabel*>("LblPrompt")->text() != "Sending Antenna  1 of  10")
            return;
        watch.stop();
        QTimer::singleShot(200, &watch, [&] {
            clicked = true;
            progress.findChild<QPushButton*>("CmdAbort")->click();
        });
    });
    watch.start(1);
    user.queueAnswer(ui::vbYes);
    triggerMenu("mnuToolsUpload");
    watch.stop();

    EXPECT_TRUE(clicked);
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().constLast().text, "Antenna Factors upload cancelled!");
    EXPECT_EQ(QDir(received).entryList(QDir::Files), QStringList {"upload-001-52.bin"});
    const QString lines = transcriptText();
    EXPECT_FALSE(lines.contains("dropped")) << lines.toStdString();
    EXPECT_FALSE(lines.contains("ignored")) << lines.toStdString();
    QFile record(QDir(received).filePath("upload-001-52.bin"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    // Number, name, count, multiplier and ten points of six bytes.
    EXPECT_EQ(record.size(), 1 + 16 + 1 + 2 + 60);
}

using AntennaGapToldOverAPty = AntennaSimPty;

// Points 2 and 3 under an empty first row: asked before the first record, Yes sends the antenna
// as counted, with no points.
TEST_F(AntennaGapToldOverAPty, YesSendsTheAntennaAsCounted)
{
    const QString received = startOneSlotInstrumentForHorn();
    ostrane::AntennaEntry& entry = active()->Local_Antenna_Header()[1];
    entry.Frequency[2] = 30;
    entry.Factor[2] = 1;
    entry.Frequency[3] = 40;
    entry.Factor[3] = 2;
    user.queueAnswer(ui::vbOK);
    user.queueAnswer(ui::vbYes);
    triggerMenu("mnuToolsUpload");
    ASSERT_GE(user.messages().size(), 3);
    EXPECT_TRUE(user.messages()[1].text.startsWith(
        "Antenna 1 \"Horn\": point 1 has no frequency; the 2 set points after it are not uploaded.\r\n"));
    EXPECT_EQ(user.messages().constLast().text, "Antenna Factors upload completed!");
    QFile record(QDir(received).filePath("upload-001-52.bin"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QByteArray bytes = record.readAll();
    ASSERT_EQ(bytes.size(), 1 + 16 + 1 + 2);
    EXPECT_EQ(bytes.at(17), '\0') << "no points counted";
}

using ExactDecimalEncodersOverThePort = AntennaSimPty;

// A frequency a hair below its next hertz and a factor of fifteen digits just below its hundredth:
// the record on the real line carries them rounded down from their decimals.
TEST_F(ExactDecimalEncodersOverThePort, TheRecordCarriesTheDecimalsRoundedDown)
{
    const QString received = startOneSlotInstrumentForHorn();
    ostrane::AntennaEntry& entry = active()->Local_Antenna_Header()[1];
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

namespace {

using RecordsWholeWhateverTheWindowsDo = AntennaSimPty;

// Windows that hold the event loop for 400 ms at a time, twice the instrument's gap, while an
// antenna goes up and comes back.
TEST_F(RecordsWholeWhateverTheWindowsDo, TheAntennaGoesUpAndComesBackWhole)
{
    const QString transcript = path(QStringLiteral("transcript.txt"));
    startSimulator({{"model", "R984H"}, {"firmware", "2.00"}, {"pacing", true},
        {"antennas", QJsonObject {{"slots", 1}}}, {"transcript", transcript}});
    start();
    ostrane::AntennaEntry& entry = active()->Local_Antenna_Header()[1];
    entry.Name = QStringLiteral("Horn");
    entry.Frequency[1] = 30;
    entry.Factor[1] = 1.5;
    {
        const testsupport::StalledWindows slowPaint(frame->progress(), QStringLiteral("Sending Antenna"));
        user.queueAnswer(ui::vbOK);
        triggerMenu("mnuToolsUpload");
    }
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().constLast().text, "Antenna Factors upload completed!");
    {
        const testsupport::StalledWindows slowPaint(frame->progress(), QStringLiteral("Querying"));
        triggerMenu("mnuToolsQuery");
    }
    EXPECT_EQ(user.messages().constLast().text, "Antenna query completed!");
    const ostrane::AntennaEntry& queried = active()->Local_Antenna_Header()[1];
    EXPECT_EQ(queried.Name, "Horn");
    EXPECT_EQ(queried.Factor[1], 1.5);
    EXPECT_EQ(testsupport::cutRecords(transcript), QString());
    EXPECT_LT(testsupport::longestPauseInACommand(transcript), 100);
}

} // namespace
