#include "DatFixtures.h"
#include "DatTestSupport.h"
#include "DatWriter.h"
#include "NulToSpace.h"
#include "Scramble.h"
#include "ScrambleTable.h"
#include "TraceStore.h"
#include "UiService.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A save file whose writes fail part way, as on a full disk.
class FailingSaveFile : public QSaveFile
{
public:
    FailingSaveFile(const QString& path, bool reportError)
        : QSaveFile(path)
        , reportError_(reportError)
    {
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 written = QSaveFile::writeData(data, length / 2);
        return reportError_ ? -1 : written;
    }

private:
    bool reportError_;
};

class DatFileWrite : public testing::Test
{
protected:
    void SetUp() override
    {
        datfixtures::clearStore();
        datfixtures::roundTripStores().front().fill();
    }
    void TearDown() override
    {
        File_IO::setSaveFileFactory({});
        datfixtures::clearStore();
    }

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
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(DatFileWrite, FailedWriteKeepsTheOldFileWhole)
{
    const QString path = dir_.filePath(QStringLiteral("trace.dat"));
    ASSERT_EQ(File_IO::Write_Dat_File(path), 1);
    const QByteArray before = dattest::fileBytes(path);
    Public_Trace_Header[0].MainTitle = QStringLiteral("Changed");

    for (const bool reportError : {true, false}) {
        SCOPED_TRACE(reportError);
        File_IO::setSaveFileFactory([reportError](const QString& target) {
            return std::make_unique<FailingSaveFile>(target, reportError);
        });
        const qsizetype shown = ui_.messages().size();
        EXPECT_EQ(File_IO::Write_Dat_File(path), 0);
        ASSERT_EQ(ui_.messages().size(), shown + 1);
        EXPECT_EQ(ui_.messages().last().text, QStringLiteral("Error saving file: ") + path);
        EXPECT_EQ(dattest::fileBytes(path), before);
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList {QStringLiteral("trace.dat")});
    }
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
    EXPECT_NE(dattest::fileBytes(first), dattest::fileBytes(second));
    EXPECT_EQ(dattest::fileBytes(second), dattest::fileBytes(third));
    EXPECT_TRUE(dattest::fileText(second).startsWith(QStringLiteral("\"GRAPH 4.1\"\r\n1\r\n1,1\r\n")));
}

TEST(DatFileWriteScramble, KeepsFourteenBytesAndChangesEveryLaterOne)
{
    const QByteArray plain = QByteArrayLiteral("\"GRAPH 4.1\"\r\n1\r\n1,1\r\n\"Title\"");
    const QByteArray scrambled = File_IO::Scramble_Dat_Text(plain);
    ASSERT_EQ(scrambled.size(), plain.size());
    EXPECT_EQ(scrambled.left(14), plain.left(14));
    for (qsizetype i = 14; i < plain.size(); ++i) {
        const auto change = static_cast<unsigned char>(scrambled[i] ^ plain[i]);
        EXPECT_EQ(change, ScrambleTable[static_cast<std::size_t>((i - 14) % 7)]) << i;
        EXPECT_NE(change, 0) << i;
    }
    EXPECT_EQ(File_IO::Scramble_Dat_Text(scrambled), plain);
    EXPECT_EQ(File_IO::Scramble_Dat_Text(plain.left(14)), plain.left(14));
}

TEST(DatFileWriteScramble, DatabaseVariantKeepsFourteenCharactersAndUndoesItself)
{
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
    EXPECT_EQ(File_IO::Unscramble_Old_Db_Points(QStringLiteral("ten chars!")), QStringLiteral("ten chars!"));
    EXPECT_EQ(File_IO::Unscramble_Old_Db_Points(text + QChar(0x0100)), QStringLiteral("Error"));
}

TEST(DatFileWriteNulToSpace, ReplacesCharacterZeroUpToTheLongestHandled)
{
    EXPECT_EQ(File_IO::Nul_To_Space_Bytes(QByteArray("a\0b\0", 4)), QByteArray("a b "));
    EXPECT_EQ(File_IO::Nul_To_Space(QStringLiteral("VK") + QChar(0) + QChar(0)), QStringLiteral("VK  "));
    const QByteArray tooLong = QByteArray(32768, '\0');
    EXPECT_EQ(File_IO::Nul_To_Space_Bytes(tooLong), tooLong);
}

} // namespace
