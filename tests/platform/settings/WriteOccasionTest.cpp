/*
 * Checks how the settings store tells of files it could not write. A failed write outside an
 * occasion is reported at once; inside a WriteOccasion the files are gathered, and one report
 * names them when the outermost occasion ends. The fixture installs a function that appends each
 * report to a list shared by the whole file. The tests make writes fail with a read-only folder or
 * a full disk and then compare that list.
 */
#include "WriteOccasion.h"

#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <FullDisk.h>
#include <ReadOnlyFolder.h>
#include <SettingsFolder.h>
#include <TestSupport.h>
#include <gtest/gtest.h>

namespace {

const QString MainApp = QStringLiteral("Tallyra");
const QString RecentApp = QStringLiteral("KVTL32");
// The percent sign stands bare here, while the store writes it as %25, so a rewrite by the store
// would show in a comparison of bytes.
const QByteArray StoredBytes = "[Settings]\nCommPort%=2\n";

// Every report the store made, in order.
QList<QStringList> reports;

void record(const QStringList& files)
{
    reports.append(files);
}

// The store's reports go to the list for the test's life.
class WriteOccasions : public testing::Test
{
protected:
    // The list and the store's report function outlive a single test. The list is emptied first,
    // and the earlier function is kept so that TearDown can put it back.
    void SetUp() override
    {
        reports.clear();
        previous_ = settings::setUnwrittenReport(&record);
    }
    void TearDown() override { settings::setUnwrittenReport(previous_); }

    // Works out the path on each call, since tests move the settings folder after SetUp.
    static QString fileOf(const QString& app) { return settings::settingsFilePath(app); }

    testsupport::ScopedConfigHome home_;

private:
    settings::UnwrittenReport previous_ = nullptr;
};

// A settings folder on a disk of the test's own, which holds the application's file as stored.
class FullSettingsDisk : public WriteOccasions
{
protected:
    // The order matters: the folder must be on the small disk before the file is written, and the
    // file must be written while there is still room. Filling the disk comes last, so that only
    // the store's writes fail.
    void SetUp() override
    {
        WriteOccasions::SetUp();
        ASSERT_EQ(disk_.refusal(), QString());
        ASSERT_TRUE(testsupport::putSettingsFolderOn(disk_.path()));
        ASSERT_TRUE(testsupport::writeFileBytes(fileOf(MainApp), StoredBytes));
        ASSERT_TRUE(disk_.fill());
    }

    testsupport::FullDisk disk_;
};

TEST_F(WriteOccasions, WritesThatReachTheirFileReportNothing)
{
    {
        // Ends at the closing brace. With no failed write it must report nothing at all, not an
        // empty list of files.
        settings::WriteOccasion occasion;
        settings::SaveSetting(MainApp, "Settings", "CommPort%", "3");
        settings::DeleteSetting(MainApp, "Settings", "CommPort%");
    }
    settings::SaveSetting(MainApp, "Settings", "LineWidth%", "1");
    EXPECT_EQ(reports, QList<QStringList>());
    EXPECT_EQ(settings::GetSetting(MainApp, "Settings", "LineWidth%"), "1");
}

TEST_F(WriteOccasions, AReadOnlyFolderIsToldOfOnceForEveryWriteOutsideAnOccasion)
{
    testsupport::ReadOnlyFolder folder;
    ASSERT_EQ(folder.refusal(), QString());
    ASSERT_TRUE(testsupport::putSettingsFolderOn(folder.filePath(QString())));

    settings::SaveSetting(MainApp, "Settings", "CommPort%", "3");
    settings::SaveSetting(MainApp, "Settings", "LineWidth%", "1");
    // Two failed saves give two reports, even though both name the same file.
    EXPECT_EQ(reports, (QList<QStringList> {{fileOf(MainApp)}, {fileOf(MainApp)}}));
    EXPECT_FALSE(QFileInfo::exists(fileOf(MainApp)));
}

// Four saves and one delete fail, yet the list gets one report with one file name.
TEST_F(FullSettingsDisk, AnOccasionOfManyKeysIsToldOfOnceAtItsEndAndTheFileStaysWhole)
{
    {
        settings::WriteOccasion occasion;
        for (const char* key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
            settings::SaveSetting(MainApp, "Settings", key, "1000");
        settings::DeleteSetting(MainApp, "Settings", "CommPort%");
        EXPECT_EQ(reports, QList<QStringList>()) << "told before the occasion ended";
    }
    EXPECT_EQ(reports, (QList<QStringList> {{fileOf(MainApp)}}));
    EXPECT_EQ(testsupport::fileBytes(fileOf(MainApp)), StoredBytes);
    // No half-written or temporary file may be left beside the stored one.
    EXPECT_EQ(disk_.files(), QStringList {QFileInfo(fileOf(MainApp)).fileName()});
}

TEST_F(FullSettingsDisk, OccasionsInsideOneJoinItAndEachFileIsNamedOnce)
{
    {
        settings::WriteOccasion command;
        settings::SaveSetting(MainApp, "Settings", "Last_Open_File_Dir$", "/data/");
        {
            settings::WriteOccasion list;
            settings::SaveSetting(RecentApp, "RecentApp Files", "RecentFile2", "/data/a.dat");
            settings::SaveSetting(RecentApp, "RecentApp Files", "RecentFile1", "/data/b.dat");
        }
        EXPECT_EQ(reports, QList<QStringList>()) << "an inner occasion told of its files";
        settings::SaveSetting(MainApp, "Settings", "Last_Open_File_Dir$", "/data/");
    }
    // The inner occasion hands its file on to the outer one. The files stand in the order in which
    // they first failed, and the second failure of the first file adds nothing.
    EXPECT_EQ(reports, (QList<QStringList> {{fileOf(MainApp), fileOf(RecentApp)}}));
}

// The run keeps reading what it wrote; the next write with room writes it all.
TEST_F(FullSettingsDisk, WithRoomAgainTheSameRunWritesWhatItCouldNotAndTellsNothing)
{
    settings::SaveSetting(MainApp, "Settings", "CommPort%", "3");
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(testsupport::fileBytes(fileOf(MainApp)), StoredBytes);
    // The file on the disk still says 2, so the 3 comes from what the store keeps in memory.
    EXPECT_EQ(settings::GetSetting(MainApp, "Settings", "CommPort%"), "3");

    ASSERT_TRUE(disk_.release());
    {
        settings::WriteOccasion occasion;
        settings::SaveSetting(MainApp, "Settings", "LineWidth%", "1");
    }
    // Still the one report from the save on the full disk.
    EXPECT_EQ(reports.size(), 1);
    const QByteArray written = testsupport::fileBytes(fileOf(MainApp));
    // Only LineWidth% was saved after the room came back, so finding CommPort% as 3 shows that the
    // held value was written along with it.
    EXPECT_TRUE(written.contains("CommPort%25=3")) << written.toStdString();
    EXPECT_TRUE(written.contains("LineWidth%25=1")) << written.toStdString();
}

} // namespace
