/*
 * Checks that files::saveWhole replaces a file completely or leaves everything as it was, with the
 * reason in the outcome. The parameterized cases save to a full disk with different old and new
 * sizes; the others cover a plain replacement and a missing folder.
 */
#include "SafeSave.h"

#include "FullDisk.h"
#include "TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct FullDiskCase
{
    const char* name;
    qsizetype previousSize; // 0: no earlier file
    qsizetype savedSize;
};

class SafeSaveFullDisk : public testing::TestWithParam<FullDiskCase>
{
};

TEST_P(SafeSaveFullDisk, KeepsTheEarlierFileAndSaysWhy)
{
    const FullDiskCase& c = GetParam();
    testsupport::FullDisk disk;
    ASSERT_TRUE(disk.refusal().isEmpty()) << disk.refusal().toStdString();
    const QString path = disk.filePath(QStringLiteral("list.lst"));
    const QByteArray previous(c.previousSize, 'p');
    if (c.previousSize > 0) {
        ASSERT_TRUE(testsupport::writeFileBytes(path, previous));
    }
    // Comes after the earlier file is stored, which needs room itself.
    ASSERT_TRUE(disk.fill());

    const files::SaveOutcome outcome = files::saveWhole(path, QByteArray(c.savedSize, 'n'));

    EXPECT_FALSE(outcome.saved);
    // The system's own wording for a full disk must reach the caller.
    EXPECT_EQ(outcome.error, QStringLiteral("No space left on device"));
    if (c.previousSize > 0) {
        EXPECT_EQ(testsupport::fileBytes(path), previous);
        // A partly written or temporary file would show up in this list.
        EXPECT_EQ(disk.files(), QStringList {QStringLiteral("list.lst")});
    } else {
        EXPECT_TRUE(disk.files().isEmpty());
    }
}

// In SmallOverLarge the 10 new bytes would fit if the old 70000 were given up first; the save must
// fail instead of doing that.
INSTANTIATE_TEST_SUITE_P(Sizes, SafeSaveFullDisk,
    testing::Values(FullDiskCase {"SmallOverSmall", 643, 2312}, FullDiskCase {"LargeOverSmall", 643, 70000},
        FullDiskCase {"SmallOverLarge", 70000, 10}, FullDiskCase {"NoEarlierFile", 0, 100}),
    [](const testing::TestParamInfo<FullDiskCase>& info) { return std::string(info.param.name); });

TEST(SafeSave, ReplacesTheFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.sig"));
    // The old text is far longer than the new, so any bytes left over would show.
    ASSERT_TRUE(testsupport::writeFileBytes(path, QByteArray(5000, 'o')));
    const files::SaveOutcome outcome = files::saveWhole(path, "new");
    EXPECT_TRUE(outcome.saved);
    EXPECT_TRUE(outcome.error.isEmpty());
    EXPECT_EQ(testsupport::fileBytes(path), QByteArray("new"));
}

TEST(SafeSave, MissingFolderSaysWhyAndMakesNothing)
{
    QTemporaryDir dir;
    const files::SaveOutcome outcome
        = files::saveWhole(dir.filePath(QStringLiteral("missing/table.sig")), "new");
    EXPECT_FALSE(outcome.saved);
    EXPECT_FALSE(outcome.error.isEmpty());
    // The missing folder must not be created along the way.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
