/*
 * Tests a checksum library through its two entrances: TovrinChecksumStdCall, which fills in a
 * file, and TovrinChecksum::fillChecksum, which does the same to bytes in memory. The fixture
 * writes a short trace text to a temporary folder, has the ten characters after CHECKSUM= replaced
 * and compares the bytes read back. A result of 1 means the value was written, 0 that the file was
 * left as it was. The last test swaps the folder for a full disk.
 */
#include "FullDisk.h"
#include "TestSupport.h"
#include "TovrinChecksum.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ChecksumLibrary : public testing::Test
{
protected:
    QString write(const QByteArray& content)
    {
        const QString path = dir_.filePath(QStringLiteral("trace.txt"));
        // Each call reuses the one path, and Truncate keeps the tail of a longer earlier text from
        // staying behind.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    qint32 fill(const QString& path, const QByteArray& key = "ABCDEFGHI")
    {
        return TovrinChecksumStdCall(QFile::encodeName(path), key);
    }

    QTemporaryDir dir_;
};

// Starts with a line break, so that it ends the CHECKSUM line it is appended to.
const QByteArray Body = "\r\nTrace length:\t120\r\nMode:\tPower Monitor Mode\r\n";

TEST_F(ChecksumLibrary, CrcCoreIsTheIeeeCheckValue)
{
    // The published CRC-32 check value for these nine digits.
    EXPECT_EQ(TovrinChecksum::crc32("123456789"), 0xCBF43926u);
    // The second argument is the CRC so far, so a text can be summed in pieces.
    EXPECT_EQ(TovrinChecksum::crc32("56789", TovrinChecksum::crc32("1234")), 0xCBF43926u);
}

TEST_F(ChecksumLibrary, WritesTenDigitsThatDoNotDependOnTheReplacedCharacters)
{
    const QString path = write("CHECKSUM=0000000000" + Body);
    ASSERT_EQ(fill(path), 1);
    const QByteArray filled = read(path);
    // "CHECKSUM=" takes bytes 0 to 8, the value bytes 9 to 18, and the rest starts at 19.
    const QByteArray value = filled.mid(9, 10);
    for (char c : value)
        EXPECT_TRUE(c >= '0' && c <= '9') << filled.constData();
    EXPECT_EQ(filled.left(9) + "0000000000" + filled.mid(19), "CHECKSUM=0000000000" + Body)
        << "only the ten value bytes change";

    // Other characters in the value's place must give the same digits, so those ten bytes cannot
    // count with their own content.
    write("CHECKSUM=xyz!?ABCDE" + Body);
    ASSERT_EQ(fill(path), 1);
    EXPECT_EQ(read(path).mid(9, 10), value);
}

TEST_F(ChecksumLibrary, KeyLetterCaseIsIgnoredButTheKeyCounts)
{
    const QString path = write("CHECKSUM=0000000000" + Body);
    ASSERT_EQ(fill(path, "abcdefghi"), 1);
    const QByteArray lower = read(path);
    // Runs on the file already filled, which works because the old digits do not affect the new
    // ones.
    ASSERT_EQ(fill(path, "ABCDEFGHI"), 1);
    EXPECT_EQ(read(path), lower);
    ASSERT_EQ(fill(path, "OTHERKEY9"), 1);
    EXPECT_NE(read(path), lower);
}

TEST_F(ChecksumLibrary, OnlyTheFirstChecksumLineIsFilled)
{
    const QString path = write("CHECKSUM=0000000000" + Body + "CHECKSUM=0000000000\r\n");
    ASSERT_EQ(fill(path), 1);
    EXPECT_TRUE(read(path).endsWith("CHECKSUM=0000000000\r\n"));
}

TEST_F(ChecksumLibrary, FileWithoutRoomForTheValueIsLeftAlone)
{
    // In turn: no checksum line, nothing after the equals sign, nine characters where ten are
    // needed, and the name in small letters.
    for (const QByteArray& content : {Body, QByteArray("Mode:\tGSM\r\nCHECKSUM="),
             QByteArray("CHECKSUM=123456789"), QByteArray("checksum=0000000000" + Body)}) {
        const QString path = write(content);
        EXPECT_EQ(fill(path), 0) << content.constData();
        EXPECT_EQ(read(path), content);
    }
    EXPECT_EQ(fill(dir_.filePath(QStringLiteral("missing.txt"))), 0);
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("missing.txt"))));
}

TEST_F(ChecksumLibrary, TextInMemoryGetsTheValueTheFileGets)
{
    const QString path = write("CHECKSUM=0000000000" + Body);
    ASSERT_EQ(fill(path), 1);
    QByteArray content = "CHECKSUM=0000000000" + Body;
    ASSERT_TRUE(TovrinChecksum::fillChecksum(content, "ABCDEFGHI"));
    EXPECT_EQ(content, read(path));
    // Three characters are too few, and the bytes must come back unchanged.
    QByteArray shortValue = "CHECKSUM=123";
    EXPECT_FALSE(TovrinChecksum::fillChecksum(shortValue, "ABCDEFGHI"));
    EXPECT_EQ(shortValue, "CHECKSUM=123");
}

TEST(SafeSaveFullDisk, ChecksumLibraryKeepsTheFileAsItWas)
{
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    const QString path = disk.filePath(QStringLiteral("trace.PMON"));
    const QByteArray content = "CHECKSUM=0000000000" + Body;
    ASSERT_TRUE(testsupport::writeFileBytes(path, content));
    // The disk is filled only after the file is stored, so it is the library's own write that
    // finds no room.
    ASSERT_TRUE(disk.fill());
    EXPECT_EQ(TovrinChecksumStdCall(QFile::encodeName(path), "ABCDEFGHI"), 0);
    EXPECT_EQ(testsupport::fileBytes(path), content);
    // No temporary file may stay behind either.
    EXPECT_EQ(disk.files(), QStringList {QStringLiteral("trace.PMON")});
}

} // namespace
