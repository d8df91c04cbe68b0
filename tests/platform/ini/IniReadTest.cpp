/*
 * Checks how ini text is parsed and looked up, mostly against one in-memory list that mixes
 * ordinary entries with awkward ones. Each parameterised case parses those bytes afresh and asks
 * for one section and key. The other tests cover key listing, cut and whole reads of a number, the
 * names of bracketed lines, unchanged output and the fallback for unreadable files. Only that last
 * group goes to the disk, in a temporary directory.
 */
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

namespace {

// A cable list as users keep them: comments, blank lines, mixed case, duplicates, junk.
const QByteArray CableList = "orphan=before any section\r\n"
                             "; cable list\r\n"
                             "[File Information]\r\n"
                             "FileType=COAX\r\n"
                             "\r\n"
                             "  [ RG-58 ]  \r\n"
                             "PropagationVelocity= 0.66\r\n"
                             "\tInsertion Loss = 0.5 \r\n"
                             "propagationvelocity=0.99\r\n"
                             "Empty=\r\n"
                             "[rg-58]\r\n"
                             "Description=second section of the same name\r\n"
                             "[Odd]\r\n"
                             "; commented=out\r\n"
                             "NoEquals\r\n"
                             "=no key\r\n"
                             "a=b=c\r\n"
                             "Name=Caf\xE9 \x80\x31\r\n"
                             "[]\r\n"
                             "Key=in an unnamed section\r\n"
                             "[Last]\n"
                             "Truncated=Va";

struct ReadCase
{
    const char* section;
    const char* key;
    // No value means that the key is not found. That differs from an empty string, which is a key
    // found with nothing after its equals sign, such as Empty in RG-58.
    std::optional<const char*> expected; // UTF-8
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the case in its messages.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.section << " " << c.key;
}

class IniRead : public testing::TestWithParam<ReadCase>
{
};

TEST_P(IniRead, FindsValueByProfileRules)
{
    const ReadCase c = GetParam();
    // Section and key match regardless of case and of blanks around them, and the first match
    // wins: PropagationVelocity gives 0.66, not the 0.99 of the later line.
    const std::optional<QString> value = ini::IniFile::fromBytes(CableList).value(
        QString::fromLatin1(c.section), QString::fromLatin1(c.key));
    if (c.expected)
        EXPECT_EQ(value, QString::fromUtf8(*c.expected));
    else
        EXPECT_EQ(value, std::nullopt);
}

// Only the first section of a name is searched, so Description in the second [rg-58] is not found.
// A line splits at its first equals sign: a=b=c gives "b=c". The bytes E9 and 80 are read as
// Windows-1252, é and €. The "1" after them is a literal of its own, because a hex escape would
// otherwise swallow the digit. An empty section name finds [], not the lines before any section.
INSTANTIATE_TEST_SUITE_P(CableList, IniRead,
    testing::Values(ReadCase {"File Information", "FileType", "COAX"},
        ReadCase {"file information", "FILETYPE", "COAX"}, ReadCase {"RG-58", "PropagationVelocity", "0.66"},
        ReadCase {" rg-58 ", " insertion loss ", "0.5"}, ReadCase {"RG-58", "Empty", ""},
        ReadCase {"RG-58", "Description", std::nullopt}, ReadCase {"Odd", "; commented", std::nullopt},
        ReadCase {"Odd", "NoEquals", std::nullopt}, ReadCase {"Odd", "", std::nullopt},
        ReadCase {"Odd", "a", "b=c"},
        ReadCase {"Odd", "name",
            "Caf\xC3\xA9 \xE2\x82\xAC"
            "1"},
        ReadCase {"", "Key", "in an unnamed section"}, ReadCase {"", "orphan", std::nullopt},
        ReadCase {"Last", "Truncated", "Va"}, ReadCase {"Missing", "FileType", std::nullopt}));

TEST(IniRead, ListsKeysOfFirstSectionOnce)
{
    const ini::IniFile file = ini::IniFile::fromBytes(CableList);
    // The repeated key is listed once, in its first spelling. In Odd, the comment, the line
    // without an equals sign and the line without a key give no entry.
    EXPECT_EQ(file.keys(u"RG-58"), QStringList({"PropagationVelocity", "Insertion Loss", "Empty"}));
    EXPECT_EQ(file.keys(u"Odd"), QStringList({"a", "Name"}));
    EXPECT_TRUE(file.keys(u"Missing").isEmpty());
}

TEST(IniRead, KeptReadCutsTheValueAndMissingKeysReadEmpty)
{
    const ini::IniFile file
        = ini::IniFile::fromBytes("[c]\r\nPropagationVelocity= 0.66000000000000012345\r\n");
    // The limit counts characters after the blanks are trimmed: "0." and twelve digits make 14.
    EXPECT_EQ(file.valueKept(u"C", u"propagationvelocity", 14), "0.660000000000");
    EXPECT_EQ(file.valueKept(u"c", u"InsertionLoss", 14), "");
    EXPECT_EQ(file.valueKept(u"other", u"PropagationVelocity", 254), "");
}

TEST(IniRead, NumberReadTakesTheValueWholeAndMissingKeysReadEmpty)
{
    // These 308 characters amount to 0.66, but only with the exponent at the very end. A read cut
    // at 254 characters would see nothing but zeros.
    const QByteArray longNumber = '.' + QByteArray(300, '0') + "66E+300";
    const QByteArray list
        = "[c]\r\nPropagationVelocity= 0.66000000000000012345\r\nInsertionLoss=" + longNumber;
    const ini::IniFile file = ini::IniFile::fromBytes(list);
    EXPECT_EQ(file.numberValue(u"C", u"propagationvelocity"), "0.66000000000000012345");
    EXPECT_EQ(file.numberValue(u"c", u"InsertionLoss"), QString::fromLatin1(longNumber));
    EXPECT_EQ(file.numberValue(u"c", u"Missing"), "");
    EXPECT_EQ(file.numberValue(u"other", u"PropagationVelocity"), "");
}

TEST(IniRead, ListEntriesRunFromTheFirstBracketToTheLastAndSkipTheExactHeader)
{
    const QByteArray list = "[File Information]\r\nFileType=COAX\r\n  [ RG-58 ]  \r\n"
                            "[file information]\r\n[a]b=c]\r\n[]\r\nx=[y]\r\n [File Information] \n";
    // The name keeps its inner blanks and runs to the last bracket, so [a]b=c] gives "a]b=c". A
    // line must begin with the bracket, apart from blanks, which rules out x=[y]. The header is
    // skipped only in its exact case, so "file information" stays in the list.
    EXPECT_EQ(ini::listEntryNames(list), QStringList({" RG-58 ", "file information", "a]b=c", ""}));
}

TEST(IniRead, KeepsEveryByteOfWhatItRead)
{
    const QByteArray mixed = CableList + "\n\r\r\n\x00\xFF junk [\r\n";
    // Parsing must keep duplicates, junk lines and each line's own ending, or saving would alter
    // lines that nobody edited.
    EXPECT_EQ(ini::IniFile::fromBytes(mixed).toBytes(), mixed);
}

TEST(IniRead, MissingOrUnreadableFileGivesDefault)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.lst");
    EXPECT_EQ(ini::readString(missing, u"File Information", u"FileType", "none"), "none");
    // A directory exists but cannot be read as a file, and gives the default just as a missing
    // path does.
    EXPECT_EQ(ini::readString(dir.path(), u"File Information", u"FileType", "none"), "none");
    EXPECT_TRUE(ini::IniFile::load(missing).keys(u"File Information").isEmpty());
    // Reading must not create the file.
    EXPECT_FALSE(QFile::exists(missing));

    const QString list = dir.filePath("cables.lst");
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(CableList);
    // Closing flushes the buffered bytes before the file is opened again by its path.
    file.close();
    EXPECT_EQ(ini::readString(list, u"rg-58", u"propagationvelocity", "none"), "0.66");
    EXPECT_EQ(ini::readString(list, u"rg-58", u"Frequency", "none"), "none");
}

} // namespace
