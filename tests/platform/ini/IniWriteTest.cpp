/*
 * Checks that changing a key or clearing a section in ini text leaves the rest of the text as it
 * was. The parameterised cases make one change in memory and compare the whole result, so a stray
 * edit anywhere fails them. The remaining tests clear sections and write real files in a temporary
 * directory, including paths where the write has to fail.
 */
#include "IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One key appears twice in different case, and so does one section, so a change to the wrong match
// shows up in the result.
const char* const WaveguideList = "; waveguides\r\n"
                                  "[File Information]\r\n"
                                  "FileType=Waveguide\r\n"
                                  "\r\n"
                                  "[WR-90]\r\n"
                                  "DtfWgCutoffFreq = 6.557\r\n"
                                  "dtfwgcutofffreq=1\r\n"
                                  "; keep me\r\n"
                                  "\r\n"
                                  "[wr-90]\r\n"
                                  "Frequency=8.2\r\n";

struct WriteCase
{
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    // The complete text expected, not just the changed line.
    const char* after;
};

// GoogleTest shows the short name instead of the multi-line texts.
void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class IniWrite : public testing::TestWithParam<WriteCase>
{
};

TEST_P(IniWrite, ChangesOneLine)
{
    const WriteCase c = GetParam();
    ini::IniFile file = ini::IniFile::fromBytes(c.before);
    // A match is replaced only after its equals sign and the blanks that follow it:
    // "DtfWgCutoffFreq = 6.557" becomes "DtfWgCutoffFreq = 7.5", whatever the case of the key
    // passed in.
    file.setValue(QString::fromLatin1(c.section), QString::fromLatin1(c.key), QString::fromLatin1(c.value));
    // GoogleTest prints a std::string as text, which keeps a mismatch readable.
    EXPECT_EQ(file.toBytes().toStdString(), std::string(c.after));
}

// A new key goes after the last key of its section, ahead of trailing comments and blank lines, or
// right under the header if there is none. A new section goes to the end. Added lines take the
// ending the text already uses, CR LF if it is empty, and a missing last ending stays missing.
// Each line break character in a value becomes a blank, so "x\r\ny" is stored as "x  y". Section
// names are treated alike and trimmed, so "x\ny\n" finds [x y]. A key of blanks counts as empty
// and changes nothing.
INSTANTIATE_TEST_SUITE_P(Lists, IniWrite,
    testing::Values(
        WriteCase {"ReplacesFirstMatchKeepingKeyAsWritten", WaveguideList, "wr-90", "DTFWGCUTOFFFREQ", "7.5",
            "; waveguides\r\n[File Information]\r\nFileType=Waveguide\r\n\r\n[WR-90]\r\n"
            "DtfWgCutoffFreq = 7.5\r\ndtfwgcutofffreq=1\r\n; keep me\r\n\r\n[wr-90]\r\nFrequency=8.2\r\n"},
        WriteCase {"AppendsKeyAfterLastKeyOfFirstSection", WaveguideList, "WR-90", "Frequency", "8.2",
            "; waveguides\r\n[File Information]\r\nFileType=Waveguide\r\n\r\n[WR-90]\r\n"
            "DtfWgCutoffFreq = 6.557\r\ndtfwgcutofffreq=1\r\nFrequency=8.2\r\n; keep me\r\n\r\n[wr-90]\r\n"
            "Frequency=8.2\r\n"},
        WriteCase {"AppendsMissingSection", WaveguideList, "WR-42", "DtfWgCutoffFreq", "14.05",
            "; waveguides\r\n[File Information]\r\nFileType=Waveguide\r\n\r\n[WR-90]\r\n"
            "DtfWgCutoffFreq = 6.557\r\ndtfwgcutofffreq=1\r\n; keep me\r\n\r\n[wr-90]\r\nFrequency=8.2\r\n"
            "[WR-42]\r\nDtfWgCutoffFreq=14.05\r\n"},
        WriteCase {
            "KeyToEmptySectionGoesUnderItsHeader", "[A]\r\n[B]\r\n", "a", "K", "1", "[A]\r\nK=1\r\n[B]\r\n"},
        WriteCase {"KeepsLineFeedEndingsAndMissingLastEnding", "[A]\nK=1", "A", "L", "2", "[A]\nK=1\nL=2"},
        WriteCase {"NewSectionAfterLastLineWithoutEnding", "[A]\rK=1", "B", "L", "2", "[A]\rK=1\r[B]\rL=2"},
        WriteCase {"EmptyFileGetsCrLfLines", "", "File Information", "FileType", "COAX",
            "[File Information]\r\nFileType=COAX\r\n"},
        WriteCase {
            "LineBreaksInValueStayOnOneLine", "[A]\r\nK=1\r\n", "A", "K", "x\r\ny", "[A]\r\nK=x  y\r\n"},
        WriteCase {"SectionWithLineBreaksIsFoundAgain", "[x y]\r\nK=1\r\n", "x\ny\n", "L", "2",
            "[x y]\r\nK=1\r\nL=2\r\n"},
        WriteCase {"EmptyKeyChangesNothing", "[A]\r\nK=1\r\n", "A", " ", "2", "[A]\r\nK=1\r\n"},
        WriteCase {"WritesWindows1252", "[A]\r\n", "A", "Name", "Caf\xE9", "[A]\r\nName=Caf\xE9\r\n"}));

TEST(IniWrite, ClearSectionRemovesKeysOnly)
{
    ini::IniFile file = ini::IniFile::fromBytes(WaveguideList);
    // Both spellings of the key go, while the header, the comment and the blank line stay. The
    // second [wr-90] keeps its Frequency.
    file.clearSection(u"wr-90");
    // Clearing a section that does not exist adds its empty header at the end.
    file.clearSection(u"New");
    EXPECT_EQ(file.toBytes().toStdString(),
        "; waveguides\r\n[File Information]\r\nFileType=Waveguide\r\n\r\n[WR-90]\r\n; keep me\r\n\r\n"
        "[wr-90]\r\nFrequency=8.2\r\n[New]\r\n");
    // The emptied first section still hides the second one of the same name.
    EXPECT_TRUE(file.keys(u"WR-90").isEmpty());
}

class IniWriteFile : public testing::Test
{
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // An unreadable file gives empty bytes, so it fails a comparison with expected text instead of
    // stopping the test.
    static QByteArray contents(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // Each test gets a fresh directory, which is removed with its files when the fixture is
    // destroyed.
    QTemporaryDir dir_;
};

TEST_F(IniWriteFile, WriteStringCreatesThenChangesInPlace)
{
    const QString list = path("wvguides.lst");
    ASSERT_TRUE(ini::writeString(list, u"File Information", u"FileType", "Waveguide"));
    ASSERT_TRUE(ini::writeString(list, u"WR-90", u"DtfWgCutoffFreq", "6.557"));
    // The names differ in case from those written first, so this replaces Waveguide in place
    // instead of adding a second section or key.
    ASSERT_TRUE(ini::writeString(list, u"file information", u"filetype", "COAX"));
    EXPECT_EQ(contents(list), "[File Information]\r\nFileType=COAX\r\n[WR-90]\r\nDtfWgCutoffFreq=6.557\r\n");
    EXPECT_EQ(ini::readString(list, u"wr-90", u"DTFWGCUTOFFFREQ"), "6.557");
}

TEST_F(IniWriteFile, FailedWriteIsReportedAndLosesNothing)
{
    // The missing folder is not created; the write fails and says so.
    EXPECT_FALSE(ini::writeString(path("no-such-folder/x.lst"), u"A", u"K", "1"));
    // A path that exists but cannot be read as a file must not be replaced by one key.
    EXPECT_FALSE(ini::writeString(dir_.path(), u"A", u"K", "1"));

    const QString list = path("list.lst");
    QFile out(list);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(WaveguideList);
    out.close();
    // The load works and only the save to another path fails, which must leave the source list
    // untouched.
    EXPECT_FALSE(ini::IniFile::load(list).save(path("no-such-folder/list.lst")));
    EXPECT_EQ(contents(list), WaveguideList);
}

} // namespace
