/*
 * Runs tables of paths through the file name helpers, which split a path into folder, title and
 * name without extension. Get_File_Title also records the folder in the settings, so its test
 * reads that setting back after the call. Slashes and backslashes both separate folders, even
 * mixed in one path.
 */
#include <FileNameHelpers.h>
#include <SettingKeys.h>
#include <SettingsStore.h>
#include <TestSupport.h>
#include <gtest/gtest.h>

namespace {

struct TitleCase
{
    const char* path;
    const char* title;
    const char* recorded; // nullptr: nothing recorded
};

// A separator at the very start counts only if it is a slash: "/x.dat" gives "x.dat" and records
// "/", but "\x.dat" stays whole and records nothing.
const TitleCase Titles[] = {
    {"C:\\data\\run1.dat", "run1.dat", "C:\\data\\"},
    {"/home/u/run1.dat", "run1.dat", "/home/u/"},
    {"run1.dat", "run1.dat", nullptr},
    {"/x.dat", "x.dat", "/"},
    {"\\x.dat", "\\x.dat", nullptr},
    {"", "", nullptr},
    {"/d/mixed\\run1.dat", "run1.dat", "/d/mixed\\"},
};

class FileNameHelpers : public testing::TestWithParam<TitleCase>
{
protected:
    // Made anew for each case, since a folder left by an earlier case would spoil those that
    // expect nothing recorded.
    testsupport::ScopedConfigHome config_;
};

TEST_P(FileNameHelpers, GetFileTitleRecordsTheFolder)
{
    // Returned as the default when the setting is missing, which tells "nothing recorded" from an
    // empty folder.
    const QString unset = QStringLiteral("unset");
    EXPECT_EQ(
        File_IO::Get_File_Title(QString::fromLatin1(GetParam().path)), QString::fromLatin1(GetParam().title));
    const QString recorded
        = settings::GetSetting(keys::AppTitle, keys::Settings, keys::LastOpenFileDir, unset);
    EXPECT_EQ(recorded, GetParam().recorded ? QString::fromLatin1(GetParam().recorded) : unset);
}

INSTANTIATE_TEST_SUITE_P(Paths, FileNameHelpers, testing::ValuesIn(Titles));

struct SplitCase
{
    const char* input;
    const char* stripped;
    const char* folder;
};

// An extension starts at the last dot, provided it comes after the last separator and isn't the
// first character of the name. So "/d/run1.v2.dat" loses only ".dat", while "/d/data.old/run1" and
// "/d/.profile" stay whole.
const SplitCase Splits[] = {
    {"run1.dat", "run1", ""},
    {"run1", "run1", ""},
    {".dat", ".dat", ""},
    {"/d/data.old/run1", "/d/data.old/run1", "/d/data.old/"},
    {"C:\\data.old\\run1", "C:\\data.old\\run1", "C:\\data.old\\"},
    {"/d/run1.v2.dat", "/d/run1.v2", "/d/"},
    {"/d/.profile", "/d/.profile", "/d/"},
    {"C:\\data\\run1.dat", "C:\\data\\run1", "C:\\data\\"},
    {"/x.dat", "/x", "/"},
    {"\\x.dat", "\\x", ""},
    {"", "", ""},
};

class FileNameHelpersSplit : public testing::TestWithParam<SplitCase>
{
};

TEST_P(FileNameHelpersSplit, StripExtensionAndFolderOf)
{
    const QString input = QString::fromLatin1(GetParam().input);
    EXPECT_EQ(File_IO::Strip_Extension(input), QString::fromLatin1(GetParam().stripped));
    EXPECT_EQ(File_IO::Folder_Of(input), QString::fromLatin1(GetParam().folder));
}

INSTANTIATE_TEST_SUITE_P(Paths, FileNameHelpersSplit, testing::ValuesIn(Splits));

} // namespace
