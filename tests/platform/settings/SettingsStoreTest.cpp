/*
 * Checks a store that keeps the settings of each application in an INI file under the user's
 * config folder. The fixture gives each test a config home of its own, so a test starts with an
 * empty store. Most tests save through SaveSetting and read back through GetSetting or
 * GetAllSettings. Others put bytes in the file directly, to see what the store makes of content it
 * did not write. The parameterized fixtures add a table of values, spellings or junk to the same
 * home.
 */
#include "SettingsStore.h"

#include "TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString App = QStringLiteral("Tallyra");

class SettingsStore : public testing::Test
{
protected:
    // Moves the config folder for the fixture's life, so settingsFilePath gives a path below
    // home.path().
    testsupport::ScopedConfigHome home;
};

// QFile does not create folders, so the parent is made first. A failed ASSERT leaves only this
// function: the test is marked as failed but its body goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST_F(SettingsStore, LivesInTheUsersConfigFolder)
{
    settings::SaveSetting(App, "Settings", "CommPort%", "2");
    EXPECT_EQ(settings::settingsFilePath(App), QDir(home.path()).filePath("Tallyra/Tallyra.ini"));
    EXPECT_TRUE(QFileInfo::exists(settings::settingsFilePath(App)));
}

TEST_F(SettingsStore, MissingApplicationSectionOrKeyGivesTheDefault)
{
    // Nothing is saved yet, so there is no file to read. Without a default argument the answer is
    // an empty text. After the save below, each lookup misses by one part: the key, the section,
    // then the application.
    EXPECT_EQ(settings::GetSetting(App, "Settings", "CommPort%", "1"), "1");
    EXPECT_EQ(settings::GetSetting(App, "Settings", "CommPort%"), "");
    settings::SaveSetting(App, "Settings", "CommPort%", "3");
    EXPECT_EQ(settings::GetSetting(App, "Settings", "LineWidth%", "0"), "0");
    EXPECT_EQ(settings::GetSetting(App, "Other", "CommPort%", "1"), "1");
    EXPECT_EQ(settings::GetSetting("KVTL32", "Settings", "CommPort%", "1"), "1");
}

struct ValueCase
{
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    const char* value;
};

// WithParamInterface adds the parameter to a fixture that is already a testing::Test;
// TestWithParam would bring in that base a second time.
class SettingsStoreValues : public SettingsStore, public testing::WithParamInterface<ValueCase>
{
};

// Texts that an INI writer must escape to read them back unchanged.
TEST_P(SettingsStoreValues, ReadBackAsSaved)
{
    const QString value = QString::fromUtf8(GetParam().value);
    settings::SaveSetting(App, "Settings", "Value$", value);
    settings::SaveSetting("KVTL32", "Recent Files", "RecentFile1", value);
    // The default differs from every value in the table, so the row with the empty text shows that
    // a saved empty value is not taken for a missing one.
    EXPECT_EQ(settings::GetSetting(App, "Settings", "Value$", "default"), value);
    EXPECT_EQ(settings::GetSetting("KVTL32", "Recent Files", "RecentFile1", "default"), value);
}

// Many of these mean something in an INI file: a semicolon can start a comment, a comma can split
// a list, a bracketed line opens a section and a line break ends the entry. Blanks at either end
// would be trimmed if written bare.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsStoreValues,
    testing::Values(ValueCase {"Digit", "1"}, ValueCase {"TruthText", "True"}, ValueCase {"Empty", ""},
        ValueCase {"OuterBlanks", "  padded  "}, ValueCase {"Backslashes", "C:\\Traces\\"},
        ValueCase {"Comma", "/home/user/a,b.dat"}, ValueCase {"CommentMarks", "x;y # z"},
        ValueCase {"EqualsSign", "a=b"}, ValueCase {"Quotes", "\"quoted\""},
        ValueCase {"VariantMarker", "@Variant(1)"}, ValueCase {"SectionLine", "[Section]"},
        ValueCase {"NonAscii", "Ünïcødé €"}, ValueCase {"LineBreak", "line1\nline2"}),
    [](const auto& info) { return std::string(info.param.name); });

// The two spellings of a row differ in letter case alone, in the section, the key or both.
struct CaseCase
{
    const char* name;
    const char* writeSection;
    const char* writeKey;
    const char* readSection;
    const char* readKey;
};

class SettingsStoreCase : public SettingsStore, public testing::WithParamInterface<CaseCase>
{
};

TEST_P(SettingsStoreCase, SectionsAndKeysIgnoreLetterCase)
{
    const CaseCase& c = GetParam();
    settings::SaveSetting(App, c.writeSection, c.writeKey, "2");
    EXPECT_EQ(settings::GetSetting(App, c.readSection, c.readKey, "1"), "2");
}

INSTANTIATE_TEST_SUITE_P(BothWays, SettingsStoreCase,
    testing::Values(CaseCase {"LowerToCapital", "settings", "Dateformat%", "Settings", "Dateformat%"},
        CaseCase {"CapitalToLower", "Settings", "Dateformat%", "settings", "Dateformat%"},
        CaseCase {"KeyAndSection", "Settings", "Footer_PropVelStatus%", "SETTINGS", "footer_propvelstatus%"},
        CaseCase {"SectionWithBlank", "Recent Files", "RecentFile1", "recent files", "RECENTFILE1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStore, RewritingInAnotherCaseKeepsOneKeyInItsFirstSpelling)
{
    settings::SaveSetting(App, "Settings", "Footer_PropVelStatus%", "1");
    settings::SaveSetting(App, "settings", "footer_propvelstatus%", "0");
    // The second save must find the existing entry and change only its value, so the list holds
    // one pair: the first spelling with the value "0".
    const auto all = settings::GetAllSettings(App, "Settings");
    // Stops the test here if the list is empty, as the lines below index into it.
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all[0].first, "Footer_PropVelStatus%");
    EXPECT_EQ(all[0].second, "0");
}

TEST_F(SettingsStore, ApplicationNamesIgnoreLetterCase)
{
    settings::SaveSetting("Tallyra", "Options", "Show Tips at Startup", "0");
    // On a file system that tells case apart, "tallyra" would name another file, so the store
    // itself has to match the name to the existing one.
    EXPECT_EQ(settings::GetSetting("tallyra", "Options", "Show Tips at Startup", "1"), "0");
    EXPECT_EQ(QDir(home.path() + "/Tallyra").entryList({"*.ini"}, QDir::Files).size(), 1);
}

TEST_F(SettingsStore, DeletesAKeyOrAWholeSectionWhateverTheCase)
{
    settings::SaveSetting(App, "Settings", "CommPort%", "3");
    settings::SaveSetting(App, "Settings", "LineWidth%", "1");
    settings::SaveSetting(App, "Options", "Show Tips at Startup", "0");

    // With a key only that entry goes, and LineWidth% stays. Without a key, as further down, the
    // whole section goes and the other sections stay.
    settings::DeleteSetting(App, "settings", "COMMPORT%");
    EXPECT_EQ(settings::GetSetting(App, "Settings", "CommPort%", "1"), "1");
    EXPECT_EQ(settings::GetSetting(App, "Settings", "LineWidth%", "0"), "1");

    settings::DeleteSetting(App, "SETTINGS");
    EXPECT_TRUE(settings::GetAllSettings(App, "Settings").isEmpty());
    EXPECT_EQ(settings::GetSetting(App, "Options", "Show Tips at Startup", "1"), "0");

    // Deleting from an application that has no file does nothing, and reads still give the
    // default.
    settings::DeleteSetting("NeverWritten", "Settings", "CommPort%");
    EXPECT_EQ(settings::GetSetting("NeverWritten", "Settings", "CommPort%", "1"), "1");
}

TEST_F(SettingsStore, ListsEveryKeyOfASection)
{
    EXPECT_TRUE(settings::GetAllSettings("KVTL32", "Recent Files").isEmpty());
    settings::SaveSetting("KVTL32", "Recent Files", "RecentFile1", "/a.dat");
    settings::SaveSetting("KVTL32", "Recent Files", "RecentFile2", "/b.dat");
    // Sits in another section, so it must not turn up in the list. The comparison also covers the
    // order of the pairs.
    settings::SaveSetting("KVTL32", "Other", "RecentFile3", "/c.dat");
    const QList<QPair<QString, QString>> expected {{"RecentFile1", "/a.dat"}, {"RecentFile2", "/b.dat"}};
    EXPECT_EQ(settings::GetAllSettings("KVTL32", "recent files"), expected);
}

TEST_F(SettingsStore, AnotherConfigFolderIsAFreshStore)
{
    settings::SaveSetting(App, "Settings", "CommPort%", "3");
    {
        // Takes over the config folder until the end of this block. The value 3 must not leak into
        // it, and after the block the first folder answers again with 3, not 5.
        testsupport::ScopedConfigHome other;
        EXPECT_EQ(settings::GetSetting(App, "Settings", "CommPort%", "1"), "1");
        settings::SaveSetting(App, "Settings", "CommPort%", "5");
    }
    EXPECT_EQ(settings::GetSetting(App, "Settings", "CommPort%", "1"), "3");
}

TEST_F(SettingsStore, ReadsWhatIsOnDiskNow)
{
    settings::SaveSetting(App, "Settings", "CommPort%", "3");
    EXPECT_EQ(settings::GetSetting(App, "Settings", "CommPort%", "1"), "3");
    // Replaces the file without the store's knowledge, so an answer of 3 would come from stale
    // memory. The %25 is the escaped percent sign, so the key CommPort%25 is read as CommPort%.
    writeFile(settings::settingsFilePath(App), "[Settings]\nCommPort%25=4\nLineWidth%25=1\n");
    EXPECT_EQ(settings::GetSetting(App, "Settings", "CommPort%", "1"), "4");
    EXPECT_EQ(settings::GetSetting(App, "Settings", "LineWidth%", "0"), "1");
}

struct JunkCase
{
    const char* name;
    // A byte array and not a C string, because one row begins with a zero byte.
    QByteArray bytes;
};

class SettingsStoreJunk : public SettingsStore, public testing::WithParamInterface<JunkCase>
{
};

// Junk must not appear as settings, and must not stop the next save from producing a file that can
// be read.
TEST_P(SettingsStoreJunk, GivesDefaultsAndTakesNewValues)
{
    writeFile(settings::settingsFilePath(App), GetParam().bytes);
    EXPECT_EQ(settings::GetSetting(App, "Settings", "CommPort%", "1"), "1");
    EXPECT_TRUE(settings::GetAllSettings(App, "Settings").isEmpty());
    settings::SaveSetting(App, "Settings", "CommPort%", "2");
    EXPECT_EQ(settings::GetSetting(App, "Settings", "CommPort%", "1"), "2");
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsStoreJunk,
    testing::Values(JunkCase {"BinaryNoise", QByteArray("\x00\xff\xfe\x01garbage\x00\x00", 12)},
        JunkCase {"UnclosedSection", "[Settings"}, JunkCase {"Brackets", "]]]==[[\n=\n\xc3\x28\n"},
        JunkCase {"ControlCharacters", QByteArray(4096, '\x7f')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStore, AStoreThatCannotBeReadGivesDefaults)
{
    // A folder where the file should be cannot be read or written, even by root.
    QDir().mkpath(settings::settingsFilePath(App));
    EXPECT_EQ(settings::GetSetting(App, "Settings", "CommPort%", "1"), "1");
    // The save cannot reach the disk and gives the caller no error; the read after it still gives
    // the default "1" and not "2".
    settings::SaveSetting(App, "Settings", "CommPort%", "2");
    EXPECT_EQ(settings::GetSetting(App, "Settings", "CommPort%", "1"), "1");
}

TEST_F(SettingsStore, AFileFarLargerThanAnyProgramWritesIsNeitherReadNorWritten)
{
    const QString path = settings::settingsFilePath(App);
    QDir().mkpath(QFileInfo(path).path());
    // The head of the file holds a well-formed CommPort%=3, so the default "1" below shows that
    // the file is refused as a whole and not read up to some limit.
    ASSERT_TRUE(testsupport::writeRepeatedLines(path, "[Settings]\r\nCommPort%=3\r\n", "Filler=x\r\n", 2));
    const QDateTime written = QFileInfo(path).lastModified();

    EXPECT_EQ(settings::refusedFileReason(App),
        "The file is too large: 2.0 MB, where a file of its kind is at most 1.0 MB.");
    EXPECT_EQ(settings::GetSetting(App, "Settings", "CommPort%", "1"), "1");
    EXPECT_TRUE(settings::GetAllSettings(App, "Settings").isEmpty());
    // Neither the save nor the delete may touch the refused file. The size and the time are both
    // compared, since a rewrite could happen to keep the size.
    settings::SaveSetting(App, "Settings", "CommPort%", "2");
    settings::DeleteSetting(App, "Settings");
    EXPECT_EQ(QFileInfo(path).size(), 2 * 1024 * 1024);
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
    // The refusal belongs to one application's file, so an application without a file has no
    // reason to give.
    EXPECT_TRUE(settings::refusedFileReason(QStringLiteral("Brevik")).isEmpty()) << "another program's file";
}

} // namespace
