/*
 * Checks the byte and text conversions, ini reading, file lookup, file information and waiting of
 * APIDeclares. Conversions to text and file lookups run from tables of cases, the rest as single
 * tests. Files are made in temporary folders that vanish with the test, and waiting runs on a
 * virtual clock, so no real time has to pass.
 */
#include "APIDeclares.h"

#include "Clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

struct UnicodeCase
{
    QByteArray bytes;
    QString text;
};

// GoogleTest finds this by the argument's type when it prints a case. Hex shows the NUL and high
// bytes that plain text would hide.
void PrintTo(const UnicodeCase& c, std::ostream* os)
{
    *os << "bytes [" << c.bytes.toHex(' ').toStdString() << ']';
}

class APIDeclaresToUnicode : public testing::TestWithParam<UnicodeCase>
{
};

TEST_P(APIDeclaresToUnicode, ConvertsEachByteAndTrimsSpacesOnly)
{
    EXPECT_EQ(APIDeclares::To_Unicode(GetParam().bytes), GetParam().text);
}

// The explicit lengths keep NULs that a plain literal would end at. In the third case the spaces
// stay because the ends are NULs, and "\t A\r " loses only its last space. Bytes 0x80 and 0xe9
// become the euro sign and e acute, as in Windows-1252.
INSTANTIATE_TEST_SUITE_P(Bytes, APIDeclaresToUnicode,
    testing::Values(UnicodeCase {" ABC ", "ABC"},
        UnicodeCase {QByteArray("AB\0\0", 4), QStringView(u"AB\0\0", 4).toString()},
        UnicodeCase {QByteArray("\0 A \0", 5), QStringView(u"\0 A \0", 5).toString()},
        UnicodeCase {"\t A\r ", "\t A\r"}, UnicodeCase {"   ", ""}, UnicodeCase {"", ""},
        UnicodeCase {"\x80\xe9", QStringView(u"\u20ac\u00e9").toString()}));

TEST(APIDeclaresToAnsi, WritesOneByteEachWithoutTrimming)
{
    EXPECT_EQ(APIDeclares::To_Ansi(u" \u20ac\u00e9 "), QByteArray(" \x80\xe9 "));
    EXPECT_EQ(APIDeclares::To_Ansi(QStringView(u"A\0", 2)), QByteArray("A\0", 2));
    // The Greek letter has no byte in the code page, so a question mark takes its place.
    EXPECT_EQ(APIDeclares::To_Ansi(u"\u03a9"), QByteArray("?"));
}

class APIDeclaresReadIniString : public testing::Test
{
protected:
    void SetUp() override
    {
        // The QFile closes and flushes at the end of SetUp, so the tests read a complete file.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[File Information]\r\nName=RG58\r\nOne=7\r\nLong=" + longValue().toLatin1() + "\r\n");
    }

    QString path() const { return folder.filePath("cables1000Mhz.lst"); }

    static QString longValue()
    {
        QString value;
        for (int i = 0; i < 200; ++i)
            value += QChar(u'A' + i % 26);
        return value;
    }

    QTemporaryDir folder;
};

TEST_F(APIDeclaresReadIniString, ReadsValuesOfAtMost126Characters)
{
    EXPECT_EQ(APIDeclares::Read_Ini_String("File Information", "Name", path()), "RG58");
    EXPECT_EQ(APIDeclares::Read_Ini_String("File Information", "One", path()), "7");
    // The stored value has 200 letters; the first 126 come back and the rest is dropped without an
    // error.
    EXPECT_EQ(APIDeclares::Read_Ini_String("File Information", "Long", path()), longValue().left(126));
}

// An absent file, section and key are tried in turn. All three give the same empty string, so a
// caller cannot tell them apart by the result.
TEST_F(APIDeclaresReadIniString, MissingFileSectionOrKeyGivesEmpty)
{
    EXPECT_EQ(APIDeclares::Read_Ini_String("File Information", "Name", folder.filePath("none.lst")), "");
    EXPECT_EQ(APIDeclares::Read_Ini_String("Cable 1", "Name", path()), "");
    EXPECT_EQ(APIDeclares::Read_Ini_String("File Information", "Loss", path()), "");
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The result is -1 for found and 0 for not found.
struct ExistsCase
{
    const char* name;
    QString relativePath;
    qint16 result;
};

void PrintTo(const ExistsCase& c, std::ostream* os)
{
    *os << c.name;
}

class APIDeclaresFileExists : public testing::TestWithParam<ExistsCase>
{
protected:
    void SetUp() override
    {
        for (const char* name : {"cables1000Mhz.lst", "wvguides.lst", "a[1].ant"}) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // A folder with a file-like name: both "lists.dat" and "*.dat" meet only this folder, and
        // both must give 0.
        ASSERT_TRUE(QDir(folder.path()).mkdir("lists.dat"));
    }

    QTemporaryDir folder;
};

TEST_P(APIDeclaresFileExists, FindsFilesByNameOrWildcard)
{
    EXPECT_EQ(APIDeclares::File_Exists(folder.filePath(GetParam().relativePath)), GetParam().result);
}

// "cables?000Mhz.lst" finds cables1000Mhz.lst with the 1 in place of the question mark, but in
// "cables?Mhz.lst" it would have to stand for the four characters 1000. If brackets were a
// character class, "[abc]*.lst" would match that same file by its c.
INSTANTIATE_TEST_SUITE_P(Paths, APIDeclaresFileExists,
    testing::Values(ExistsCase {"Exact", "wvguides.lst", -1}, ExistsCase {"Missing", "cables2000Mhz.lst", 0},
        ExistsCase {"StarMatches", "cables*.lst", -1},
        ExistsCase {"QuestionMatches", "cables?000Mhz.lst", -1},
        ExistsCase {"QuestionIsOneCharacter", "cables?Mhz.lst", 0}, ExistsCase {"NoMatch", "*.dat", 0},
        ExistsCase {"FolderIsNoFile", "lists.dat", 0}, ExistsCase {"BracketsAreLiteral", "a[1]*", -1},
        ExistsCase {"BracketsAreNoClass", "[abc]*.lst", 0},
        ExistsCase {"WildcardInMissingFolder", "no/*.lst", 0}),
    [](const testing::TestParamInfo<ExistsCase>& info) { return info.param.name; });

TEST(APIDeclaresFileExistsEmpty, EmptyPathIsNoFile)
{
    EXPECT_EQ(APIDeclares::File_Exists(""), 0);
}

TEST(APIDeclaresGetFileInfo, GivesTheSizeAndLocalTimesOfAFile)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("table.sig"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(5000, 'x'));
    // Closing flushes the 5000 bytes and ends the writing before the time is set, so no later
    // write can move the time. The file is opened again because setFileTime needs an open file.
    file.close();
    const QDateTime written(QDate(2026, 3, 14), QTime(12, 0, 0), QTimeZone::utc());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();

    QDateTime created;
    QDateTime accessed;
    QDateTime modified;
    EXPECT_EQ(APIDeclares::Get_File_Info(file.fileName(), created, accessed, modified), 5000);
    // QDateTime compares moments, so a local time equals the UTC one it was set from; that the
    // result is local needs the check of its own below.
    EXPECT_EQ(modified, written);
    EXPECT_EQ(modified.timeSpec(), Qt::LocalTime);
    EXPECT_TRUE(accessed.isValid());

    const QDateTime kept(QDate(2000, 1, 1), QTime(1, 2, 3));
    QDateTime untouched = kept;
    // One variable stands in for all three results, so a write to any of them on failure would
    // show.
    EXPECT_EQ(APIDeclares::Get_File_Info(dir.filePath("missing.sig"), untouched, untouched, untouched), -1);
    EXPECT_EQ(untouched, kept);
}

TEST(APIDeclaresWait, WaitsAndCountsOnTheCurrentClock)
{
    timing::VirtualClock virtualClock;
    // Declared after the virtual clock, so it is destroyed first and the clock outlives its use.
    timing::ScopedClock scoped(virtualClock);
    virtualClock.setNowMs(1000);
    APIDeclares::Wait_ms(0);
    EXPECT_EQ(APIDeclares::GetTickCount(), 1000);
    // The wait moves the virtual clock itself: 1000 + 75000 = 76000. The wait of 0 before it left
    // the clock at 1000.
    APIDeclares::Wait_ms(75000);
    EXPECT_EQ(APIDeclares::GetTickCount(), 76000);
}

} // namespace
