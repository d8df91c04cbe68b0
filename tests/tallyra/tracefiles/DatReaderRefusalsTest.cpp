/*
 * Damages one record of a valid three-trace file at a time and checks the result code and the
 * message the reader gives. The records come from the writer, a case edits them, and the joined
 * text goes to a temporary file for Read_Dat_File. Scripted message boxes and a recording launcher
 * stand in for the user and the browser, so questions and opened pages can be checked. The codes
 * seen here are 1 for a read file, 2 for a legacy one, 0 for an empty one and 4 for a refusal.
 * Separate tests check that a refusal leaves the format version alone.
 */
#include "DatFixtures.h"
#include "DatReader.h"
#include "DatTestSupport.h"
#include "Launcher.h"
#include "MakerAddresses.h"
#include "MessageBox.h"
#include "TraceStore.h"
#include "UiService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString NewerVersionQuestion = QStringLiteral(
    "You are currently running an older version of the Tallyra.  Please download the latest version to open "
    "this file by clicking Yes.");

// Index of trace 0's N8 (the point count) and N7 (domain and mode) among the file's records.
constexpr int PointCountRecord = 9;
// Counted from 0: the first line and the trace count take records 0 and 1, then come five title
// records and the model record, so N7 is 2 + 5 + 1 = 8 and N8 follows at 9.
constexpr int ModeRecord = 8;

struct RefusalCase
{
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*edit)(QStringList& records);
    qint16 result;
    bool invalidMessage;
};

// GoogleTest finds this through the namespace of the type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

// Cases come in near pairs that mark a limit. Dropping only the end record still reads, while
// dropping one more record cuts into the points and is refused. The value 40000 is a valid number
// but exceeds the 32767 of a 16-bit field. The legacy cases return 2 without a message.
const RefusalCase RefusalCases[] = {
    {"LowerCaseGraphReads", [](QStringList& r) { r[0] = QStringLiteral("\"graph 4.1\""); }, 1, false},
    {"FirstLineWithoutTheWord", [](QStringList& r) { r[0] = QStringLiteral("\"TRACE 4.1\""); }, 4, true},
    {"FirstLineOfTwoCharacters", [](QStringList& r) { r[0] = QStringLiteral("\"G\""); }, 4, true},
    {"UnquotedFirstLine", [](QStringList& r) { r[0] = QStringLiteral("GRAPH 4.1"); }, 4, true},
    {"GraphWithoutVersionIsLegacy", [](QStringList& r) { r[0] = QStringLiteral("\"GRAPH\""); }, 2, false},
    {"Version199IsLegacy", [](QStringList& r) { r[0] = QStringLiteral("\"GRAPH 1.99\""); }, 2, false},
    {"CountElevenReadsOneTrace", [](QStringList& r) { r[1] = QStringLiteral("11"); }, 1, false},
    {"Points551", [](QStringList& r) { r[PointCountRecord] = QStringLiteral("1,551"); }, 4, true},
    {"PointsNegative", [](QStringList& r) { r[PointCountRecord] = QStringLiteral("1,-1"); }, 4, true},
    {"IntegerBeyond16Bits", [](QStringList& r) { r[ModeRecord] = QStringLiteral("0,40000"); }, 4, true},
    {"TextCutInsideThePoints", [](QStringList& r) { r = r.mid(0, r.size() - 2); }, 4, true},
    {"EndRecordMissing", [](QStringList& r) { r.removeLast(); }, 1, false},
    {"RssiTraceAsTraceOne",
        [](QStringList& r) {
            // The list search matches whole records, and a trace opens with "1,1", so the second
            // match is the start of trace 1. Its mode record lies 6 further on, just as record 8
            // does from record 2.
            const qsizetype secondTrace
                = r.indexOf(QStringLiteral("1,1"), r.indexOf(QStringLiteral("1,1")) + 1);
            r[secondTrace + 6] = QStringLiteral("0,59");
        },
        4, true},
};

class DatReaderRefusals : public testing::TestWithParam<RefusalCase>
{
protected:
    void SetUp() override
    {
        launcher::setLauncher(&launcher_);
        datfixtures::clearStore();
        path_ = dir_.filePath(QStringLiteral("edited.dat"));
    }
    void TearDown() override
    {
        // launcher_ is destroyed soon after this, so the global pointer set in SetUp must be
        // dropped first.
        launcher::setLauncher(nullptr);
        datfixtures::clearStore();
    }

    // The unscrambled records of the three-trace fixture as the writer makes them.
    static QStringList fixtureRecords()
    {
        for (const datfixtures::FixtureStore& store : datfixtures::roundTripStores()) {
            if (QLatin1String(store.name) == QLatin1String("ThreeTraces"))
                store.fill();
        }
        const QStringList records = dattest::records(dattest::builtText());
        // Cleared once the text is built, so what a test later finds in the store cannot be left
        // over from the fixture.
        datfixtures::clearStore();
        return records;
    }

    ui::ScriptedUi ui_;
    launcher::RecordingLauncher launcher_;
    QTemporaryDir dir_;
    QString path_;
};

TEST_P(DatReaderRefusals, GivesTheResultAndMessage)
{
    QStringList records = fixtureRecords();
    GetParam().edit(records);
    dattest::writeDatFile(path_, dattest::joinRecords(records));

    EXPECT_EQ(File_IO::Read_Dat_File(path_), GetParam().result);
    if (GetParam().invalidMessage) {
        // ASSERT stops the test here when there is no message, as front() on an empty list is
        // undefined.
        ASSERT_EQ(ui_.messages().size(), 1);
        EXPECT_EQ(ui_.messages().front().text, path_ + QStringLiteral(" : File Format is not valid."));
        EXPECT_EQ(ui_.messages().front().buttons, ui::vbOKOnly);
    } else {
        EXPECT_TRUE(ui_.messages().isEmpty());
    }
}

// The case names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Texts, DatReaderRefusals, testing::ValuesIn(RefusalCases),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(DatReaderRefusals, NewerVersionAsksAndLeavesStoreAndVersion)
{
    // Both answers share one fixture, whose message and launch records keep growing. Each pass
    // therefore notes the sizes first and looks only at what was added. GetParam has no value in a
    // TEST_F.
    for (const int answer : {ui::vbYes, ui::vbNo}) {
        SCOPED_TRACE(answer);
        QStringList records = fixtureRecords();
        records[0] = QStringLiteral("\"GRAPH 7\"");
        dattest::writeDatFile(path_, dattest::joinRecords(records));
        // These marks have to be set after fixtureRecords, which clears the store. If the reader
        // touched the store or version before refusing, they would be gone.
        Public_Trace_Header[0].MainTitle = QStringLiteral("Before");
        File_IO::File_Format_Version = 3.5f;
        const qsizetype shown = ui_.messages().size();
        const qsizetype opened = launcher_.openedUrls().size();
        // Queued before the read, because the question is asked while Read_Dat_File runs.
        ui_.queueAnswer(answer);

        EXPECT_EQ(File_IO::Read_Dat_File(path_), 4);

        ASSERT_EQ(ui_.messages().size(), shown + 2);
        const ui::ShownMessage& question = ui_.messages().at(shown);
        EXPECT_EQ(question.text, NewerVersionQuestion);
        EXPECT_EQ(question.buttons, ui::vbYesNo);
        EXPECT_EQ(question.icon, ui::vbQuestion);
        EXPECT_TRUE(question.foreground);
        EXPECT_EQ(ui_.messages().at(shown + 1).text, path_ + QStringLiteral(" : File Format is not valid."));
        // Only Yes opens the download page; either way the file is still refused, with the second
        // message.
        const QStringList expectedUrls
            = answer == ui::vbYes ? QStringList {QString::fromLatin1(maker::DownloadPage)} : QStringList {};
        EXPECT_EQ(launcher_.openedUrls().mid(opened), expectedUrls);
        EXPECT_EQ(Public_Trace_Header[0].MainTitle, QStringLiteral("Before"));
        EXPECT_EQ(File_IO::File_Format_Version, 3.5f);
    }
}

TEST_F(DatReaderRefusals, EmptyFileGivesZeroAndMissingFileFourWithoutMessage)
{
    QFile empty(path_);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(File_IO::Read_Dat_File(path_), 0);
    EXPECT_EQ(File_IO::Read_Dat_File(dir_.filePath(QStringLiteral("missing.dat"))), 4);
    EXPECT_TRUE(ui_.messages().isEmpty());
}

TEST_F(DatReaderRefusals, FailedReadLeavesTheFormatVersion)
{
    QStringList records = fixtureRecords();
    // The fault sits in record 9, well after the version line, so the reader has already seen a
    // version when it gives up.
    records[PointCountRecord] = QStringLiteral("1,551");
    dattest::writeDatFile(path_, dattest::joinRecords(records));
    File_IO::File_Format_Version = 3.5f;
    EXPECT_EQ(File_IO::Read_Dat_File(path_), 4);
    EXPECT_EQ(File_IO::File_Format_Version, 3.5f);
}

} // namespace
