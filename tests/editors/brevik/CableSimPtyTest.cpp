#include "BrevikFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <EditorInstrument.h>
#include <GridTyping.h>
#include <PtySimulator.h>
#include <StalledWindows.h>
#include <StopDoors.h>
#include <TestSupport.h>
#include <gtest/gtest.h>

namespace {

// The simulator program on a pseudo-terminal, COM1 pointed at it, and the cable editor's
// frame on real time.
class CableSimPty : public BrevikFrame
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

TEST_F(CableSimPty, QueryOverTheRealPortFillsTheDocument)
{
    QJsonArray cables;
    for (int n = 1; n <= 12; ++n) {
        cables.append(QJsonObject {{"name", QStringLiteral("Coax %1").arg(n)}, {"velocity", 0.66},
            {"points", QJsonArray {QJsonArray {1000, 0.1}, QJsonArray {2000, 0.15}}}});
    }
    const QString transcript = path(QStringLiteral("transcript.txt"));
    startSimulator({{"model", "R917H"}, {"firmware", "2.10"}, {"pacing", true}, {"transcript", transcript},
        {"cableList", QJsonObject {{"cables", cables}}}});
    start();

    QElapsedTimer took;
    took.start();
    triggerMenu("mnuToolsQuery");
    EXPECT_LT(took.elapsed(), 15000);
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, "Cable query completed!");
    const grid::GridModel& cells = active()->sheet().cells();
    for (int row = 1; row <= 12; ++row)
        EXPECT_EQ(cells.textMatrix(row, 1), QStringLiteral("Coax %1").arg(row));
    EXPECT_EQ(cells.textMatrix(12, 5), "2000");
    EXPECT_EQ(cells.textMatrix(13, 1), "");

    EXPECT_EQ(editortests::sentCommands(transcript), (QStringList {"45", "51", "FF", "FF"}));
}

// What went to the instrument: one cable list of the current form, or the 49 cables of the old.
enum class SentForm
{
    Nothing,
    Current,
    Old,
};

struct KeptFamilyCase
{
    const char* name;
    // Changes to the shipped cable-and-antenna sample instrument.
    QJsonObject change;
    // The list file opened, under the shipped lists, or "" for an old-layout list of the test's.
    const char* list;
    SentForm sent;
    // What the first cable's first frequency (1000 MHz) is on the wire.
    quint32 firstFrequency;
    const char* lastMessage;

    friend void PrintTo(const KeptFamilyCase& c, std::ostream* os) { *os << c.name; }
};

// File > Open, then Tools > Upload to the sample instrument over a real port: the list goes
// in the layout that the opened file set, whatever the firmware says; the R460H and R470H take
// their own, the current one in units of 10 Hz, and the R460E, R468E and R470E none at all.
class CableUploadKeepsTheDocumentsFamily : public CableSimPty,
                                           public ::testing::WithParamInterface<KeptFamilyCase>
{
protected:
    // The shipped sample; its stored plots play no part in a cable upload.
    static QJsonObject sampleInstrument()
    {
        QFile sample(QStringLiteral(INSTRUMENT_SIM_SAMPLES "/family23.json"));
        EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
        QJsonObject config = QJsonDocument::fromJson(sample.readAll()).object();
        for (const char* plots : {"traces", "currentTrace", "autosaveSlots"})
            config.remove(QLatin1String(plots));
        return config;
    }

    QString oldList() const
    {
        const QString list = path(QStringLiteral("old-layout.lst"));
        QFile file(list);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[File Information]\r\nFileType=COAX\r\n"
                   "[RG58]\r\nPropagationVelocity= .66\r\nInsertionLoss= .5\r\n"
                   "[LMR400]\r\nPropagationVelocity= .85\r\nInsertionLoss= .2\r\n");
        return list;
    }

    QList<QByteArray> uploads() const
    {
        QList<QByteArray> sent;
        const QDir folder(path(QStringLiteral("uploads")));
        for (const QString& name :
            folder.entryList({QStringLiteral("upload-*-50.bin")}, QDir::Files, QDir::Name))
            sent << testsupport::fileBytes(folder.filePath(name));
        return sent;
    }

    static quint32 u32At(const QByteArray& bytes, qsizetype at)
    {
        quint32 value = 0;
        for (qsizetype i = at; i < at + 4 && i < bytes.size(); ++i)
            value = (value << 8) | quint8(bytes[i]);
        return value;
    }
};

TEST_P(CableUploadKeepsTheDocumentsFamily, OverTheRealPort)
{
    const KeptFamilyCase& c = GetParam();
    QJsonObject config = sampleInstrument();
    for (auto it = c.change.begin(); it != c.change.end(); ++it)
        config.insert(it.key(), it.value());
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("uploads"))));
    config.insert(QStringLiteral("uploadFolder"), path(QStringLiteral("uploads")));
    ASSERT_NO_FATAL_FAILURE(startSimulator(config));
    start();
    const bool shipped = *c.list != '\0';
    user.queueFiles({shipped ? QStringLiteral(BREVIK_LISTS_DIR "/") + QLatin1String(c.list) : oldList()});
    triggerMenu("mnuFileOpen");
    if (c.sent == SentForm::Current)
        chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(editortests::lastMessage(user), QLatin1String(c.lastMessage)) << editortests::allMessages(user);
    const QList<QByteArray> sent = uploads();
    switch (c.sent) {
    case SentForm::Nothing:
        EXPECT_TRUE(sent.isEmpty());
        break;
    case SentForm::Current: {
        ASSERT_EQ(sent.size(), 1);
        const QByteArray& list = sent.first();
        ASSERT_GE(list.size(), 4);
        EXPECT_EQ(list.left(2), QByteArray("\x00\x64", 2));
        EXPECT_EQ(quint8(list[3]), 12);
        EXPECT_EQ(list.size(), 4 + 12 * 51);
        EXPECT_EQ(list.mid(4 + 2, 14), "Coax 50-3 Foam");
        EXPECT_EQ(u32At(list, 4 + 27), c.firstFrequency);
        break;
    }
    case SentForm::Old:
        ASSERT_EQ(sent.size(), 49);
        EXPECT_EQ(sent.first().left(2), QByteArray("\x01\x01", 2));
        EXPECT_EQ(sent.first().mid(2, 4), "RG58");
        EXPECT_EQ(sent.last().left(2), QByteArray("\x01\x31", 2));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Sample, CableUploadKeepsTheDocumentsFamily,
    ::testing::Values(
        // The sample as shipped names no model of the current platform; its list is held in
        // whichever form the test gives it.
        KeptFamilyCase {"current_list", {{"cableList", QJsonObject {{"form", "current"}}}},
            "AllFreqCable.lst", SentForm::Current, 1000000000u, "Cable upload completed!"},
        KeptFamilyCase {"old_list", {}, "", SentForm::Old, 0, "Cable upload completed!"},
        KeptFamilyCase {"current_list_below_firmware_2",
            {{"model", "R917H"}, {"firmware", "1.50"}, {"cableList", QJsonObject {{"form", "current"}}}},
            "AllFreqCable.lst", SentForm::Current, 1000000000u, "Cable upload completed!"},
        KeptFamilyCase {"firmware_of_no_number",
            {{"model", "R917H"}, {"firmware", "V2.x"}, {"cableList", QJsonObject {{"form", "current"}}}},
            "AllFreqCable.lst", SentForm::Current, 1000000000u, "Cable upload completed!"},
        KeptFamilyCase {"r470h_in_10_hz", {{"model", "R470H"}}, "CABLES-R4x0H.LST", SentForm::Current,
            100000000u, "Cable upload completed!"},
        // The model's own layout, which an old-layout list is not.
        KeptFamilyCase {"r470h_with_an_old_list", {{"model", "R470H"}}, "", SentForm::Nothing, 0,
            "Choose the right cable list"},
        KeptFamilyCase {"r460e_refused", {{"model", "R460E"}}, "AllFreqCable.lst", SentForm::Nothing, 0,
            "This Model will not support Cable Upload!"}),
    [](const auto& info) { return std::string(info.param.name); });

using CountsPastTheInstrumentToldCablesOverAPty = CableSimPty;

// 126 cables in the window: the warning names cable 126, and the instrument gets 125 whole.
TEST_F(CountsPastTheInstrumentToldCablesOverAPty, TheInstrumentGetsTheFirst125)
{
    const QString received = path(QStringLiteral("received"));
    ASSERT_TRUE(QDir().mkpath(received));
    startSimulator({{"model", "R917H"}, {"firmware", "2.10"}, {"pacing", true}, {"uploadFolder", received}});
    start();
    QStringList names;
    for (int n = 1; n <= 126; ++n)
        names << QStringLiteral("Cable %1").arg(n);
    frame->Open_List_File(writeList(QStringLiteral("list.lst"), names));
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");
    ASSERT_GE(user.messages().size(), 2);
    EXPECT_EQ(user.messages().last().text, "Cable upload completed!");
    EXPECT_EQ(user.messages()[user.messages().size() - 2].text,
        "Warning - Only the first  125 cables will be uploaded!\r\nThe first cable left out is \"Cable 126\" "
        "in row 126.");
    QFile list(QDir(received).filePath("upload-001-50.bin"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QByteArray bytes = list.readAll();
    ASSERT_EQ(bytes.size(), 4 + 125 * 51);
    EXPECT_EQ(quint8(bytes.at(3)), 125);
    EXPECT_EQ(bytes.mid(4 + 124 * 51 + 2, 21).trimmed(), "Cable 125");
}

// Typed decimals of fifteen digits, a tie and a unit above one, as the instrument on a real port
// receives them.
using ExactDecimalEncodersOverThePort = CableUploadKeepsTheDocumentsFamily;

TEST_F(ExactDecimalEncodersOverThePort, TheCableRecordCarriesTheTypedDigits)
{
    QJsonObject config = sampleInstrument();
    config.insert(QStringLiteral("cableList"), QJsonObject {{"form", "current"}});
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("uploads"))));
    config.insert(QStringLiteral("uploadFolder"), path(QStringLiteral("uploads")));
    ASSERT_NO_FATAL_FAILURE(startSimulator(config));
    start();
    brevik::Instrument_Family = 23;
    active()->sheet().buildLayout(brevik::ListLayout::Current);
    const QStringList typed {"LDF4", "0.12345499999999", "1000.0000009995", "1.234565", "18.149999999999",
        "1.23456500000001", "0.1", "0"};
    for (int col = 0; col < typed.size(); ++col)
        active()->sheet().cells().setTextMatrix(1, col + 1, typed[col]);
    chooseUpload("cmdReplace");
    triggerMenu("mnuToolsUpload");

    EXPECT_EQ(editortests::lastMessage(user), "Cable upload completed!") << editortests::allMessages(user);
    const QList<QByteArray> sent = uploads();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().mid(4 + 23, 28).toHex(' ').toStdString(),
        "00 00 30 39 3b 9a ca 00 00 01 e2 40 01 14 f2 6f 00 01 e2 41 00 01 86 a0 00 00 00 00");
}

} // namespace

namespace {

using RecordsWholeWhateverTheWindowsDo = CableSimPty;

// Windows that hold the event loop for 400 ms at a time, twice the instrument's gap, while a
// cable list goes up and comes back.
TEST_F(RecordsWholeWhateverTheWindowsDo, TheCableListGoesUpAndComesBackWhole)
{
    startPtyInstrument(simulator);
    start();
    // Two cables: the pause between them is inside the list.
    for (int row = 1; row <= 2; ++row) {
        const QStringList typed {QStringLiteral("Coax %1").arg(row), "0.8", "1000", "0.1"};
        for (int col = 0; col < typed.size(); ++col)
            editortests::typeIntoCell(active()->grid(), row, col + 1, typed[col]);
    }
    {
        const testsupport::StalledWindows slowPaint(frame->progress(), QStringLiteral("Sending cable"));
        chooseUpload("cmdReplace");
        triggerMenu("mnuToolsUpload");
    }
    ASSERT_FALSE(user.messages().isEmpty());
    EXPECT_EQ(user.messages().last().text, "Cable upload completed!");
    {
        const testsupport::StalledWindows slowPaint(frame->progress(), QStringLiteral("Querying"));
        triggerMenu("mnuToolsQuery");
    }
    EXPECT_EQ(user.messages().last().text, "Cable query completed!");
    EXPECT_EQ(active()->sheet().cells().textMatrix(1, 1), "Coax 1");
    EXPECT_EQ(active()->sheet().cells().textMatrix(2, 1), "Coax 2");
    const QString transcript = path(QStringLiteral("transcript.txt"));
    EXPECT_EQ(testsupport::cutRecords(transcript), QString());
    EXPECT_LT(testsupport::longestPauseInACommand(transcript), 100);
}

} // namespace
