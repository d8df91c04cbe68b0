/*
 * Checks the writing of trace files and the text transformations around it. Fixture stores fill
 * the public trace store, Write_Dat_File turns that into a file, and the tests look at the return
 * value, the messages and the bytes on disk. A failed save must report itself once and leave the
 * folder as it was. The scrambling and character replacement functions are checked separately on
 * short texts, mostly by undoing them again.
 */
#include "DatFixtures.h"
#include "DatTestSupport.h"
#include "DatWriter.h"
#include "FullDisk.h"
#include "NulToSpace.h"
#include "Scramble.h"
#include "ScrambleTable.h"
#include "TestSupport.h"
#include "TraceStore.h"
#include "UiService.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace {

class DatFileWrite : public testing::Test
{
protected:
    void SetUp() override
    {
        // The store is global, so it is emptied before being filled and again after the test.
        datfixtures::clearStore();
        datfixtures::roundTripStores().front().fill();
    }
    void TearDown() override { datfixtures::clearStore(); }

    ui::ScriptedUi ui_;
    QTemporaryDir dir_;
};

TEST_F(DatFileWrite, MissingFolderGivesMessageAndNoFile)
{
    const QString path = dir_.filePath(QStringLiteral("missing/trace.dat"));
    EXPECT_EQ(File_IO::Write_Dat_File(path), 0);
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages().front().text, QStringLiteral("Error saving file: ") + path);
    EXPECT_FALSE(QFile::exists(path));
    // Neither the missing folder nor a leftover partial file may appear.
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Every store of the round trips, below and above the save file's 16 KiB buffer.
class SafeSaveFullDisk : public testing::TestWithParam<datfixtures::FixtureStore>
{
protected:
    void SetUp() override
    {
        datfixtures::clearStore();
        GetParam().fill();
    }
    void TearDown() override { datfixtures::clearStore(); }

    ui::ScriptedUi ui_;
};

TEST_P(SafeSaveFullDisk, DatFileKeepsTheEarlierFileAndSaysSo)
{
    testsupport::FullDisk disk;
    // Stops with the reason if the small disk could not be set up.
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    const QString path = disk.filePath(QStringLiteral("trace.dat"));
    const QByteArray earlier(643, 'e');
    ASSERT_TRUE(testsupport::writeFileBytes(path, earlier));
    // Filled only after the earlier file is written, so that file is complete and the save is what
    // runs out of space.
    ASSERT_TRUE(disk.fill());

    EXPECT_EQ(File_IO::Write_Dat_File(path), 0);
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages().front().text, QStringLiteral("Error saving file: ") + path);
    EXPECT_EQ(testsupport::fileBytes(path), earlier);
    // The file list shows that the failed save left no temporary file beside the old one.
    EXPECT_EQ(disk.files(), QStringList {QStringLiteral("trace.dat")});
}

INSTANTIATE_TEST_SUITE_P(Stores, SafeSaveFullDisk, testing::ValuesIn(datfixtures::roundTripStores()),
    [](const testing::TestParamInfo<datfixtures::FixtureStore>& info) {
        return std::string(info.param.name);
    });

// Guards the choice of stores for the full-disk tests: without one on either side of the buffer
// size, a failure while writing and one at the final flush would not both be met.
TEST(SafeSaveFullDiskStores, ReachBelowAndAboveTheSaveBuffer)
{
    constexpr qsizetype SaveBuffer = 16 * 1024;
    // Starts at the largest value so that the first store replaces it.
    qsizetype smallest = std::numeric_limits<qsizetype>::max();
    qsizetype largest = 0;
    for (const datfixtures::FixtureStore& store : datfixtures::roundTripStores()) {
        datfixtures::clearStore();
        store.fill();
        QString text;
        // Success is -1 here, whereas Write_Dat_File reports it as 1.
        ASSERT_EQ(File_IO::Build_Dat_Text(text), -1) << store.name;
        smallest = std::min(smallest, text.size());
        largest = std::max(largest, text.size());
    }
    datfixtures::clearStore();
    // Both comparisons are strict, so a text of exactly 16384 characters counts for neither side.
    EXPECT_LT(smallest, SaveBuffer);
    EXPECT_GT(largest, SaveBuffer);
}

TEST_F(DatFileWrite, SameStoreTwiceGivesSameFileOnceTheBlankModelIsReplaced)
{
    Public_Trace_Header[0].Model = QString();
    const QString first = dir_.filePath(QStringLiteral("first.dat"));
    const QString second = dir_.filePath(QStringLiteral("second.dat"));
    const QString third = dir_.filePath(QStringLiteral("third.dat"));
    ASSERT_EQ(File_IO::Write_Dat_File(first), 1);
    ASSERT_EQ(File_IO::Write_Dat_File(second), 1);
    ASSERT_EQ(File_IO::Write_Dat_File(third), 1);
    // Writing with a blank model changes the store as well: the first file differs, and from the
    // second on the replaced model gives identical files.
    EXPECT_NE(dattest::fileBytes(first), dattest::fileBytes(second));
    EXPECT_EQ(dattest::fileBytes(second), dattest::fileBytes(third));
    EXPECT_TRUE(dattest::fileText(second).startsWith(QStringLiteral("\"GRAPH 4.1\"\r\n1\r\n1,1\r\n")));
}

TEST(DatFileWriteScramble, KeepsFourteenBytesAndChangesEveryLaterOne)
{
    const QByteArray plain = QByteArrayLiteral("\"GRAPH 4.1\"\r\n1\r\n1,1\r\n\"Title\"");
    const QByteArray scrambled = File_IO::Scramble_Dat_Text(plain);
    ASSERT_EQ(scrambled.size(), plain.size());
    // The kept part is the 11 characters of the quoted heading, the line break and the 1 after it.
    EXPECT_EQ(scrambled.left(14), plain.left(14));
    for (qsizetype i = 14; i < plain.size(); ++i) {
        const auto change = static_cast<unsigned char>(scrambled[i] ^ plain[i]);
        // The seven table entries repeat from byte 14 on: byte 20 uses entry 6 and byte 21 entry 0
        // again. The 28 bytes here go through the table twice.
        EXPECT_EQ(change, ScrambleTable[static_cast<std::size_t>((i - 14) % 7)]) << i;
        EXPECT_NE(change, 0) << i;
    }
    // XOR with the same entries restores the text, so one function serves both directions.
    EXPECT_EQ(File_IO::Scramble_Dat_Text(scrambled), plain);
    EXPECT_EQ(File_IO::Scramble_Dat_Text(plain.left(14)), plain.left(14));
}

TEST(DatFileWriteScramble, DatabaseVariantKeepsFourteenCharactersAndUndoesItself)
{
    // The last two letters lie outside ASCII, and the euro sign also outside Latin-1; both must
    // survive the round trip.
    const QString text = QStringLiteral("\"GRAPH 4.1\"\r\n1\r\n1,1\r\n\"Titel \u00e9\u20ac\"");
    const QString scrambled = File_IO::Scramble_Db_Points(text);
    EXPECT_EQ(scrambled.left(14), text.left(14));
    for (qsizetype i = 14; i < text.size(); ++i)
        EXPECT_NE(scrambled[i], text[i]) << i;
    EXPECT_EQ(File_IO::Scramble_Db_Points(scrambled), text);
}

TEST(DatFileWriteScramble, OldDatabaseVariant)
{
    const QString text = QStringLiteral("\"GRAPH 4.1\"\r\n1\r\n1,1");
    EXPECT_EQ(File_IO::Unscramble_Old_Db_Points(File_IO::Unscramble_Old_Db_Points(text)), text);
    // A text of ten characters comes back unchanged.
    EXPECT_EQ(File_IO::Unscramble_Old_Db_Points(QStringLiteral("ten chars!")), QStringLiteral("ten chars!"));
    // U+0100 is the first character that does not fit in one byte. The failure is reported as the
    // text itself, so a caller has to compare for it.
    EXPECT_EQ(File_IO::Unscramble_Old_Db_Points(text + QChar(0x0100)), QStringLiteral("Error"));
}

TEST(DatFileWriteNulToSpace, ReplacesCharacterZeroUpToTheLongestHandled)
{
    // The explicit length of 4 is needed because the constructor would otherwise stop at the first
    // zero.
    EXPECT_EQ(File_IO::Nul_To_Space_Bytes(QByteArray("a\0b\0", 4)), QByteArray("a b "));
    EXPECT_EQ(File_IO::Nul_To_Space(QStringLiteral("VK") + QChar(0) + QChar(0)), QStringLiteral("VK  "));
    // One more than the largest signed 16-bit number; input of this length is returned unchanged,
    // zeros included.
    const QByteArray tooLong = QByteArray(32768, '\0');
    EXPECT_EQ(File_IO::Nul_To_Space_Bytes(tooLong), tooLong);
}

} // namespace
